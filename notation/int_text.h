// Text to integer and back: 32 bits for the radix field, a count for the
// settings that take one (the digit cap).
#pragma once

#include "text/expected.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// Leading plain spaces, then an optional sign and decimal digits, or one of
// the prefixes "$", "x", "X", "0x", "0X" and up to 8 significant hexadecimal
// digits of either case, taken as a 32-bit pattern. Nothing may follow.
// Anything else is the not-an-integer error quoting the whole text.
Expected<std::int32_t> StrToInt(std::string_view text);

std::string IntToStr(std::int32_t value);

inline constexpr std::uint64_t kLargestCount = 9'223'372'036'854'775'807;  // 2^63 - 1

// Decimal digits only, leading zeros allowed, worth 1 to kLargestCount; else
// the error naming the setting and quoting the text. A larger count is
// refused, never wrapped or cut to fit.
Expected<std::uint64_t> CountFromText(std::string_view text, std::string_view setting);

}  // namespace zunabi
