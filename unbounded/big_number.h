// Numbers of any size in the notation of the fields, read and written
// exactly with GMP: a sign, whole parts of any length, fractions with
// recurring parts of any length.
#pragma once

#include "arith/conversion.h"
#include "platform/errors.h"
#include "platform/notice_sink.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// The sign of a negative number, in front of its whole part.
inline constexpr char kMinusSign = '-';

// A number as read, before its fraction is put in lowest terms: for a long
// recurring part that gcd can cost more than writing the number in another
// radix, and the writer reduces only where that pays. denominator > 0.
struct BigRatio {
    mpz_class numerator;
    mpz_class denominator;
};

// WHOLE and FRACTION texts in the radix: a "-" in front of the whole part
// makes the number negative, letters of either case are digits, and reading
// stops with a notice as in the window's readers. Empty parts read as 0.
mpq_class ReadBigNumber(std::int32_t radix, std::string_view whole, std::string_view fraction, NoticeSink& notices);

// The same, the factors of the radix's primes taken out, other common
// factors of the recurring part left in.
BigRatio ReadBigRatio(std::int32_t radix, std::string_view whole, std::string_view fraction, NoticeSink& notices);

// The whole part, with its sign, then the fraction, its shortest recurring
// part starting as early as it can. The digit-limit error, with the whole
// part already written, when the fraction would have more digits than the
// cap; time and memory then grow with the cap and the size of value, not
// with its period. The range error for a radix outside 2 to 36.
WrittenNumber WriteBigNumber(std::int32_t radix, const BigRatio& value, const DigitCap& cap);
WrittenNumber WriteBigNumber(std::int32_t radix, const mpq_class& value, const DigitCap& cap);

}  // namespace zunabi
