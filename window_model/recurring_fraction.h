// Fractional parts in the recurring notation: the digits after the radix
// point, with an apostrophe in front of the digits that repeat for ever
// ("48'428571" is 0.48428571428571...).
#pragma once

#include "notation/scan.h"
#include "notation/written_fraction.h"
#include "text/expected.h"
#include "text/notice_sink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// Numerator over denominator, reduced; the denominator is at least 1.
struct FractionValue {
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;
    friend bool operator==(const FractionValue&, const FractionValue&) = default;
};

// What Euclid's algorithm gives, while b > 0, (a, b) := (b, a mod b): the
// greatest common divisor for a >= 0 and b > 0.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// Reads until the end, the first character that is neither a digit of the
// radix nor an apostrophe, or a second apostrophe; the last two get a notice
// and what was read before them is the value. An empty text is 0/1. The
// integer-overflow error when a section's power of the radix, or the
// combined denominator, leaves 32 bits: among the digits before the notice,
// in their combination after it.
Expected<FractionValue> BaseStrToFraction(std::int32_t radix, std::string_view text, NoticeSink& notices);

// The same from the text's scan (ScanFraction with upper-case letters only).
Expected<FractionValue> FractionValueOf(std::int32_t radix, std::string_view text, const FractionDigits& scan,
                                        NoticeSink& notices);

// Writes numerator/denominator exactly, marking the shortest recurring part
// that starts as early as possible. The range error for a denominator above
// 65,536 (or below 1), or a numerator outside 0 to the denominator. A value
// of exactly 1 is written as the largest digit recurring ("'F" in radix 16),
// the only exact form that fits a fraction field.
Expected<WrittenFraction> FractionToBaseStr(std::int32_t radix, std::int32_t numerator, std::int32_t denominator);

}  // namespace zunabi
