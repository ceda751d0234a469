// The digits of a fraction whose denominator is a power of two, as every
// binary fraction's is, in a radix that is not: a tree of multiplications,
// most of them on values cut to the bits their digits need, where GMP's
// conversion of the digits as one integer divides at every level.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>

namespace zunabi {

// Writes the first count digits of numerator / 2^bits (0 <= numerator <
// 2^bits) in the radix, leading zeros included, to place[0, count), and
// leaves in numerator the remainder after them, numerator * radix^count mod
// 2^bits. place[count] must be writable too.
void WriteDyadicDigits(std::int32_t radix, mpz_class& numerator, std::uint64_t bits, std::size_t count, char* place);

// The digits of value (below radix^width) to place[0, width), zeros in front;
// place[width] must be writable too, for GMP's NUL.
void WritePaddedDigits(std::int32_t radix, const mpz_class& value, std::size_t width, char* place);

}  // namespace zunabi
