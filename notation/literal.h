// A number as people type it in one text, read for the any-size mode: a
// sign, a radix prefix (0x, 0o, 0b), digits in groups (1_000), a radix
// point, a recurring mark, an exponent (1.5e-7, and 0x1.8p3 as C writes a
// hexadecimal float); or P/Q, each part with its sign. Nothing is guessed:
// a character that cannot be read where it stands is an error that names it
// and its column.
#pragma once

#include "notation/number_text.h"
#include "notation/radix.h"
#include "notation/typed_text.h"
#include "text/messages.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zunabi {

// A power the digits are multiplied by: of ten (1e3) or of two (0x1p3).
enum class ExponentBase : std::uint8_t { None, Ten, Two };

struct ReadExponent {
    ExponentBase base = ExponentBase::None;
    Sign sign = Sign::Plus;
    std::string_view digits;  // decimal, as typed
};

// The digits a number is made of, each run without its group separators.
struct LiteralDigits {
    NumberForm form = NumberForm::Point;
    Sign sign = Sign::Plus;  // of the number, or of P
    // WHOLE.FRACTION.
    std::string_view whole;
    std::string_view nonRecurring;
    std::string_view recurring;
    RadixPointIn point = RadixPointIn::None;
    ReadExponent exponent;
    // P/Q.
    std::string_view p;
    std::string_view q;
    Sign qSign = Sign::Plus;
};

struct LiteralRead {
    std::int32_t radix;  // the one given, or the prefix's
    LiteralDigits digits;
};

// Where the text cannot be read: the error, and the column (from 1, in
// characters of the text as typed) of the character it names.
struct LiteralError {
    Message message;
    std::size_t column;
};

// typed as text forgave it (full-width forms, ’ for ', blanks around it),
// read in radices.from. A prefix gives the radix when the radix is the
// default one; with a radix given, a prefix that names it is passed over, a
// prefix letter that is a digit of it is a digit ("0b1" in radix 16), and
// another prefix is the error that names both. Exponents: e for a decimal
// number, p after 0x. The views point into text or into buffer, which must
// outlive them and which the reader clears first.
std::variant<LiteralRead, LiteralError> ReadLiteral(std::string_view typed, const TypedText& text, RadixPair radices,
                                                     std::string& buffer);

}  // namespace zunabi
