// Numbers of any size in the notation of the fields, read and written
// exactly with GMP: a sign, whole parts of any length, fractions with
// recurring parts of any length.
#pragma once

#include "notation/conversion_types.h"
#include "text/errors.h"
#include "text/expected.h"
#include "text/notice_sink.h"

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
// makes the number negative, letters of either case are digits, what
// keyboards type is forgiven (TypedText), and reading stops with a notice as
// in the window's readers, one that names a character that cannot be seen.
// Empty parts read as 0.
mpq_class ReadBigNumber(std::int32_t radix, std::string_view whole, std::string_view fraction, NoticeSink& notices);

// The same, the factors of the radix's primes taken out, other common
// factors of the recurring part left in.
BigRatio ReadBigRatio(std::int32_t radix, std::string_view whole, std::string_view fraction, NoticeSink& notices);

// P/Q texts in the radix: a "-" in front of P makes the value negative,
// letters of either case are digits, typing is forgiven, and reading each
// stops with a notice as a whole part's does; an empty P is 0. The zero-denominator error for
// Q = 0.
Expected<BigRatio> ReadBigQuotient(std::int32_t radix, std::string_view p, std::string_view q, NoticeSink& notices);

// The value in lowest terms, in decimal digits.
DecimalRatio AsRatio(const BigRatio& value);

// The value as P/Q in lowest terms in the radix's upper-case digits, a "-"
// in front when it is negative.
std::string BigRatioText(std::int32_t radix, const BigRatio& value);

// The whole part, with its sign, then the fraction's first count digits,
// cut when the expansion goes on past them; the exact fraction when it ends
// within them. Time and memory grow with count and the size of value, and
// no cap applies.
WrittenNumber WriteBigDigits(std::int32_t radix, const BigRatio& value, std::uint64_t count);

// The whole part, with its sign, then the fraction, its shortest recurring
// part starting as early as it can. The digit-limit error, with the whole
// part already written, when the fraction would have more digits than the
// cap; time and memory then grow with the cap and the size of value, not
// with its period. The range error for a radix outside 2 to 36.
WrittenNumber WriteBigNumber(std::int32_t radix, const BigRatio& value, const DigitCap& cap);
WrittenNumber WriteBigNumber(std::int32_t radix, const mpq_class& value, const DigitCap& cap);

}  // namespace zunabi
