// The length of a fraction's period before any of its digits: in radix n
// it is the multiplicative order of n modulo the denominator's part prime
// to n (in lowest terms). Knowing it first lets the writer write the period
// in one pass, and stop a fraction whose period passes the cap at once.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>

namespace zunabi {

namespace expansion {

// A modulus of up to this many bits is factored, and its order found
// exactly whatever its size.
inline constexpr std::size_t kOrderModulusBits = 32;

// A longer one, of up to this many bits, is searched by baby steps and
// giant steps for an order up to a limit of at most kOrderTestLimit (the
// steps' table holds the square root of the limit).
inline constexpr std::size_t kOrderSearchBits = 256;
inline constexpr std::uint64_t kOrderTestLimit = std::uint64_t{1} << 40;

}  // namespace expansion

enum class OrderKnown : std::uint8_t { Exactly, Above, Unknown };

struct RadixOrder {
    OrderKnown known;
    std::uint64_t order = 0;  // when known Exactly
};

// The order of radix modulo modulus (above 1, prime to the radix), or that
// it is above limit. Exactly for a modulus of up to kOrderModulusBits bits,
// even above limit. For a modulus of up to kOrderSearchBits bits and a
// limit of up to kOrderTestLimit: Exactly when the order is at most limit,
// Above when it is not, in time of the square root of the limit. Unknown
// otherwise.
RadixOrder OrderOfRadix(std::int32_t radix, const mpz_class& modulus, std::uint64_t limit);

}  // namespace zunabi
