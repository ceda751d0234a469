#include "any_size/radix_order.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zunabi {

namespace {

using namespace expansion;

std::uint32_t PowerModulo(std::uint32_t base, std::uint64_t exponent, std::uint32_t modulus)
{
    std::uint64_t result = 1 % modulus, power = base % modulus;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = result * power % modulus;
        power = power * power % modulus;
    }
    return static_cast<std::uint32_t>(result);
}

// The prime factors of k and how often each divides it, by trial division.
std::vector<std::pair<std::uint32_t, unsigned>> Factor(std::uint32_t k)
{
    std::vector<std::pair<std::uint32_t, unsigned>> factors;
    for (std::uint32_t p = 2; p <= k / p; p += p == 2 ? 1 : 2) {
        if (k % p != 0) continue;
        unsigned times = 0;
        while (k % p == 0) {
            k /= p;
            ++times;
        }
        factors.emplace_back(p, times);
    }
    if (k > 1) factors.emplace_back(k, 1);
    return factors;
}

// The order modulo m below 2^32: it divides Euler's phi(m), so drop each
// prime of phi while the power stays 1.
std::uint64_t FactoredOrder(std::int32_t radix, std::uint32_t m)
{
    std::uint64_t phi = 1;
    std::vector<std::uint32_t> primes;
    for (const auto& [p, times] : Factor(m)) {
        phi *= p - 1;
        for (unsigned k = 1; k < times; ++k) phi *= p;
        if (times > 1) primes.push_back(p);
        for (const auto& factor : Factor(p - 1)) primes.push_back(factor.first);
    }
    std::sort(primes.begin(), primes.end());
    primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
    std::uint64_t order = phi;
    const auto n = static_cast<std::uint32_t>(radix);
    for (std::uint32_t p : primes)
        while (order % p == 0 && PowerModulo(n, order / p, m) == 1) order /= p;
    return order;
}

// Residues modulo m below 2^64, in machine words.
class WordResidues {
public:
    using Value = std::uint64_t;
    WordResidues(std::int32_t radix, const mpz_class& m) : radix_(static_cast<std::uint64_t>(radix))
    {
        mpz_export(&m_, nullptr, -1, sizeof m_, 0, 0, m.get_mpz_t());
    }
    Value One() const { return 1 % m_; }
    Value Times(Value a, Value b) const { return static_cast<Value>(Wide{a} * b % m_); }
    Value TimesRadix(Value a) const { return Times(a, radix_); }
    std::uint64_t Key(Value a) const { return a; }
    bool PowerIsOne(std::uint64_t exponent) const
    {
        Value result = One(), power = radix_ % m_;
        for (; exponent > 0; exponent >>= 1) {
            if (exponent & 1) result = Times(result, power);
            power = Times(power, power);
        }
        return result == One();
    }

private:
    __extension__ typedef unsigned __int128 Wide;
    std::uint64_t radix_;
    std::uint64_t m_ = 0;
};

// Residues of any size with GMP; a key is the residue's lowest 64 bits, so
// that two residues may share one, and a match is checked by a power.
class BigResidues {
public:
    using Value = mpz_class;
    BigResidues(std::int32_t radix, const mpz_class& m) : radix_(radix), m_(m) {}
    Value One() const { return 1; }
    Value Times(const Value& a, const Value& b) const
    {
        Value product = a * b;
        mpz_tdiv_r(product.get_mpz_t(), product.get_mpz_t(), m_.get_mpz_t());
        return product;
    }
    Value TimesRadix(const Value& a) const { return Times(a, Value(radix_)); }
    std::uint64_t Key(const Value& a) const
    {
        std::uint64_t key = 0;
        for (std::size_t limb = 0; limb * GMP_NUMB_BITS < 64; ++limb)
            key |= static_cast<std::uint64_t>(mpz_getlimbn(a.get_mpz_t(), static_cast<mp_size_t>(limb)))
                   << (limb * GMP_NUMB_BITS);
        return key;
    }
    // By squaring with the products above, rarely called: GMP's own
    // modular power would add much to the page's first download.
    bool PowerIsOne(std::uint64_t exponent) const
    {
        Value result = One(), power = Value(radix_);
        for (; exponent > 0; exponent >>= 1) {
            if (exponent & 1) result = Times(result, power);
            power = Times(power, power);
        }
        return result == 1;
    }

private:
    std::int32_t radix_;
    const mpz_class& m_;
};

// Baby steps n^j for j < t and giant steps n^(i t), t^2 >= limit. Read with
// i rising and j falling, i t - j runs through 1, 2, 3, ..., and the first
// one where n^(i t) = n^j, that is n^(i t - j) = 1, is the order; none up
// to i = ceil(limit / t) puts the order above limit.
template <class Residues>
RadixOrder SearchOrder(const Residues& residues, std::uint64_t limit)
{
    auto t = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(limit)));
    while (t * t < limit) ++t;
    while (t > 1 && (t - 1) * (t - 1) >= limit) --t;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> baby;  // key of n^j, j
    baby.reserve(static_cast<std::size_t>(t));
    typename Residues::Value power = residues.One();
    for (std::uint64_t j = 0; j < t; ++j) {
        baby.emplace_back(residues.Key(power), j);
        power = residues.TimesRadix(power);
    }
    std::sort(baby.begin(), baby.end());
    const typename Residues::Value giant = power;
    typename Residues::Value value = giant;
    const std::uint64_t giantSteps = (limit + t - 1) / t;
    for (std::uint64_t i = 1; i <= giantSteps; ++i, value = residues.Times(value, giant)) {
        const std::uint64_t key = residues.Key(value);
        auto step = std::upper_bound(baby.begin(), baby.end(), std::pair{key, ~std::uint64_t{0}});
        while (step != baby.begin() && (--step)->first == key) {
            const std::uint64_t candidate = i * t - step->second;
            if (residues.PowerIsOne(candidate)) return {OrderKnown::Exactly, candidate};
        }
    }
    return {OrderKnown::Above};
}

// Most orders met are short: a small search first spares the long one its
// table.
template <class Residues>
RadixOrder SearchOrderUpTo(const Residues& residues, std::uint64_t limit)
{
    constexpr std::uint64_t kFirstLimit = 4096;
    if (limit > kFirstLimit) {
        const RadixOrder first = SearchOrder(residues, kFirstLimit);
        if (first.known == OrderKnown::Exactly) return first;
    }
    return SearchOrder(residues, limit);
}

}  // namespace

RadixOrder OrderOfRadix(std::int32_t radix, const mpz_class& modulus, std::uint64_t limit)
{
    const std::size_t bits = mpz_sizeinbase(modulus.get_mpz_t(), 2);
    if (bits <= kOrderModulusBits) {
        std::uint32_t m = 0;
        mpz_export(&m, nullptr, -1, sizeof m, 0, 0, modulus.get_mpz_t());
        return {OrderKnown::Exactly, FactoredOrder(radix, m)};
    }
    if (bits > kOrderSearchBits || limit > kOrderTestLimit) return {OrderKnown::Unknown};
    if (limit == 0) return {OrderKnown::Above};
    if (bits <= 64) return SearchOrderUpTo(WordResidues(radix, modulus), limit);
    return SearchOrderUpTo(BigResidues(radix, modulus), limit);
}

}  // namespace zunabi
