/*
 * Works in GMP integers and rationals, so no value is rounded or cut to a machine width. Typed
 * text is first normalised to ASCII and then read into one exact fraction. The checks go the other
 * way: they split a reduced denominator into the part sharing primes with the radix and the part
 * prime to it, take the pre-period from the first and the period from the second, and hold a
 * written text against both. Checking also calls the reader, so a change to reading changes what
 * is accepted. The radix must be at least 2.
 */
#include "reference/big_reference.h"

#include <string>
#include <utility>
#include <vector>

namespace zunabi::reference {

namespace {

// The digit value of c in the radix, either case, or -1.
int DigitOf(int radix, char c)
{
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
    if (c >= 'a' && c <= 'z') value = c - 'a' + 10;
    // A character that is no digit leaves -1, which is below the radix and passes through; F in
    // radix 10 is 15 and becomes -1.
    return value < radix ? value : -1;
}

int UpperDigitOf(int radix, char c)
{
    return (c >= 'a' && c <= 'z') ? -1 : DigitOf(radix, c);
}

// UTF-8 of a code point below U+10000.
std::string Encoded(unsigned c)
{
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// What the mode forgives, as a list of texts and what each reads as.
std::vector<std::pair<std::string, char>> ForgivenForms()
{
    std::vector<std::pair<std::string, char>> forms;
    for (unsigned c = 0x21; c <= 0x7E; ++c) forms.emplace_back(Encoded(0xFEE0 + c), static_cast<char>(c));
    for (unsigned mark : {0x2019u, 0x2032u}) forms.emplace_back(Encoded(mark), '\'');
    forms.emplace_back(Encoded(0x2212), '-');
    return forms;
}

std::string Forgive(std::string_view typed)
{
    static const std::vector<std::pair<std::string, char>> forms = ForgivenForms();
    static const std::string blanks[] = {" ", "\t", Encoded(0xA0), Encoded(0x3000)};
    // Goes round again after any removal, because taking off one blank can uncover a kind already
    // tried: with a tab and then a space in front, the space goes only in the second pass.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string& blank : blanks) {
            while (typed.starts_with(blank)) typed.remove_prefix(blank.size()), trimmed = true;
            while (typed.ends_with(blank)) typed.remove_suffix(blank.size()), trimmed = true;
        }
    }
    std::string text;
    for (std::size_t i = 0; i < typed.size();) {
        bool replaced = false;
        for (const auto& [form, ascii] : forms)
            if (typed.substr(i).starts_with(form)) {
                text += ascii;
                i += form.size();
                replaced = true;
                break;
            }
        if (!replaced) text += typed[i++];
    }
    return text;
}

mpz_class Pow(int radix, std::size_t e)
{
    mpz_class p = 1;
    for (std::size_t k = 0; k < e; ++k) p *= radix;
    return p;
}

// Splits q into the part made of the radix's primes and the part prime to
// the radix, by repeated gcds rather than by factoring.
void SplitDenominator(int radix, const mpz_class& q, mpz_class& withRadixPrimes, mpz_class& prime)
{
    // The two parts multiply to q throughout. For q = 12 in radix 10 the gcds are 2, 2 and 1,
    // which leaves 4 and 3. q must be above 0, or the gcd never reaches 1.
    prime = q;
    withRadixPrimes = 1;
    mpz_class g;
    const mpz_class n = radix;
    for (;;) {
        mpz_gcd(g.get_mpz_t(), prime.get_mpz_t(), n.get_mpz_t());
        if (g == 1) break;
        prime /= g;
        withRadixPrimes *= g;
    }
}

// Finds the least m for which radix^m is a multiple of withRadixPrimes: 4 in radix 10 gives 2, and
// 1 gives 0. The search ends only because that argument has no primes outside the radix's.
std::size_t PrePeriod(int radix, const mpz_class& withRadixPrimes)
{
    std::size_t m = 0;
    mpz_class power = 1;
    while (power % withRadixPrimes != 0) {
        power *= radix;
        ++m;
    }
    return m;
}

std::vector<std::size_t> Primes(std::size_t k)
{
    std::vector<std::size_t> primes;
    for (std::size_t p = 2; p * p <= k; ++p) {
        if (k % p != 0) continue;
        primes.push_back(p);
        while (k % p == 0) k /= p;
    }
    if (k > 1) primes.push_back(k);
    return primes;
}

bool PowerIsOne(int radix, std::size_t e, const mpz_class& modulus)
{
    mpz_class r;
    const mpz_class base = radix, exponent = static_cast<unsigned long>(e);
    mpz_powm(r.get_mpz_t(), base.get_mpz_t(), exponent.get_mpz_t(), modulus.get_mpz_t());
    // Modulo 1 the power comes out as 0, so the 1 it is compared with must be reduced too.
    return r == 1 % modulus;
}

}  // namespace

BigRead ReadBigText(int radix, std::string_view typedWhole, std::string_view typedFraction)
{
    const std::string forgivenWhole = Forgive(typedWhole), forgivenFraction = Forgive(typedFraction);
    std::string_view whole = forgivenWhole, fraction = forgivenFraction;
    BigRead read;
    const bool negative = !whole.empty() && whole[0] == '-';
    if (negative) whole.remove_prefix(1);
    mpz_class w = 0;
    for (char c : whole) {
        const int d = DigitOf(radix, c);
        // Ends the whole part only, keeping the digits before it; the fraction is still read and
        // can add a second notice.
        if (d < 0) {
            ++read.notices;
            break;
        }
        w = w * radix + d;
    }
    // Digit by digit: each non-recurring digit is worth d / n^i; the
    // recurring block, once read, repeats for ever after the position it
    // starts at: block / (n^k - 1) / n^m.
    mpq_class f = 0;
    std::size_t position = 0;
    mpz_class scale = 1;  // radix^position
    bool marked = false;
    mpz_class block = 0;
    std::size_t blockLength = 0;  // the block starts at scale, radix^position
    for (char c : fraction) {
        if (c == '\'') {
            if (marked) {
                ++read.notices;
                break;
            }
            marked = true;
            continue;
        }
        const int d = DigitOf(radix, c);
        if (d < 0) {
            ++read.notices;
            break;
        }
        if (marked) {
            block = block * radix + d;
            ++blockLength;
        } else {
            ++position;
            scale *= radix;
            f += mpq_class(d, scale);
            f.canonicalize();
        }
    }
    if (blockLength > 0) {
        // For "1'6" in radix 10, f is 1/10, scale 10 and block 6, so the tail is 6 / (9 * 10) =
        // 1/15 and the sum 1/6.
        mpq_class tail(block, (Pow(radix, blockLength) - 1) * scale);
        tail.canonicalize();
        f += tail;
    }
    read.value = f + w;
    if (negative) read.value = -read.value;
    return read;
}

std::optional<ExpansionParts> ExpansionPartLengths(int radix, const mpq_class& value, std::size_t limit)
{
    const mpq_class magnitude = abs(value);
    const mpz_class q = magnitude.get_den();
    if (magnitude.get_num() % q == 0) return ExpansionParts{0, 0};
    mpz_class withRadixPrimes, prime;
    SplitDenominator(radix, q, withRadixPrimes, prime);
    const std::size_t m = PrePeriod(radix, withRadixPrimes);
    // Needed for fractions that end, which return just below without reaching the limit test in
    // the loop.
    if (m > limit) return std::nullopt;
    if (prime == 1) return ExpansionParts{m, 0};
    // The order by exhaustion, as far as the limit allows.
    mpz_class power = radix % prime;
    // power is radix^k modulo prime at each test. For 1/7 in radix 10 it runs 3, 2, 6, 4, 5, 1, so
    // the period is 6. The two are coprime, so 1 does come up if the limit allows.
    for (std::size_t k = 1; m + k <= limit; ++k) {
        if (power == 1) return ExpansionParts{m, k};
        power = power * radix % prime;
    }
    return std::nullopt;
}

std::optional<std::size_t> ExpansionLength(int radix, const mpq_class& value, std::size_t limit)
{
    const std::optional<ExpansionParts> parts = ExpansionPartLengths(radix, value, limit);
    if (!parts) return std::nullopt;
    return parts->prePeriod + parts->period;
}

std::string BigNumberProblem(int radix, const mpq_class& value, std::string_view whole, std::string_view fraction)
{
    const bool negative = value < 0;
    // Zero counts as not negative, so "-0" is refused for it, while -1/2 needs "-0" as its whole
    // part.
    if (negative != (!whole.empty() && whole[0] == '-')) return "sign";
    if (negative) whole.remove_prefix(1);
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return "whole part not canonical";
    for (char c : whole)
        if (UpperDigitOf(radix, c) < 0) return "not a digit in the whole part";

    const std::size_t mark = fraction.find('\'');
    const std::string_view pre = fraction.substr(0, mark);
    const std::string_view period = mark == std::string_view::npos ? std::string_view() : fraction.substr(mark + 1);
    if (mark != std::string_view::npos && period.empty()) return "a mark with nothing after it";
    for (std::string_view part : {pre, period})
        for (char c : part)
            if (UpperDigitOf(radix, c) < 0) return "not a digit in the fraction";

    const BigRead back = ReadBigText(radix, whole, fraction == "0" ? "" : fraction);
    if (back.notices != 0) return "not readable";
    if (back.value != mpq_class(abs(value))) return "not the value";

    const mpq_class magnitude = abs(value);
    const mpz_class q = magnitude.get_den();
    mpz_class withRadixPrimes, prime;
    SplitDenominator(radix, q, withRadixPrimes, prime);
    if (fraction == "0") return magnitude.get_num() % q == 0 ? "" : "a fraction written as 0";
    // An equal value is not enough: "16'6" also reads as 1/6 in radix 10, but the recurrence can
    // start after one digit.
    if (pre.size() != PrePeriod(radix, withRadixPrimes)) return "the recurring part starts late";
    const std::size_t k = period.size();
    // Catches the other spelling of an ending fraction: "4'9" in radix 10 has the value of 1/2 and
    // the right pre-period, yet it recurs.
    if (prime == 1) return k == 0 && (pre.empty() || pre.back() != '0') ? "" : "a terminating fraction recurs";
    if (k == 0 || !PowerIsOne(radix, k, prime)) return "the period is not a period";
    // k is already a multiple of the true period. Were it a larger one, dividing it by some prime
    // of k would still leave a multiple, so these quotients suffice: "'3333" for 1/3 has k = 4,
    // and 10^2 is already 1 modulo 3.
    for (std::size_t p : Primes(k))
        if (PowerIsOne(radix, k / p, prime)) return "the period is not the shortest";
    return "";
}

}  // namespace zunabi::reference
