#include "any_size/fraction_expansion.h"

#include "notation/alphabet.h"
#include "any_size/dyadic_digits.h"
#include "any_size/gmp_count.h"
#include "any_size/big_arithmetic.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

namespace zunabi {

namespace {

using namespace expansion;

// A value known to be below 2^64, without unsigned long (32 bits on wasm32
// and on 32-bit Debian architectures).
std::uint64_t ToUint64(const mpz_class& value)
{
    std::uint64_t word = 0;
    mpz_export(&word, nullptr, -1, sizeof word, 0, 0, value.get_mpz_t());
    return word;
}

// Takes the factors that the radix's primes have in common out of numerator
// and denominator, then returns how many digits come before the recurring
// part: the least m for which the denominator's factors that the radix has
// divide radix^m. Leaves in modulus the denominator without those factors,
// the modulus of the period.
std::size_t PrePeriod(std::int32_t radix, mpz_class& numerator, mpz_class& denominator, mpz_class& modulus)
{
    std::size_t digits = 0;
    modulus = denominator;
    for (const auto& [prime, inRadix] : RadixPrimes(radix)) {
        const mpz_class factor(prime);
        const std::size_t inDenominator = mpz_remove(modulus.get_mpz_t(), modulus.get_mpz_t(), factor.get_mpz_t());
        const std::size_t common = Valuation(numerator, prime, inDenominator);
        DivideOut(numerator, prime, common);
        DivideOut(denominator, prime, common);
        digits = std::max(digits, (inDenominator - common + inRadix - 1) / inRadix);
    }
    return digits;
}

// Puts numerator / denominator in lowest terms where that pays: a gcd costs
// little when either side is short, and when the modulus has more digits
// than room it may show the expansion too long without a digit worked out,
// which spares a radix that is not a power of two the long conversion of
// those digits. Otherwise the search for the period copes with common
// factors left in the modulus. True when the fraction is in lowest terms.
bool Reduce(std::int32_t radix, std::uint64_t room, mpz_class& numerator, mpz_class& denominator, mpz_class& modulus)
{
    const bool shortSide = std::min(mpz_sizeinbase(numerator.get_mpz_t(), 2),
                                    mpz_sizeinbase(modulus.get_mpz_t(), 2)) <= kReduceBits;
    const bool mayStop = (radix & (radix - 1)) != 0 && mpz_sizeinbase(modulus.get_mpz_t(), radix) - 1 > room;
    if (!shortSide && !mayStop) return false;
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), numerator.get_mpz_t(), modulus.get_mpz_t());
    if (common != 1) {
        mpz_divexact(numerator.get_mpz_t(), numerator.get_mpz_t(), common.get_mpz_t());
        mpz_divexact(denominator.get_mpz_t(), denominator.get_mpz_t(), common.get_mpz_t());
        mpz_divexact(modulus.get_mpz_t(), modulus.get_mpz_t(), common.get_mpz_t());
    }
    return true;
}

enum class Loop { Written, OverCap };

// Whether a period of what is known is longer than room.
bool PastRoom(const RadixOrder& order, std::uint64_t room)
{
    return order.known == OrderKnown::Above || (order.known == OrderKnown::Exactly && order.order > room);
}

// One multiply and divide in machine words a digit (the denominator below
// 2^kLoopDenominatorBits). A short period is met within kLoopDigits digits;
// past them the order tells the period's length, or that it passes the cap,
// before the rest is written.
Loop ExpandInWords(std::int32_t radix, const mpz_class& numerator, const mpz_class& denominator,
                   const mpz_class& modulus, std::size_t prePeriod, std::uint64_t maxDigits,
                   WrittenFraction& fraction)
{
    std::string& nonRecurring = fraction.nonRecurring;
    std::string& recurring = fraction.recurring;
    const std::uint64_t q = ToUint64(denominator);
    const auto n = static_cast<std::uint64_t>(radix);
    std::uint64_t r = ToUint64(numerator);
    auto next = [&] {
        r *= n;
        const std::uint64_t digit = r / q;
        r -= digit * q;
        return DigitChars[digit];
    };
    for (std::size_t k = 0; k < prePeriod; ++k) nonRecurring += next();
    if (modulus == 1) return Loop::Written;
    const std::uint64_t start = r;
    const std::uint64_t room = maxDigits - prePeriod;
    const std::uint64_t budget = std::min<std::uint64_t>(room, kLoopDigits);
    do {
        if (recurring.size() == budget) break;
        recurring += next();
    } while (r != start);
    if (r == start && !recurring.empty()) return Loop::Written;
    if (budget == room) return Loop::OverCap;

    const RadixOrder order = OrderOfRadix(radix, modulus, room);
    if (PastRoom(order, room)) return Loop::OverCap;
    if (order.known == OrderKnown::Exactly) {
        std::size_t k = recurring.size();
        recurring.resize(SizeCount(order.order));
        for (char* digits = recurring.data(); k < recurring.size(); ++k) digits[k] = next();
        return Loop::Written;
    }
    // A cap past what the order's search takes: the loop goes on to it.
    do {
        if (recurring.size() == room) return Loop::OverCap;
        recurring += next();
    } while (r != start);
    return Loop::Written;
}

// The count lowest digits of value in radix 2^bits, leading zeros included,
// read straight from its limbs: a linear pass, where mpz_get_str's general
// conversion was most of the time of a long binary expansion.
void WriteBitGroups(const mpz_class& value, unsigned bits, std::size_t count, char* place)
{
    const std::size_t limbCount = mpz_size(value.get_mpz_t());
    const mp_limb_t* const limbs = mpz_limbs_read(value.get_mpz_t());
    const mp_limb_t mask = (mp_limb_t{1} << bits) - 1;
    std::size_t k = 0;
    if (bits == 1) {
        // Eight binary digits a byte, copied from a table: a byte never
        // straddles two limbs.
        static constexpr auto kByteDigits = [] {
            std::array<std::array<char, 8>, 256> table{};
            for (std::size_t byte = 0; byte < table.size(); ++byte)
                for (std::size_t i = 0; i < 8; ++i) table[byte][i] = ((byte >> (7 - i)) & 1) != 0 ? '1' : '0';
            return table;
        }();
        for (; k + 8 <= count; k += 8) {
            const std::size_t limb = k / GMP_NUMB_BITS;
            const auto byte = limb < limbCount ? (limbs[limb] >> (k % GMP_NUMB_BITS)) & 0xFF : 0;
            std::memcpy(place + (count - k - 8), kByteDigits[static_cast<std::size_t>(byte)].data(), 8);
        }
    }
    for (; k < count; ++k) {
        const std::uint64_t bit = std::uint64_t{k} * bits;
        const auto limb = static_cast<std::size_t>(bit / GMP_NUMB_BITS);
        const auto shift = static_cast<unsigned>(bit % GMP_NUMB_BITS);
        mp_limb_t word = limb < limbCount ? limbs[limb] >> shift : 0;
        // A group that straddles two limbs takes its high bits from the next.
        if (shift + bits > GMP_NUMB_BITS && limb + 1 < limbCount) word |= limbs[limb + 1] << (GMP_NUMB_BITS - shift);
        place[count - 1 - k] = DigitChars[word & mask];
    }
}

}  // namespace

void AppendDigits(std::int32_t radix, mpz_class& r, const mpz_class& q, std::uint64_t count, std::string& out)
{
    if (count == 0) return;
    const std::size_t at = out.size();
    const std::size_t width = SizeCount(count);
    if (width > out.max_size() - at - 2) throw std::bad_alloc();
    const bool radixPowerOfTwo = (radix & (radix - 1)) == 0;
    // A denominator that is a power of two, as every binary fraction's is.
    const bool dyadic = mpz_popcount(q.get_mpz_t()) == 1;
    const mp_bitcnt_t shift = dyadic ? mpz_sizeinbase(q.get_mpz_t(), 2) - 1 : 0;
    if (dyadic && !radixPowerOfTwo) {
        out.resize(at + width + 1);  // and GMP's NUL
        WriteDyadicDigits(radix, r, shift, width, out.data() + at);
        out.resize(at + width);
        return;
    }

    mpz_class scaled;
    if (radixPowerOfTwo) {
        const auto bits = static_cast<std::uint64_t>(std::countr_zero(static_cast<unsigned>(radix)));
        mpz_mul_2exp(scaled.get_mpz_t(), r.get_mpz_t(), GmpCount(count * bits));
    } else {
        mpz_ui_pow_ui(scaled.get_mpz_t(), static_cast<unsigned long>(radix), GmpCount(count));
        scaled *= r;
    }
    mpz_class digits;
    if (dyadic) {
        // The division is a shift.
        mpz_tdiv_q_2exp(digits.get_mpz_t(), scaled.get_mpz_t(), shift);
        mpz_tdiv_r_2exp(r.get_mpz_t(), scaled.get_mpz_t(), shift);
    } else {
        mpz_tdiv_qr(digits.get_mpz_t(), r.get_mpz_t(), scaled.get_mpz_t(), q.get_mpz_t());
    }
    scaled = 0;

    if (radixPowerOfTwo) {
        out.resize(at + width);
        WriteBitGroups(digits, static_cast<unsigned>(std::countr_zero(static_cast<unsigned>(radix))), width,
                       out.data() + at);
        return;
    }
    out.resize(at + width + 1);
    WritePaddedDigits(radix, digits, width, out.data() + at);
    out.resize(at + width);
}

namespace {

// The period found in the digits after the pre-period, which are computed
// into digits in blocks that double. Every remainder after the pre-period
// is q / modulus times some s below modulus, whether or not the fraction is
// in lowest terms, and radix^patternLength > modulus, so the patternLength
// digits at a position tell its s, and the first position L > 0 where the
// opening ones come back is the period. A Knuth-Morris-Pratt scan finds it
// in time linear in the digits. Nothing when the period is longer than room.
std::optional<std::uint64_t> SearchPeriod(std::int32_t radix, mpz_class& r, const mpz_class& q,
                                          std::uint64_t room, std::size_t patternLength, std::string& digits)
{
    const std::uint64_t limit = room + patternLength;  // digits to see every period up to room
    AppendDigits(radix, r, q, std::min<std::uint64_t>(limit, 2 * std::uint64_t{patternLength} + 64), digits);

    std::vector<std::size_t> border(patternLength);  // longest proper border of each prefix of the pattern
    for (std::size_t i = 1, k = 0; i < patternLength; ++i) {
        while (k > 0 && digits[i] != digits[k]) k = border[k - 1];
        if (digits[i] == digits[k]) ++k;
        border[i] = k;
    }
    std::size_t matched = 0;
    for (std::size_t i = 1;; ++i) {
        if (i == digits.size()) {
            if (digits.size() == limit) return std::nullopt;
            AppendDigits(radix, r, q, std::min<std::uint64_t>(limit, 2 * std::uint64_t{digits.size()}) - digits.size(),
                         digits);
        }
        while (matched > 0 && digits[i] != digits[matched]) matched = border[matched - 1];
        if (digits[i] == digits[matched]) ++matched;
        if (matched == patternLength) return i + 1 - patternLength;  // at most room: i < limit
    }
}

// The big operations: the pre-period in one block, the period's length
// from the order or a search, and its digits. A fraction not in lowest
// terms has a modulus of more than kReduceBits bits: it is searched.
bool ExpandBig(std::int32_t radix, const mpz_class& numerator, const mpz_class& denominator,
               const mpz_class& modulus, bool lowestTerms, std::size_t prePeriod, std::uint64_t maxDigits,
               std::string& nonRecurring, std::string& recurring)
{
    const std::uint64_t room = maxDigits - prePeriod;
    // Before any digit, what the modulus tells of the period: its length
    // when the modulus is short, else, in lowest terms, maybe that it passes
    // the cap. radix^period > modulus, so the period has at least as many
    // digits as the modulus; mpz_sizeinbase may count one more.
    std::optional<std::uint64_t> period;
    const std::size_t modulusDigits = mpz_sizeinbase(modulus.get_mpz_t(), radix);
    if (modulus != 1 && lowestTerms) {
        if (modulusDigits - 1 > room) return false;
        const RadixOrder order = OrderOfRadix(radix, modulus, room);
        if (PastRoom(order, room)) return false;
        if (order.known == OrderKnown::Exactly) period = order.order;
    }
    mpz_class r = numerator;
    AppendDigits(radix, r, denominator, prePeriod, nonRecurring);
    if (r == 0) return true;  // in lowest terms, just when the modulus is 1
    if (period) {
        AppendDigits(radix, r, denominator, *period, recurring);
        return true;
    }
    const std::optional<std::uint64_t> found = SearchPeriod(radix, r, denominator, room, modulusDigits, recurring);
    if (!found) return false;
    recurring.resize(SizeCount(*found));
    return true;
}

}  // namespace

bool ExpandFraction(std::int32_t radix, const mpz_class& numerator, const mpz_class& denominator,
                    std::uint64_t maxDigits, WrittenFraction& fraction)
{
    std::string& nonRecurring = fraction.nonRecurring;
    std::string& recurring = fraction.recurring;
    mpz_class p = numerator, q = denominator, modulus;
    const std::size_t prePeriod = PrePeriod(radix, p, q, modulus);
    if (prePeriod > maxDigits) return false;
    const bool lowestTerms = Reduce(radix, maxDigits - prePeriod, p, q, modulus);
    if (mpz_sizeinbase(q.get_mpz_t(), 2) <= kLoopDenominatorBits)
        return ExpandInWords(radix, p, q, modulus, prePeriod, maxDigits, fraction) == Loop::Written;
    return ExpandBig(radix, p, q, modulus, lowestTerms, prePeriod, maxDigits, nonRecurring, recurring);
}

}  // namespace zunabi
