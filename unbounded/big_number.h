// Numbers of any size in the notation of the fields, read and written
// exactly with GMP: a sign, whole parts of any length, fractions with
// recurring parts of any length.
#pragma once

#include "arith/notation.h"
#include "platform/errors.h"
#include "platform/notice_sink.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// The most digits of fraction a number may be written with, and the name of
// the setting its user sets it with ("--max-digits"), for the message.
struct DigitCap {
    std::uint64_t digits;
    std::string name;
};

// A fraction whose expansion needs more digits than the cap allows.
class EDigitLimit : public Exception {
public:
    explicit EDigitLimit(const DigitCap& cap)
        : Exception({MessageId::DigitLimit, {cap.name, std::to_string(cap.digits)}}) {}
};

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

// A number as written: the sign apart, the whole part in upper-case digits,
// the fraction below 1.
struct BigNumberText {
    bool negative = false;  // never for 0
    std::string whole;
    WrittenFraction fraction;
};

// The whole part's text, with the sign.
std::string SignedWholeText(const BigNumberText& text);

// Fills text: the sign and the whole part first, then the fraction, its
// shortest recurring part starting as early as it can. EDigitLimit, with the
// whole part already written, when the fraction would have more digits than
// the cap; time and memory then grow with the cap and the size of value, not
// with its period.
void WriteBigNumber(std::int32_t radix, const mpq_class& value, const DigitCap& cap, BigNumberText& text);
void WriteBigNumber(std::int32_t radix, const BigRatio& value, const DigitCap& cap, BigNumberText& text);

}  // namespace zunabi
