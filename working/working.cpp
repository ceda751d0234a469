#include "working/working.h"

#include "notation/alphabet.h"
#include "notation/scan.h"
#include "any_size/big_arithmetic.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace zunabi {

namespace {

char DigitChar(unsigned long digit) { return DigitChars[digit]; }

WholeStep Divide(const mpz_class& dividend, std::int32_t radix)
{
    WholeStep step{dividend, 0, '0'};
    const unsigned long digit =
        mpz_fdiv_q_ui(step.quotient.get_mpz_t(), dividend.get_mpz_t(), static_cast<unsigned long>(radix));
    step.digit = DigitChar(digit);
    return step;
}

WholeWorking ExplainWhole(const mpz_class& whole, std::int32_t radix, std::uint64_t digits)
{
    WholeWorking working{whole, std::max<std::uint64_t>(digits, 1), {}, {}};
    const bool all = working.steps <= 2 * kWholeStepsShown;
    mpz_class dividend = whole;
    for (std::uint64_t k = 0; k < (all ? working.steps : kWholeStepsShown); ++k) {
        working.first.push_back(Divide(dividend, radix));
        dividend = working.first.back().quotient;
    }
    if (all) return working;
    // The last steps start from the number the earlier divisions leave:
    // whole ÷ n^(steps − shown), at once.
    mpz_fdiv_q(dividend.get_mpz_t(), whole.get_mpz_t(), Power(radix, working.steps - kWholeStepsShown).get_mpz_t());
    for (std::uint64_t k = 0; k < kWholeStepsShown; ++k) {
        working.last.push_back(Divide(dividend, radix));
        dividend = working.last.back().quotient;
    }
    return working;
}

// The number as the conversion read it, as a ratio: P and Q, or the
// fraction's digits A'B as (AB − A) / (m^len(A) × (m^len(B) − 1)).
FractionReading ReadingOf(const Conversion& conversion, const BigRatio& value)
{
    const std::int32_t radix = conversion.radices.from;
    FractionReading reading;
    reading.radix = radix;
    const auto* point = std::get_if<PointDigits>(&conversion.read.digits);
    if (const auto* ratio = std::get_if<RatioDigits>(&conversion.read.digits)) {
        reading.typedRatio = true;
        reading.numerator = DigitsValue(radix, ratio->p);
        reading.denominator = DigitsValue(radix, ratio->q);
    } else if (point->exponentBase != ExponentBase::None) {
        // The value as a whole: the power moves the point, so the
        // fraction's digits alone are not its fraction.
        std::string typed = UpperDigits(point->whole);
        if (!point->nonRecurring.empty() || !point->recurring.empty()) typed += "." + UpperDigits(point->nonRecurring);
        if (!point->recurring.empty()) typed += "'" + UpperDigits(point->recurring);
        reading.exponent = ReadExponentText{std::move(typed), point->exponentBase == ExponentBase::Two ? 2 : 10,
                                            (point->exponentSign == Sign::Minus ? "-" : "") + point->exponent};
        reading.numerator = abs(value.numerator);
        reading.denominator = value.denominator;
    } else {
        const PointDigits& digits = *point;
        reading.nonRecurring = UpperDigits(digits.nonRecurring);
        reading.recurring = UpperDigits(digits.recurring);
        const mpz_class a = DigitsValue(radix, digits.nonRecurring);
        reading.denominator = Power(radix, digits.nonRecurring.size());
        reading.numerator = a;
        if (!digits.recurring.empty()) {
            const mpz_class ab = a * Power(radix, digits.recurring.size()) + DigitsValue(radix, digits.recurring);
            reading.numerator = ab - a;
            reading.denominator *= Power(radix, digits.recurring.size()) - 1;
        }
    }
    if (reading.denominator != 0) {
        reading.gcd = gcd(reading.numerator, reading.denominator);
        if (reading.gcd == 0) reading.gcd = 1;
        reading.reducedNumerator = reading.numerator / reading.gcd;
        reading.reducedDenominator = reading.denominator / reading.gcd;
    }
    return reading;
}

// The whole part typed in radix m, by Horner's rule: its first and last
// steps, the value before each last one at once from the digits before it.
WholeReading ReadWholeTyped(std::int32_t radix, std::string_view typed)
{
    WholeReading reading{radix, UpperDigits(typed), {}, {}};
    const std::string& digits = reading.digits;
    const auto step = [&](std::vector<ReadingStep>& steps, const mpz_class& before, std::size_t k) {
        ReadingStep s{before, digits[k], before * radix + DigitValue(radix, digits[k])};
        steps.push_back(std::move(s));
    };
    const bool all = digits.size() <= 2 * kWholeStepsShown;
    mpz_class value = 0;
    for (std::size_t k = 0; k < (all ? digits.size() : kWholeStepsShown); ++k) {
        step(reading.first, value, k);
        value = reading.first.back().value;
    }
    if (all) return reading;
    const std::size_t from = digits.size() - kWholeStepsShown;
    value = DigitsValue(radix, std::string_view(digits).substr(0, from));
    for (std::size_t k = from; k < digits.size(); ++k) {
        step(reading.last, value, k);
        value = reading.last.back().value;
    }
    return reading;
}

std::uint64_t CeilDivide(std::uint64_t a, std::uint64_t b) { return (a + b - 1) / b; }

ExpansionLengths ExplainLengths(std::int32_t radix, const mpz_class& q, std::uint64_t periodFound)
{
    ExpansionLengths lengths;
    lengths.rest = q;
    for (const auto& [prime, inRadix] : RadixPrimes(radix)) {
        const mpz_class factor(prime);
        const std::uint64_t inQ = mpz_remove(lengths.rest.get_mpz_t(), lengths.rest.get_mpz_t(), factor.get_mpz_t());
        lengths.radixPrimes.push_back({prime, inQ, inRadix});
        lengths.prePeriod = std::max(lengths.prePeriod, CeilDivide(inQ, inRadix));
    }
    lengths.periodFound = periodFound;
    if (lengths.rest == 1) {
        lengths.restFactors.emplace();
        lengths.period = 0;
        return lengths;
    }
    lengths.restFactors = FactorQuickly(lengths.rest);
    if (!lengths.restFactors) return lengths;
    const std::optional<mpz_class> order = MultiplicativeOrder(radix, lengths.rest, *lengths.restFactors);
    if (order && order->fits_ulong_p()) lengths.period = order->get_ui();
    return lengths;
}

}  // namespace

LongDivision::LongDivision(std::int32_t radix, mpz_class p, mpz_class q, std::uint64_t rows,
                           std::optional<std::uint64_t> recurringFrom, LastRow last)
    : radix_(radix), p_(std::move(p)), q_(std::move(q)), rows_(rows), recurringFrom_(recurringFrom), last_(last)
{
}

std::vector<DivisionRow> LongDivision::RowsFrom(std::uint64_t first, std::uint64_t count) const
{
    std::vector<DivisionRow> rows;
    DivisionRows walk(*this, first, count);
    while (const DivisionRow* row = walk.Next()) rows.push_back(*row);
    return rows;
}

DivisionRows::DivisionRows(const LongDivision& division, std::uint64_t first, std::uint64_t count)
    : division_(&division), left_(0), row_{first, division.p_, 0, '0', 0}
{
    const std::uint64_t rows = division.rows_;
    if (first < 1 || first > rows) return;
    left_ = std::min(count, rows - first + 1);
    const mpz_class& q = division.q_;
    // Room for r × n, the largest number of a row, and for the digit as
    // the division's quotient.
    const mp_bitcnt_t bits = mpz_sizeinbase(q.get_mpz_t(), 2) + 2 * GMP_NUMB_BITS;
    for (mpz_class* n : {&row_.remainder, &row_.times, &row_.next}) mpz_realloc2(n->get_mpz_t(), bits);
    mpz_realloc2(digit_.get_mpz_t(), 2 * GMP_NUMB_BITS);
    // A fraction worth exactly 1, as the window writes it, keeps its
    // remainder q.
    if (division.p_ == q) return;
    mpz_powm_ui(row_.next.get_mpz_t(), mpz_class(division.radix_).get_mpz_t(), first - 1, q.get_mpz_t());
    row_.remainder = division.p_ * row_.next % q;
}

const DivisionRow* DivisionRows::Next()
{
    if (left_ == 0) return nullptr;
    --left_;
    if (started_) {
        row_.remainder.swap(row_.next);
        ++row_.row;
    }
    started_ = true;
    const LongDivision& d = *division_;
    mpz_mul_ui(row_.times.get_mpz_t(), row_.remainder.get_mpz_t(), static_cast<unsigned long>(d.radix_));
    // The window's fraction worth exactly 1: the largest digit again and
    // again, the remainder staying q.
    if (d.p_ == d.q_) {
        row_.digit = DigitChar(static_cast<unsigned long>(d.radix_ - 1));
        row_.next = d.q_;
        return &row_;
    }
    mpz_tdiv_qr(digit_.get_mpz_t(), row_.next.get_mpz_t(), row_.times.get_mpz_t(), d.q_.get_mpz_t());
    row_.digit = DigitChar(mpz_get_ui(digit_.get_mpz_t()));
    return &row_;
}

std::vector<RowSpan> ReadableRows(const LongDivision& division, std::uint64_t atEachPlace, std::uint64_t around)
{
    const std::uint64_t rows = division.Rows();
    if (rows == 0) return {};
    if (rows <= 4 * atEachPlace) return {{1, rows}};
    std::vector<RowSpan> wanted{{1, atEachPlace}};
    const auto aroundRow = [&](std::uint64_t row) {
        const std::uint64_t first = row > atEachPlace / 2 ? row - atEachPlace / 2 : 1;
        wanted.push_back({first, std::min(atEachPlace, rows - first + 1)});
    };
    if (const std::optional<std::uint64_t> from = division.RecurringFrom()) aroundRow(*from);
    if (around >= 1 && around <= rows) aroundRow(around);
    wanted.push_back({rows - atEachPlace + 1, atEachPlace});
    std::sort(wanted.begin(), wanted.end(), [](const RowSpan& a, const RowSpan& b) { return a.first < b.first; });
    std::vector<RowSpan> spans;
    for (const RowSpan& span : wanted) {
        if (!spans.empty() && span.first <= spans.back().first + spans.back().count) {
            RowSpan& last = spans.back();
            last.count = std::max(last.first + last.count, span.first + span.count) - last.first;
        } else {
            spans.push_back(span);
        }
    }
    return spans;
}

std::optional<Working> ExplainConversion(const Conversion& conversion)
{
    const RadixPair radices = conversion.radices;
    const WrittenNumber& written = conversion.written;
    if (!conversion.value || !written.whole || !written.fraction || !IsRadix(radices.from) || !IsRadix(radices.to))
        return std::nullopt;
    const BigRatio value = ToBigRatio(*conversion.value);
    Working working;
    working.radices = radices;
    working.negative = value.numerator < 0;
    const mpz_class magnitude = abs(value.numerator);
    mpz_class whole, p;
    mpz_fdiv_qr(whole.get_mpz_t(), p.get_mpz_t(), magnitude.get_mpz_t(), value.denominator.get_mpz_t());
    working.reading = ReadingOf(conversion, value);
    if (const auto* point = std::get_if<PointDigits>(&conversion.read.digits);
        point && radices.from != 10 && point->exponentBase == ExponentBase::None && !point->whole.empty() &&
        !(point->whole.size() == 1 && DigitValue(kMaxRadix, point->whole[0], LetterCase::Either) < 10))
        working.wholeTyped = ReadWholeTyped(radices.from, point->whole);
    const WrittenFraction& fraction = *written.fraction;
    const std::uint64_t digits = FractionText(fraction) == "0" ? 0 : fraction.nonRecurring.size() + fraction.recurring.size();
    working.worth = digits == 0 ? FractionWorth::Zero : p == 0 ? FractionWorth::One : FractionWorth::BelowOne;
    if (digits > 0) working.shape = {fraction.nonRecurring.size(), fraction.recurring.size(), fraction.cut};
    // The value in lowest terms from the fraction's, reduced once by the
    // reading: no gcd of the whole value.
    working.valueNumerator = whole;
    working.valueDenominator = 1;
    if (working.worth == FractionWorth::BelowOne) {
        working.valueDenominator = working.reading.reducedDenominator;
        working.valueNumerator = whole * working.valueDenominator +
                                 working.reading.reducedNumerator % working.reading.reducedDenominator;
    }
    // The window's fraction worth 1 is not carried: its whole part is one
    // less than the value's, and that is the one it wrote.
    if (working.worth == FractionWorth::One) whole -= 1;
    const std::string_view wholeText = *written.whole;
    working.whole = ExplainWhole(whole, radices.to, wholeText.size() - (wholeText.starts_with(kMinusSign) ? 1 : 0));
    if (working.worth != FractionWorth::BelowOne) return working;

    // The fraction in lowest terms is the reading's, reduced once there:
    // P/Q's part below 1, or the fraction's digits as a ratio.
    mpz_class q = working.reading.reducedDenominator;
    p = working.reading.reducedNumerator % q;
    working.lengths = ExplainLengths(radices.to, q, fraction.cut ? 0 : fraction.recurring.size());
    const ExpansionLengths& lengths = *working.lengths;
    std::optional<std::uint64_t> recurringFrom;
    LastRow last = LastRow::Ends;
    if (!fraction.cut) {
        if (!fraction.recurring.empty()) {
            recurringFrom = fraction.nonRecurring.size() + 1;
            last = LastRow::ClosesCycle;
        }
    } else {
        // The first digits asked for: the recurring part starts where the
        // lengths say, and the cycle closes at the last row only after a
        // whole number of periods.
        last = LastRow::Cut;
        if (lengths.period && *lengths.period > 0 && digits > lengths.prePeriod) {
            recurringFrom = lengths.prePeriod + 1;
            if ((digits - lengths.prePeriod) % *lengths.period == 0) last = LastRow::ClosesCycle;
        }
    }
    working.division.emplace(radices.to, std::move(p), std::move(q), digits, recurringFrom, last);
    return working;
}

ShownNumber ShowNumber(const mpz_class& value, std::size_t limit)
{
    const std::size_t sign = value < 0 ? 1 : 0;
    // The decimal length, exact or one more.
    std::size_t digits = mpz_sizeinbase(value.get_mpz_t(), 10);
    if (sign + digits <= limit + 1) {
        // Written in place, where a short text needs no block of its own.
        std::string text(sign + digits, '\0');
        mpz_get_str(text.data(), 10, value.get_mpz_t());
        text.resize(std::strlen(text.c_str()));
        digits = text.size() - sign;
        if (text.size() <= limit) return {std::move(text), digits, false};
        const std::size_t end = limit / 2;
        return {text.substr(0, end) + std::string(kGoesOn) + text.substr(text.size() - end), digits, true};
    }
    // A long number's ends and length without writing all of its digits,
    // which costs a factor of its length's logarithm more: the first ones
    // as a quotient, the last ones as a remainder.
    const mpz_class magnitude = abs(value);
    const std::size_t end = limit / 2;
    const std::size_t first = end - sign;
    mpz_class head;
    mpz_fdiv_q(head.get_mpz_t(), magnitude.get_mpz_t(), Power(10, digits - first).get_mpz_t());
    if (mpz_sizeinbase(head.get_mpz_t(), 10) < first || head < Power(10, first - 1)) {
        --digits;
        mpz_fdiv_q(head.get_mpz_t(), magnitude.get_mpz_t(), Power(10, digits - first).get_mpz_t());
    }
    mpz_class tail;
    mpz_fdiv_r(tail.get_mpz_t(), magnitude.get_mpz_t(), Power(10, end).get_mpz_t());
    std::string last = tail.get_str(10);
    last.insert(0, end - last.size(), '0');
    return {(sign ? "-" : "") + head.get_str(10) + std::string(kGoesOn) + last, digits, true};
}

}  // namespace zunabi
