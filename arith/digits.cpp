/*
 * Picks the text to quote when a character stops a reader. The remaining input goes through a
 * strict UTF-8 check, and its first character, or a replacement when the check fails, becomes the
 * message's argument.
 */
#include "arith/digits.h"

#include "platform/messages.h"

#include <string>

namespace zunabi {

namespace {

constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The valid UTF-8 sequence that starts text, or an empty view.
std::string_view LeadingUtf8Char(std::string_view text)
{
    // Reads the first byte unchecked, so text must not be empty.
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) return text.substr(0, 1);

    std::size_t length;
    std::uint32_t min;
    // C0, C1 and F5 upwards could only begin overlong or too large codes.
    if (b0 >= 0xC2 && b0 <= 0xDF) { length = 2; min = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { length = 3; min = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { length = 4; min = 0x10000; }
    else return {};
    if (text.size() < length) return {};

    // The shift keeps the lead byte's payload: for length 3 the mask is 0F, so E3 81 82 gives 3,
    // then C1, then U+3042.
    std::uint32_t code = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[k]);
        if (!IsContinuation(b)) return {};
        code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {};
    return text.substr(0, length);
}

}  // namespace

void NoticeUnusableChar(std::string_view rest, NoticeSink& notices)
{
    const std::string_view shown = LeadingUtf8Char(rest);
    notices.ShowMessage({MessageId::UnusableChar, {std::string(shown.empty() ? kReplacementChar : shown)}});
}

}  // namespace zunabi
