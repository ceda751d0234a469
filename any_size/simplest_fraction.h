// The simplest fraction behind a rounded number: the interval of values a
// number stands for when its last digit was rounded, and the fraction with
// the smallest denominator in an interval, found by continued fractions.
#pragma once

#include "notation/literal.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>

namespace zunabi {

// The place of a number's last digit as typed, in its radix and with its
// exponent: 20.8333333 → 10^-7, 1.5e-3 → 10^-4, 0x1.8p3 → 16^-1 × 2^3, 5 →
// 1. Nothing for a number that is exact as typed: one with a recurring part,
// or P/Q. The exponent must be one the value was read with.
std::optional<mpq_class> LastDigitPlace(const LiteralDigits& digits, std::int32_t radix);

// The fraction p/q strictly between low and high (low < high) with the
// smallest q, and of those the smallest |p|; in lowest terms. It is unique:
// the one the Stern–Brocot tree meets first.
mpq_class SimplestBetween(const mpq_class& low, const mpq_class& high);

}  // namespace zunabi
