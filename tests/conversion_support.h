// One conversion in either model as the tests call it: the record, its
// notices also shown to a sink the test reads, and its value as a rational.
#pragma once

#include "any_size/any_size_conversion.h"
#include "any_size/big_ratio.h"
#include "conversion/conversion.h"
#include "conversion/mode.h"
#include "text/notice_sink.h"
#include "window_model/window_conversion.h"

#include <gmpxx.h>

inline zunabi::Conversion Shown(zunabi::Conversion conversion, zunabi::NoticeSink& notices)
{
    for (const zunabi::Message& notice : conversion.read.notices) notices.ShowMessage(notice);
    return conversion;
}

// In the window's 32-bit model.
inline zunabi::Conversion ConvertNumber(zunabi::RadixPair radices, const zunabi::NumberText& number,
                                        zunabi::NoticeSink& notices, const zunabi::Writing& writing = {})
{
    return Shown(zunabi::Convert(zunabi::WindowMode(), radices, number, writing), notices);
}

// With numbers of any size, under the cap.
inline zunabi::Conversion ConvertBigNumber(zunabi::RadixPair radices, const zunabi::NumberText& number,
                                           const zunabi::DigitCap& cap, zunabi::NoticeSink& notices,
                                           const zunabi::Writing& writing = {})
{
    return Shown(zunabi::Convert(zunabi::AnySizeMode(cap), radices, number, writing), notices);
}

// The value read, in lowest terms.
inline mpq_class Rational(const zunabi::ExactValue& value)
{
    const zunabi::BigRatio ratio = zunabi::ToBigRatio(value);
    mpq_class rational(ratio.numerator, ratio.denominator);
    rational.canonicalize();
    return rational;
}
