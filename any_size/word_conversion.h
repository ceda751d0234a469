// The any-size model's steps in machine words, for the numbers whose every
// step fits 64 bits: most numbers a filter meets are such, and GMP's set-up
// per number cost four times the window's whole conversion.
#pragma once

#include "conversion/conversion.h"
#include "notation/scan.h"
#include "notation/written_number.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zunabi {

// A value in words, numerator and denominator as BigPointValue and
// BigQuotientValue give them.
using WordRatio = ExactValue::Words;

// BigPointValue's value in words, or nothing when a step passes 64 bits.
std::optional<WordRatio> PointInWords(std::int32_t radix, Sign sign, std::string_view whole,
                                      const FractionDigits& fraction);

// BigQuotientValue's, or nothing when P or Q passes 64 bits.
std::optional<WordRatio> QuotientInWords(std::int32_t radix, Sign sign, std::string_view p, std::string_view q);

// How far the word writer got: the text WriteBigNumber gives; or the
// digit-limit error, with the whole part written; or too long for words,
// when r * radix could pass 64 bits or the expansion runs past kWordDigits
// digits, which GMP's writer then finds faster (written is to be replaced).
enum class WordsWriting : std::uint8_t { Written, OverCap, TooLong };
inline constexpr std::size_t kWordDigits = 4096;
WordsWriting WriteWordNumber(std::int32_t radix, const WordRatio& value, const DigitCap& cap, WrittenNumber& written);

// BigRatioText's P/Q in lowest terms.
std::string WordRatioText(std::int32_t radix, const WordRatio& value);

}  // namespace zunabi
