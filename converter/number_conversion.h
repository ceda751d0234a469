// One number converted in the window's 32-bit model, by value: the command
// that the window's rows, the page and zunabi-cli all call.
#pragma once

#include "arith/conversion.h"
#include "arith/recurring_fraction.h"
#include "platform/notice_sink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// The value a conversion read: the whole part and the reduced fraction,
// kept apart as the fields keep them.
struct NumberValue {
    std::int32_t whole = 0;
    FractionValue fraction;
    friend bool operator==(const NumberValue&, const NumberValue&) = default;
};

// Whole part and fraction as one ratio in lowest terms, in decimal digits.
struct DecimalRatio {
    std::string numerator;
    std::string denominator;
    friend bool operator==(const DecimalRatio&, const DecimalRatio&) = default;
};
DecimalRatio AsRatio(const NumberValue& value);

using WindowConversion = Conversion<NumberValue>;

// Reads the whole part, then the fraction, in radices.from (notices on the
// way), then writes the whole part, then the fraction, in radices.to. The
// first error (integer overflow in a read, the range error in a write)
// ends it there.
WindowConversion ConvertNumber(RadixPair radices, std::string_view whole, std::string_view fraction,
                               NoticeSink& notices);

}  // namespace zunabi
