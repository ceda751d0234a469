// The primes of a radix, and how often one divides a big number: what the
// reader and the writer take out of a fraction before anything costly.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zunabi {

// The primes of the radix and how often each divides it.
inline std::vector<std::pair<std::int32_t, std::size_t>> RadixPrimes(std::int32_t radix)
{
    std::vector<std::pair<std::int32_t, std::size_t>> primes;
    for (std::int32_t prime = 2; radix > 1; ++prime) {
        std::size_t times = 0;
        while (radix % prime == 0) {
            radix /= prime;
            ++times;
        }
        if (times > 0) primes.emplace_back(prime, times);
    }
    return primes;
}

// How often prime divides value (not 0), counting no further than limit.
inline std::size_t Valuation(const mpz_class& value, std::int32_t prime, std::size_t limit)
{
    if (limit == 0) return 0;
    if (prime == 2) return std::min<std::size_t>(limit, mpz_scan1(value.get_mpz_t(), 0));
    mpz_class rest;
    const mpz_class factor(prime);
    return std::min<std::size_t>(limit, mpz_remove(rest.get_mpz_t(), value.get_mpz_t(), factor.get_mpz_t()));
}

// value / prime^times, exactly.
inline void DivideOut(mpz_class& value, std::int32_t prime, std::size_t times)
{
    if (prime == 2) {
        mpz_tdiv_q_2exp(value.get_mpz_t(), value.get_mpz_t(), times);
        return;
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), static_cast<unsigned long>(prime), times);
    mpz_divexact(value.get_mpz_t(), value.get_mpz_t(), power.get_mpz_t());
}

}  // namespace zunabi
