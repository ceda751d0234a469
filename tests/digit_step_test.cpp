#include "window_model/digit_step.h"
#include "notation/alphabet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace {

using zunabi::DigitStep;

// Against plain division at the last dividend of every quotient the writer
// can meet, for every denominator: each quotient a below 36^2 (two digits of
// radix 36) at a * q + q - 1, and its first dividend a * q. That covers every
// dividend below 36^2 * q, since the multiply and shift is never below the
// true quotient (m >= 2^k / q) and never falls as the dividend grows: right
// at the last dividend of a quotient, it is right at every one before it down
// to the quotient's first. A radix only multiplies the multiplier,
// r * (radix * m) = (r * radix) * m, so a step in radix 1 at r * radix is the
// step in that radix at r.
TEST(DigitStep, ExactAtTheLastDividendOfEveryQuotient)
{
    for (std::uint32_t q = 1; q <= DigitStep::kMaxDenominator; ++q) {
        const DigitStep step(1, q);  // the dividend itself, r * 1
        for (std::uint32_t a = 0; a < DigitStep::kMaxPairRadix; ++a) {
            const std::uint32_t first = a * q;
            const std::uint32_t last = first + q - 1;
            if (step.Digit(first) != a || step.Digit(last) != a || step.Next(last, a) != q - 1) {
                ADD_FAILURE() << "quotient " << a << " of " << q;
                return;
            }
        }
    }
}

// Every remainder times every radix and every radix squared (the writer's
// two digits a step), against the hardware's division, for the smallest
// denominators and for the largest and their neighbours.
TEST(DigitStep, MatchesDivisionForEveryRemainderAndRadix)
{
    auto check = [](std::uint32_t q) {
        for (std::uint32_t n = zunabi::kMinRadix; n <= static_cast<std::uint32_t>(zunabi::kMaxRadix); ++n)
            for (std::uint32_t radix : {n, n * n}) {
                const DigitStep step(radix, q);
                for (std::uint32_t r = 0; r < q; ++r) {
                    const std::uint32_t digit = step.Digit(r);
                    if (digit != r * radix / q || step.Next(r, digit) != r * radix % q) {
                        ADD_FAILURE() << r << " * " << radix << " / " << q;
                        return;
                    }
                }
            }
    };
    for (std::uint32_t q = 1; q <= 512; ++q) check(q);
    for (std::uint32_t q : {65536u, 65535u, 65521u, 65447u, 46656u}) check(q);
}

}  // namespace
