// The digit alphabet shared by every radix, and the pieces both readers use.
#pragma once

#include "platform/notice_sink.h"

#include <cstdint>
#include <string_view>

namespace zunabi {

inline constexpr std::string_view DigitChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The digit value of c in the radix, or -1 when c is not one of its digits.
// Lower-case letters are never digits.
int DigitValue(std::int32_t radix, char c) noexcept;

// Writers divide by the radix, so they refuse one outside 2 to 36 with
// ERangeError; the conversion commands never pass one.
void RequireRadix(std::int32_t radix);

// The alphabet character of a digit value; ERangeError outside the alphabet.
char DigitChar(std::int32_t value);

// The notice for a character that stops a reader: the whole character at the
// start of rest (one UTF-8 sequence, or U+FFFD for a byte that begins none),
// then " は使えません".
void NoticeUnusableChar(std::string_view rest, NoticeSink& notices);

}  // namespace zunabi
