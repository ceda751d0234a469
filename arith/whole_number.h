// Whole parts: reading digits in a radix from 2 to 36, and writing them.
#pragma once

#include "platform/notice_sink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// Reads up to the first character that is not a digit of the radix; that
// character gets a notice and the rest of the text is ignored. An empty text
// reads as 0. Throws EIntOverflow past 2,147,483,646.
std::int32_t BaseStrToInt(std::int32_t radix, std::string_view text, NoticeSink& notices);

// Digits of a value from 0 to 2,147,483,647, without leading zeros.
std::string IntToBaseStr(std::int32_t radix, std::int32_t value);

}  // namespace zunabi
