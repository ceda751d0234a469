// The two conversions between the decimal row and the radix-n row.
#pragma once

#include "arith/recurring_fraction.h"
#include "converter/converter_fields.h"
#include "platform/expected.h"
#include "platform/notice_sink.h"

#include <cstdint>
#include <string>

namespace zunabi {

// The value a conversion read from its source row, which its target row now
// shows: the whole part and the reduced fraction, kept apart as the fields
// keep them.
struct NumberValue {
    std::int32_t whole = 0;
    FractionValue fraction;
};

// Whole part and fraction as one ratio in lowest terms, in decimal digits.
struct DecimalRatio {
    std::string numerator;
    std::string denominator;
};
DecimalRatio AsRatio(const NumberValue& value);

// The radix a radix text stands for, as both commands read EditBase: a
// 32-bit integer text (EConvertError otherwise), put back to 16 when it is
// outside 2 to 36.
struct RadixChoice {
    std::int32_t radix;
    bool corrected;  // the text said something outside 2 to 36
};
Expected<RadixChoice> TryRadixFromText(std::string_view text);
RadixChoice RadixFromText(std::string_view text);

// What a conversion read, and the fraction it wrote in parts.
struct Conversion {
    NumberValue value;
    WrittenFraction fraction;
};

// Both commands first read the radix from EditBase (the not-an-integer error
// for a text that is not an integer) and put a radix outside 2 to 36 back to
// 16, then read the whole part and the fraction of the source row, then
// write the whole part and the fraction of the target row, in that order.
// An error (integer overflow, range) ends the command at its step and leaves
// every text set before it. The error comes back as the value here.
Expected<Conversion> TryConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices);

// The same, the error raised as its exception: EConvertError, EIntOverflow,
// ERangeError.
Conversion ConvertRow(Direction direction, ConverterFields& fields, NoticeSink& notices);

// The down arrow: decimal row to radix-n row.
void Button10To16Click(ConverterFields& fields, NoticeSink& notices);

// The up arrow: radix-n row to decimal row.
void Button16To10Click(ConverterFields& fields, NoticeSink& notices);

}  // namespace zunabi
