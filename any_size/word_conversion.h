// The any-size conversion of a number whose every step fits in 64 bits, in
// machine words: most numbers a filter meets are such, and GMP's set-up per
// number cost four times the window's whole conversion.
#pragma once

#include "any_size/big_conversion.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zunabi {

// A value as the any-size readers give it, numerator and denominator the
// same, in words: the numerator as its magnitude and sign.
struct WordRatio {
    std::uint64_t magnitude = 0;
    std::uint64_t denominator = 1;  // above 0
    bool negative = false;          // never for 0
    friend bool operator==(const WordRatio&, const WordRatio&) = default;
};

BigRatio ToBigRatio(const WordRatio& value);

// WHOLE.FRACTION read as ReadBigRatio reads it, or P/Q as ReadBigQuotient
// does, with the same numerator and denominator. Nothing when a character
// stops the reader (GMP's reader forgives or names it), a step of the
// reading would pass 64 bits or a radix is outside 2 to 36.
std::optional<Expected<WordRatio>> ReadWordNumber(std::int32_t radix, const NumberText& number);

// The text and the error WriteBigNumber gives, into written, which starts
// empty. False, and written then to be replaced, when r * radix could pass
// 64 bits or the expansion runs past kWordDigits digits, which GMP's writer
// then finds faster.
inline constexpr std::size_t kWordDigits = 4096;
bool WriteWordNumber(std::int32_t radix, const WordRatio& value, const DigitCap& cap, WrittenNumber& written);

// BigRatioText's P/Q in lowest terms.
std::string WordRatioText(std::int32_t radix, const WordRatio& value);

// ConvertBigNumber's result, exactly or as P/Q, into result (which starts
// empty) for a number read in words; written with GMP when the expansion is
// too long for words. False, with result untouched, for a number that does
// not read in words or another form.
bool ConvertInWords(RadixPair radices, const NumberText& number, const DigitCap& cap, const Writing& writing,
                    BigConversion& result);

}  // namespace zunabi
