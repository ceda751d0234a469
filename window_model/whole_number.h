// Whole parts in the window's 32 bits: reading digits in a radix, and
// writing them.
#pragma once

#include "notation/scan.h"
#include "text/expected.h"
#include "text/notice_sink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// Reads up to the first character that is not a digit of the radix; that
// character gets a notice and the rest of the text is ignored. An empty text
// reads as 0. The integer-overflow error past 2,147,483,646, before the
// notice.
Expected<std::int32_t> BaseStrToInt(std::int32_t radix, std::string_view text, NoticeSink& notices);

// The same from the text's scan (ScanWhole with upper-case letters only).
Expected<std::int32_t> WholeValue(std::int32_t radix, std::string_view text, const WholeDigits& scan,
                                  NoticeSink& notices);

// Digits of a value from 0 to 2,147,483,647, without leading zeros; the
// range error for a negative value or a radix outside kMinRadix to kMaxRadix.
Expected<std::string> IntToBaseStr(std::int32_t radix, std::int32_t value);

// The same for any value of 64 bits, for a value written as P/Q.
Expected<std::string> WideToBaseStr(std::int32_t radix, std::uint64_t value);

}  // namespace zunabi
