// One step of the fraction writer's long division, r -> r * radix, with the
// division by the denominator, an invariant of the loop, done as a multiply
// and a shift instead of a hardware division at every digit. The writer
// takes two digits a step, as one digit of the radix squared.
#pragma once

#include "notation/alphabet.h"

#include <cstdint>

namespace zunabi {

// Exact for a denominator q from 1 to 2^16, a remainder r below q and a radix
// up to 36^2 = 1296 (two digits of the largest radix), so for x = r * radix
// below 2^16 * 1296 < 2^27.
//
// With k = 43 and m = ceil(2^k / q), write m = (2^k + e) / q, 0 <= e < q. For
// x = a * q + b, 0 <= b < q,
//   x * m / 2^k = x / q + x * e / (q * 2^k) = a + (b + x * e / 2^k) / q,
// and as x * e < 2^27 * 2^16 = 2^k, b + x * e / 2^k is below b + 1 <= q: the
// floor is a, the quotient. The radix is folded into the multiplier, which
// takes one multiplication off the chain from step to step; r * (radix * m)
// is below radix * q * (2^k / q + 1) <= 1296 * (2^43 + 2^16) < 2^54, within
// 64 bits.
class DigitStep {
public:
    static constexpr std::uint32_t kMaxDenominator = std::uint32_t{1} << 16;
    // Two digits of the largest radix at once.
    static constexpr std::uint32_t kMaxPairRadix = kMaxRadix * kMaxRadix;

    constexpr DigitStep(std::uint32_t radix, std::uint32_t q)
        : radix_(radix), q_(q), multiplier_(radix * (((std::uint64_t{1} << kShift) + q - 1) / q))
    {
    }

    constexpr std::uint32_t Denominator() const { return q_; }
    // r * radix / q, truncated.
    constexpr std::uint32_t Digit(std::uint32_t r) const
    {
        return static_cast<std::uint32_t>((r * multiplier_) >> kShift);
    }
    // r * radix mod q, given the digit of r.
    constexpr std::uint32_t Next(std::uint32_t r, std::uint32_t digit) const { return r * radix_ - digit * q_; }

private:
    static constexpr unsigned kShift = 43;
    static_assert(kMaxDenominator * kMaxPairRadix < std::uint64_t{1} << 27, "the proof's bound on x");
    std::uint32_t radix_;
    std::uint32_t q_;
    std::uint64_t multiplier_;
};

}  // namespace zunabi
