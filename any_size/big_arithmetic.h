// The few steps on big numbers that the reader, the writer and the working
// share: the value of digits, a power of the radix, and how often one of the
// radix's primes divides a number, taken out before anything costly.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// The value of digits of the radix in either case (mpz_set_str takes both
// for radices up to 36); 0 for none.
inline mpz_class DigitsValue(std::int32_t radix, std::string_view digits)
{
    if (digits.empty()) return 0;
    return mpz_class(std::string(digits), radix);
}

inline mpz_class Power(std::int32_t radix, std::uint64_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), static_cast<unsigned long>(radix), static_cast<unsigned long>(exponent));
    return power;
}

// How often prime divides value (not 0), counting no further than limit.
inline std::size_t Valuation(const mpz_class& value, std::uint32_t prime, std::size_t limit)
{
    if (limit == 0) return 0;
    if (prime == 2) return std::min<std::size_t>(limit, mpz_scan1(value.get_mpz_t(), 0));
    mpz_class rest;
    const mpz_class factor(prime);
    return std::min<std::size_t>(limit, mpz_remove(rest.get_mpz_t(), value.get_mpz_t(), factor.get_mpz_t()));
}

// value / prime^times, exactly.
inline void DivideOut(mpz_class& value, std::uint32_t prime, std::size_t times)
{
    if (prime == 2) {
        mpz_tdiv_q_2exp(value.get_mpz_t(), value.get_mpz_t(), times);
        return;
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), prime, times);
    mpz_divexact(value.get_mpz_t(), value.get_mpz_t(), power.get_mpz_t());
}

}  // namespace zunabi
