// The digit alphabet shared by every radix, and the pieces both readers use.
#pragma once

#include "text/notice_sink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zunabi {

inline constexpr std::string_view DigitChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The radices there are digits for: 2 to 36.
inline constexpr std::int32_t kMinRadix = 2;
inline constexpr std::int32_t kMaxRadix = static_cast<std::int32_t>(DigitChars.size());

namespace detail {

// The alphabet position of every byte, -1 for a byte that is not in it.
inline constexpr std::array<std::int8_t, 256> kDigitOf = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t j = 0; j < DigitChars.size(); ++j)
        table[static_cast<unsigned char>(DigitChars[j])] = static_cast<std::int8_t>(j);
    return table;
}();

}  // namespace detail

// The digit value of c in the radix, or -1 when c is not one of its digits:
// the answer of searching the first radix characters of the alphabet in
// order, without the search. Lower-case letters are never digits.
inline int DigitValue(std::int32_t radix, char c) noexcept
{
    const int value = detail::kDigitOf[static_cast<unsigned char>(c)];
    return value < radix ? value : -1;
}

// Writers divide by the radix, so they refuse one outside 2 to 36 with the
// range error; the conversion commands never pass one.
constexpr bool IsRadix(std::int32_t radix) { return radix >= kMinRadix && radix <= kMaxRadix; }

// The notice for a character that stops a reader, naming the whole character
// at the start of rest: one UTF-8 sequence, or U+FFFD for a byte that begins
// none.
void NoticeUnusableChar(std::string_view rest, NoticeSink& notices);

// The same for a mode that names what cannot be seen: a blank says so, and
// another invisible character is named by its code point, "U+3000".
void NoticeUnusableNamed(std::string_view rest, NoticeSink& notices);

}  // namespace zunabi
