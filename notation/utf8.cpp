/*
 * Decodes the first character of a text from its lead byte, which sets the length, and its
 * continuation bytes, then checks the value.
 */
#include "notation/utf8.h"

#include <cstdint>

namespace zunabi {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::optional<Utf8Char> LeadingUtf8(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) return Utf8Char{b0, 1};

    std::size_t length;
    std::uint32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) { length = 2; min = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { length = 3; min = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { length = 4; min = 0x10000; }
    else return std::nullopt;
    if (text.size() < length) return std::nullopt;

    // The shift keeps the lead byte's payload bits, 0x1F, 0x0F or 0x07; E3 80 80 then goes 3,
    // 0xC0, 0x3000.
    std::uint32_t code = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[k]);
        if (!IsContinuation(b)) return std::nullopt;
        code = (code << 6) | (b & 0x3F);
    }
    // The lead byte alone lets some bad values through: E0 80 80 gives 0, below 0x800.
    if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
    return Utf8Char{static_cast<char32_t>(code), length};
}

}  // namespace zunabi
