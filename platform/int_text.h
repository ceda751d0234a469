// Text to 32-bit integer and back, for the radix field.
#pragma once

#include "platform/expected.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// Leading plain spaces, then an optional sign and decimal digits, or one of
// the prefixes "$", "x", "X", "0x", "0X" and up to 8 significant hexadecimal
// digits of either case, taken as a 32-bit pattern. Nothing may follow.
// Anything else is the not-an-integer error quoting the whole text.
Expected<std::int32_t> TryStrToInt(std::string_view text);

// The same, throwing EConvertError.
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int32_t value);

}  // namespace zunabi
