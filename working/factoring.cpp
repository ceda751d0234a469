#include "working/factoring.h"

#include <algorithm>
#include <cstddef>
#include <map>

namespace zunabi {

namespace {

// Trial division takes the primes below this; rho the rest.
constexpr unsigned long kTrialLimit = 1 << 14;
// What is left after trial division is tried only up to this size: past
// it, a test of primality alone costs more than the conversion.
constexpr std::size_t kQuickBits = 512;
// Steps of rho for one number and all its factors, over every start: at
// most a few tens of milliseconds at kQuickBits, and a factor below about
// 10^8 is found.
constexpr unsigned long kRhoSteps = 1 << 15;
constexpr unsigned long kRhoStarts = 3;
constexpr int kPrimeTests = 30;

// A factor of composite n (odd, no prime below kTrialLimit), or nothing
// once the steps left are spent.
std::optional<mpz_class> Rho(const mpz_class& n, unsigned long& stepsLeft)
{
    for (unsigned long c = 1; c <= kRhoStarts && stepsLeft > 0; ++c) {
        mpz_class y = 2, x, g = 1, q = 1, ys;
        const auto step = [&](mpz_class& v) {
            v = v * v + c;
            v %= n;
        };
        unsigned long r = 1;
        constexpr unsigned long kBatch = 128;
        while (g == 1 && stepsLeft > 0) {
            x = y;
            for (unsigned long i = 0; i < r; ++i) step(y);
            for (unsigned long k = 0; k < r && g == 1; k += kBatch) {
                ys = y;
                for (unsigned long i = 0; i < std::min(kBatch, r - k); ++i) {
                    step(y);
                    q = q * abs(x - y) % n;
                }
                g = gcd(q, n);
                stepsLeft -= std::min(kBatch, stepsLeft);
            }
            r *= 2;
        }
        if (g == n) {  // the batch overshot: step back one at a time
            do {
                step(ys);
                g = gcd(abs(x - ys), n);
            } while (g == 1);
        }
        if (g != 1 && g != n) return g;
    }
    return std::nullopt;
}

bool AddFactors(const mpz_class& n, std::map<mpz_class, std::uint64_t>& found, unsigned long& stepsLeft)
{
    if (n == 1) return true;
    if (mpz_sizeinbase(n.get_mpz_t(), 2) > kQuickBits) return false;
    if (mpz_probab_prime_p(n.get_mpz_t(), kPrimeTests) != 0) {
        ++found[n];
        return true;
    }
    const std::optional<mpz_class> d = Rho(n, stepsLeft);
    if (!d) return false;
    return AddFactors(*d, found, stepsLeft) && AddFactors(n / *d, found, stepsLeft);
}

}  // namespace

std::optional<std::vector<PrimePower>> FactorQuickly(const mpz_class& value)
{
    std::map<mpz_class, std::uint64_t> found;
    mpz_class rest = value;
    for (unsigned long p = 2; p < kTrialLimit && rest > 1; p += p == 2 ? 1 : 2) {
        if (mpz_divisible_ui_p(rest.get_mpz_t(), p) == 0) continue;
        const mpz_class prime(p);
        found[prime] = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), prime.get_mpz_t());
    }
    unsigned long stepsLeft = kRhoSteps;
    if (!AddFactors(rest, found, stepsLeft)) return std::nullopt;
    std::vector<PrimePower> factors;
    for (const auto& [prime, exponent] : found) factors.push_back({prime, exponent});
    return factors;
}

std::optional<mpz_class> MultiplicativeOrder(std::int32_t radix, const mpz_class& modulus,
                                             const std::vector<PrimePower>& factors)
{
    // A multiple of the order: the lcm of p^(k-1) (p - 1) over p^k in the
    // modulus, with its own primes gathered on the way.
    mpz_class multiple = 1;
    std::map<mpz_class, bool> primes;
    for (const PrimePower& power : factors) {
        const std::optional<std::vector<PrimePower>> less = FactorQuickly(power.prime - 1);
        if (!less) return std::nullopt;
        for (const PrimePower& p : *less) primes[p.prime] = true;
        mpz_class phi;
        mpz_pow_ui(phi.get_mpz_t(), power.prime.get_mpz_t(), power.exponent - 1);
        if (power.exponent > 1) primes[power.prime] = true;
        phi *= power.prime - 1;
        multiple = lcm(multiple, phi);
    }
    const mpz_class base(radix);
    mpz_class order = multiple, power;
    for (const auto& [prime, unused] : primes) {
        (void)unused;
        while (mpz_divisible_p(order.get_mpz_t(), prime.get_mpz_t()) != 0) {
            const mpz_class smaller = order / prime;
            mpz_powm(power.get_mpz_t(), base.get_mpz_t(), smaller.get_mpz_t(), modulus.get_mpz_t());
            if (power != 1) break;
            order = smaller;
        }
    }
    return order;
}

}  // namespace zunabi
