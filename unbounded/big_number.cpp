#include "unbounded/big_number.h"

#include "arith/digits.h"
#include "arith/notation.h"

#include <algorithm>

namespace zunabi {

namespace {

// Digits in either case; mpz_set_str takes both for radices up to 36.
mpz_class DigitsValue(std::int32_t radix, std::string_view digits)
{
    if (digits.empty()) return 0;
    return mpz_class(std::string(digits), radix);
}

mpz_class Power(std::int32_t radix, std::size_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), static_cast<unsigned long>(radix), exponent);
    return power;
}

// How many digits come before the recurring part: the least m for which
// the denominator's factors that the radix has divide radix^m. Also takes
// those factors out of rest.
std::size_t PrePeriod(std::int32_t radix, mpz_class& rest)
{
    std::size_t digits = 0;
    std::int32_t n = radix;
    for (std::int32_t prime = 2; n > 1; ++prime) {
        std::size_t inRadix = 0;
        while (n % prime == 0) {
            n /= prime;
            ++inRadix;
        }
        if (inRadix == 0) continue;
        mpz_class factor(prime);
        const std::size_t inDenominator = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t());
        digits = std::max(digits, (inDenominator + inRadix - 1) / inRadix);
    }
    return digits;
}

// The digit loop in machine integers: r < q and r * radix fit 64 bits.
struct Digits64 {
    std::uint64_t q;
    std::uint64_t radix;
    char Next(std::uint64_t& r) const
    {
        r *= radix;
        const std::uint64_t digit = r / q;
        r -= digit * q;
        return DigitChars[digit];
    }
};

struct DigitsBig {
    const mpz_class& q;
    std::int32_t radix;
    mutable mpz_class digit;
    char Next(mpz_class& r) const
    {
        r *= radix;
        mpz_tdiv_qr(digit.get_mpz_t(), r.get_mpz_t(), r.get_mpz_t(), q.get_mpz_t());
        return DigitChars[digit.get_ui()];
    }
};

// The pre-period's digits, then digits until the remainder after them comes
// back: the period, without a table of remainders.
template <typename Remainder, typename Step>
void Expand(Remainder r, const Step& step, std::size_t prePeriod, bool recurs, const DigitCap& cap,
            WrittenFraction& fraction)
{
    if (prePeriod > cap.digits) throw EDigitLimit(cap);
    fraction.nonRecurring.reserve(prePeriod);
    for (std::size_t k = 0; k < prePeriod; ++k) fraction.nonRecurring += step.Next(r);
    if (!recurs) return;
    const Remainder start = r;
    const std::size_t room = cap.digits - prePeriod;
    do {
        if (fraction.recurring.size() == room) throw EDigitLimit(cap);
        fraction.recurring += step.Next(r);
    } while (r != start);
}

}  // namespace

mpq_class ReadBigNumber(std::int32_t radix, std::string_view whole, std::string_view fraction, NoticeSink& notices)
{
    const bool negative = whole.starts_with(kMinusSign);
    if (negative) whole.remove_prefix(1);

    const WholeDigits wholeDigits = ScanWhole(radix, whole, LetterCase::Either);
    NoticeStop(wholeDigits.stop, whole.substr(wholeDigits.digits.size()), notices);
    const FractionDigits digits = ScanFraction(radix, fraction, LetterCase::Either);
    NoticeStop(digits.stop, fraction.substr(digits.stopAt), notices);

    // 0.x'y = (x * (n^|y| - 1) + y) / (n^|x| * (n^|y| - 1))
    const mpz_class scale = Power(radix, digits.nonRecurring.size());
    mpq_class value(DigitsValue(radix, digits.nonRecurring), scale);
    value.canonicalize();
    if (!digits.recurring.empty()) {
        mpq_class recurring(DigitsValue(radix, digits.recurring), scale * (Power(radix, digits.recurring.size()) - 1));
        recurring.canonicalize();
        value += recurring;
    }
    value += DigitsValue(radix, wholeDigits.digits);
    return negative ? mpq_class(-value) : value;
}

std::string SignedWholeText(const BigNumberText& text)
{
    return text.negative ? kMinusSign + text.whole : text.whole;
}

void WriteBigNumber(std::int32_t radix, const mpq_class& value, const DigitCap& cap, BigNumberText& text)
{
    RequireRadix(radix);
    const mpz_class magnitude = abs(value.get_num());
    const mpz_class& denominator = value.get_den();
    mpz_class whole, numerator;
    mpz_tdiv_qr(whole.get_mpz_t(), numerator.get_mpz_t(), magnitude.get_mpz_t(), denominator.get_mpz_t());
    text.negative = value < 0;
    text.whole = whole.get_str(-radix);  // a negative base asks for upper-case letters
    if (numerator == 0) return;

    mpz_class rest = denominator;
    const std::size_t prePeriod = PrePeriod(radix, rest);
    const bool recurs = rest != 1;
    // r * radix stays below 2^64 for a denominator below 2^58.
    if (mpz_sizeinbase(denominator.get_mpz_t(), 2) <= 58) {
        const Digits64 step{mpz_get_ui(denominator.get_mpz_t()), static_cast<std::uint64_t>(radix)};
        Expand(std::uint64_t{mpz_get_ui(numerator.get_mpz_t())}, step, prePeriod, recurs, cap, text.fraction);
    } else {
        Expand(numerator, DigitsBig{denominator, radix, {}}, prePeriod, recurs, cap, text.fraction);
    }
}

}  // namespace zunabi
