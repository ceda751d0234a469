#include "arith/digit_step.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace {

using zunabi::DigitStep;

// Against plain division at the last dividend of every quotient the writer
// can meet, for every denominator: a digit from 0 to 35 times q, plus q - 1.
// That covers every dividend below 36 * q, since the multiply and shift is
// never below the true quotient (m >= 2^k / q) and never falls as the
// dividend grows: if it is right at the last dividend of a quotient it is
// right at every one before it down to the quotient's first. A radix only
// multiplies the multiplier, r * (radix * m) = (r * radix) * m, so a step
// in radix 1 at r * radix is the step in that radix at r.
TEST(DigitStep, ExactAtTheLastDividendOfEveryQuotient)
{
    for (std::uint32_t q = 1; q <= DigitStep::kMaxDenominator; ++q) {
        const DigitStep step(1, q);  // the dividend itself, r * 1
        for (std::uint32_t a = 0; a < 36; ++a) {
            const std::uint32_t first = a * q;
            const std::uint32_t last = first + q - 1;
            ASSERT_LT(last, DigitStep::kProductLimit);
            ASSERT_EQ(step.Digit(first), a) << first << " / " << q;
            ASSERT_EQ(step.Digit(last), a) << last << " / " << q;
            ASSERT_EQ(step.Next(last, a), q - 1) << last << " mod " << q;
        }
    }
}

// Every remainder times every radix, against the hardware's division, for
// the smallest denominators and for the largest and their neighbours.
TEST(DigitStep, MatchesDivisionForEveryRemainderAndRadix)
{
    auto check = [](std::uint32_t q) {
        for (std::uint32_t radix = 2; radix <= 36; ++radix) {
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
    for (std::uint32_t q = 1; q <= 1024; ++q) check(q);
    for (std::uint32_t q : {65536u, 65535u, 65534u, 65521u, 65519u, 65447u, 65281u, 65280u, 59049u, 46656u})
        check(q);
}

}  // namespace
