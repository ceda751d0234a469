// One number of any size converted by value: the Mode of numbers of any
// size, its reading and its conversion.
#pragma once

#include "any_size/big_ratio.h"
#include "conversion/conversion.h"
#include "conversion/mode.h"
#include "notation/number_text.h"
#include "notation/written_number.h"
#include "text/expected.h"
#include "text/notice_sink.h"

#include <cstdint>
#include <variant>

namespace zunabi {

// Numbers of any size and either sign, digits of either case, what
// keyboards type forgiven, fractions written under the cap. A number in one
// text is read whole (ReadLiteral: the forms people paste, a character that
// cannot be used an error that names it), or with unusable notices cut in
// its two parts and read up to each one as the window reads.
Mode AnySizeMode(DigitCap cap, Unusable unusable = Unusable::Error);

// Where the steps are done: in machine words wherever every step fits them
// (the model's own way), or all in GMP, which the words must match.
enum class Arithmetic : std::uint8_t { WordsWhereTheyFit, GmpOnly };

// A value as read: in words, or in GMP's numbers.
using ReadValue = std::variant<ExactValue::Words, BigRatio>;

// The any-size reading: each part forgiven (TypedText), a "-" in front of
// the whole part (or of P) for a negative number, digits of either case;
// reading stops with a notice as the window's readers do, one that names a
// character that cannot be seen. The digits read (as keeping asks) and the
// notices go into read. Empty parts read as 0. The zero-denominator error for Q = 0. In
// words only a text read as typed, up to its end, whose steps fit them.
Expected<ReadValue> ReadAnySize(std::int32_t radix, const NumberText& number, NumberRead& read, NoticeSink& notices,
                                Arithmetic arithmetic = Arithmetic::WordsWhereTheyFit, Keeping keeping = Keeping::All);

// The number in one text read whole (ReadLiteral) in radices.from, or in the
// radix its prefix names; then written as ConvertAnySize writes. An
// exponent whose power would need more digits than the cap is refused.
Conversion ConvertAnySizeText(RadixPair radices, std::string_view number, const DigitCap& cap, const Writing& writing);

// The number read in radices.from as ReadAnySize reads it, then written in
// radices.to: exactly under the cap, its first digits, or as P/Q.
Conversion ConvertAnySize(RadixPair radices, const NumberText& number, const DigitCap& cap, const Writing& writing,
                          Arithmetic arithmetic = Arithmetic::WordsWhereTheyFit);

}  // namespace zunabi
