// Primes and orders for explaining an expansion: q factored where that is
// quick, and the order of the radix modulo q's part prime to it. Trial
// division, then Pollard's rho in Brent's form for a bounded number of
// steps; a number that resists is left unfactored rather than waited for.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace zunabi {

struct PrimePower {
    mpz_class prime;
    std::uint64_t exponent;
};

// value (at least 1) as its primes in increasing order, or nothing when a
// factor is not found within the effort; 1 has none. The time is linear in
// value's length: trial division by the small primes, then at most a fixed
// effort on a rest of a few hundred bits.
std::optional<std::vector<PrimePower>> FactorQuickly(const mpz_class& value);

// The least k >= 1 with radix^k = 1 modulo modulus (modulus > 1, prime to
// the radix), from the factors of modulus; nothing when a p - 1 cannot be
// factored quickly.
std::optional<mpz_class> MultiplicativeOrder(std::int32_t radix, const mpz_class& modulus,
                                             const std::vector<PrimePower>& factors);

}  // namespace zunabi
