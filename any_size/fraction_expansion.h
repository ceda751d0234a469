// The digits of a fraction of any size in a radix: the pre-period and the
// shortest period, found in a few big operations rather than one long
// division step per digit.
#pragma once

#include "any_size/radix_order.h"
#include "notation/written_fraction.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace zunabi {

// Where the algorithms switch, for the tests to reach both sides.
namespace expansion {

// A denominator below 2^58 keeps remainder * radix below 2^64: one machine
// multiply and divide a digit. The loop runs kLoopDigits digits before it
// asks the period's length (radix_order.h), then on through the period.
inline constexpr std::size_t kLoopDenominatorBits = 58;
inline constexpr std::size_t kLoopDigits = 1024;

// A fraction is put in lowest terms by a gcd when its numerator or its
// modulus has at most this many bits; a longer one only when that may stop
// a radix that is not a power of two at the cap before any digit. Else the
// gcd of two long numbers would cost more than the digits that the search
// for the period reads instead.
inline constexpr std::size_t kReduceBits = 4096;

}  // namespace expansion

// Appends the next count digits of r/q (0 <= r < q) to out, leading zeros
// included, and leaves in r the remainder after them: one multiplication,
// one division and a conversion to text (the bits read straight out for a
// power-of-two radix, a tree of multiplications for a power-of-two
// denominator), in time quasi-linear in count and the size of q.
void AppendDigits(std::int32_t radix, mpz_class& r, const mpz_class& q, std::uint64_t count, std::string& out);

// The digits of numerator/denominator (0 < numerator < denominator, in
// lowest terms or not) in the radix into fraction: the recurring part the
// shortest, starting as early as it can. False when the expansion would
// have more than maxDigits digits; time and memory then stay bounded by
// maxDigits and the size of the fraction, not by its period.
bool ExpandFraction(std::int32_t radix, const mpz_class& numerator, const mpz_class& denominator,
                    std::uint64_t maxDigits, WrittenFraction& fraction);

}  // namespace zunabi
