// One number converted in the window's 32-bit model, by value: the command
// that the window's rows, the page and zunabi-cli all call.
#pragma once

#include "notation/conversion_types.h"
#include "window_model/recurring_fraction.h"
#include "text/expected.h"
#include "text/notice_sink.h"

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
DecimalRatio AsRatio(const NumberValue& value);

// WHOLE.FRACTION as the fields are read: the whole part, then the fraction,
// each with its notices and its overflow error. Or P/Q: P, then Q, each as
// a whole part is read; the zero-denominator error for Q = 0; the value
// split into its whole part and its reduced fraction.
Expected<NumberValue> ReadNumber(std::int32_t radix, const NumberText& number, NoticeSink& notices);

// The value written: the whole part, then the fraction (exactly, or its
// first digits), each as far as its writer's limits allow (the range error
// past a reduced denominator of 65,536); or P/Q in lowest terms.
WrittenNumber WriteNumber(std::int32_t radix, const NumberValue& value, const Writing& writing = {});

using WindowConversion = Conversion<NumberValue>;

// ReadNumber in radices.from, then WriteNumber in radices.to; the first
// error ends it there.
WindowConversion ConvertNumber(RadixPair radices, const NumberText& number, NoticeSink& notices,
                               const Writing& writing = {});

}  // namespace zunabi
