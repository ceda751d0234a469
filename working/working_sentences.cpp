/*
 * Turns a finished working into sentences: each method picks a catalogue line by testing the
 * working's fields and passes it the numbers as text. Almost nothing is calculated here beyond
 * counts of left-out steps, the power that proves a short period and a long period's primes.
 * Numbers pass through Number or Digits, which shorten long ones, and then through Say, which adds
 * the language. The working is held by reference and must outlive the object. Summary, WholeTyped,
 * Whole and Reading do not touch the optional division or lengths; the division's methods and Why
 * dereference them untested, so a caller checks first and uses Undivided where there is no
 * division.
 */
#include "working/working_sentences.h"

#include "notation/alphabet.h"
#include "notation/scan.h"
#include "any_size/big_arithmetic.h"

#include <cmath>

#include <string_view>

namespace zunabi {

namespace {

constexpr std::string_view kTimes = " \u00D7 ";

std::string Radix(std::int32_t radix) { return std::to_string(radix); }

// "14 (E)" where the digit is a letter.
std::string Remainder(char digit)
{
    // The digit is looked up in the largest radix, so its value is found without knowing which
    // radix it was written in.
    const int value = DigitValue(kMaxRadix, digit);
    return value < 10 ? std::string(1, digit) : std::to_string(value) + " (" + digit + ")";
}

std::string PowerText(const std::string& prime, std::uint64_t exponent)
{
    // An exponent of 1 is left out, so 63 reads as 3^2 × 7 and not 3^2 × 7^1.
    return exponent == 1 ? prime : prime + "^" + std::to_string(exponent);
}

}  // namespace

std::string WorkingSentences::Say(WorkingLine line, const std::vector<std::string>& args) const
{
    return WorkingText(line, args, language_);
}

std::string WorkingSentences::Count(std::uint64_t digits) const
{
    if (digits == 0) return Say(WorkingLine::NoDigit);
    if (digits == 1) return Say(WorkingLine::OneDigit);
    return Say(WorkingLine::ManyDigits, {std::to_string(digits)});
}

// The order of the tests matters: a cut expansion is caught before the test for no recurring
// digits, or it would be said to end where only the writing stopped.
std::string WorkingSentences::Summary() const
{
    const Working& w = working_;
    // The numerator is stored without its sign, so the minus is put back here; a denominator of 1
    // is dropped, giving -3/4 but 5.
    std::string value = (w.negative ? "-" : "") + Number(w.valueNumerator);
    if (w.valueDenominator != 1) value += "/" + Number(w.valueDenominator);
    const std::vector<std::string> about{value, Radix(w.radices.to)};
    // The value and the radix come first in each summary's arguments and the counts follow, an
    // order the catalogue's lines depend on.
    const auto with = [&](std::vector<std::string> counts) {
        std::vector<std::string> args = about;
        args.insert(args.end(), counts.begin(), counts.end());
        return args;
    };
    const WrittenShape& shape = w.shape;
    if (shape.nonRecurring + shape.recurring == 0) return Say(WorkingLine::SummaryWhole, about);
    if (shape.cut) return Say(WorkingLine::SummaryCut, with({Count(shape.nonRecurring)}));
    if (shape.recurring == 0) return Say(WorkingLine::SummaryEnds, with({Count(shape.nonRecurring)}));
    return Say(WorkingLine::SummaryRecurs, with({Count(shape.nonRecurring), Count(shape.recurring)}));
}

std::optional<WorkingPart> WorkingSentences::WholeTyped() const
{
    if (!working_.wholeTyped) return std::nullopt;
    const WholeReading& r = *working_.wholeTyped;
    const std::string m = Radix(r.radix);
    WorkingPart part{Say(WorkingLine::ReadWhole, {Digits(r.digits), m}), {}};
    // The very first digit has nothing before it to multiply, so it gets a line of its own; each
    // later step shows before × m + digit.
    const auto step = [&](const ReadingStep& s, bool first) {
        if (first)
            part.lines.push_back(Say(WorkingLine::ReadWholeFirst, {Remainder(s.digit)}));
        else
            part.lines.push_back(Say(WorkingLine::ReadWholeStep, {Number(s.before), m, Remainder(s.digit), Number(s.value)}));
    };
    for (std::size_t k = 0; k < r.first.size(); ++k) step(r.first[k], k == 0);
    if (!r.last.empty()) {
        // With 20 digits typed and 8 steps kept at each end, 20 − 8 − 8 = 4 are reported as
        // skipped. The subtraction is unsigned, so the two runs must not overlap.
        part.lines.push_back(
            Say(WorkingLine::ReadWholeSkipped, {std::to_string(r.digits.size() - r.first.size() - r.last.size())}));
        for (const ReadingStep& s : r.last) step(s, false);
    }
    return part;
}

std::string WorkingSentences::Number(const mpz_class& value) const
{
    // ShowNumber's default limit applies, and the full digit count is added only when digits were
    // left out.
    const ShownNumber shown = ShowNumber(value);
    if (!shown.shortened) return shown.text;
    return shown.text + Say(WorkingLine::DigitCount, {std::to_string(shown.digits)});
}

std::string WorkingSentences::Digits(std::string_view digits) const
{
    // As ShowNumber shortens: the first and last digits around "…".
    constexpr std::size_t kLimit = 40;
    // Up to 40 digits stay whole; 50 become the first 20, the mark and the last 20, followed by
    // the count of 50.
    if (digits.size() <= kLimit) return std::string(digits);
    return std::string(digits.substr(0, kLimit / 2)) + std::string(kGoesOn) +
           std::string(digits.substr(digits.size() - kLimit / 2)) +
           Say(WorkingLine::DigitCount, {std::to_string(digits.size())});
}

WorkingPart WorkingSentences::Whole() const
{
    const WholeWorking& whole = working_.whole;
    const std::string n = Radix(working_.radices.to);
    WorkingPart part{Say(WorkingLine::Whole, {Number(whole.value), n}), {}};
    const auto step = [&](const WholeStep& s) {
        part.lines.push_back(
            Say(WorkingLine::WholeStep, {Number(s.dividend), Number(s.quotient), n, Remainder(s.digit)}));
    };
    for (const WholeStep& s : whole.first) step(s);
    if (!whole.last.empty()) {
        part.lines.push_back(
            Say(WorkingLine::WholeSkipped, {std::to_string(whole.steps - whole.first.size() - whole.last.size())}));
        for (const WholeStep& s : whole.last) step(s);
    }
    // The divisions give the lowest digit first, so the digits are read backwards, the last steps
    // before the first ones. For 6 in radix 2 the steps yield 0, 1, 1 and the result reads 110.
    // When steps were skipped, the mark falls between the two runs, where their digits belong.
    std::string digits;
    for (auto s = whole.last.rbegin(); s != whole.last.rend(); ++s) digits += s->digit;
    if (!whole.last.empty()) digits += kGoesOn;
    for (auto s = whole.first.rbegin(); s != whole.first.rend(); ++s) digits += s->digit;
    part.lines.push_back(Say(WorkingLine::WholeRead, {digits}));
    return part;
}

WorkingPart WorkingSentences::Reading() const
{
    const FractionReading& r = working_.reading;
    WorkingPart part;
    // A typed ratio or a number with an exponent needs only a heading, as its value is already
    // P/Q; only plain notation gets a line deriving the ratio from its digits. All three then
    // share the reduction below.
    if (r.typedRatio) {
        part.heading = Say(WorkingLine::ReadRatio, {Number(r.numerator), Number(r.denominator)});
    } else if (r.exponent) {
        part.heading = Say(WorkingLine::ReadScaled, {Digits(r.exponent->digits), Radix(r.exponent->base),
                                                     r.exponent->exponent, Number(r.numerator), Number(r.denominator)});
    } else {
        const std::string typed =
            r.recurring.empty() ? Digits(r.nonRecurring) : Digits(r.nonRecurring) + "'" + Digits(r.recurring);
        part.heading = Say(WorkingLine::ReadFraction, {typed.empty() ? "0" : typed, Radix(r.radix)});
        // An empty A counts as 0 in the formula. For 0.1'6 in radix ten, AB is 16 and A is 1, so
        // the ratio is (16 − 1) / (10 × 9) = 15/90, which reduces by 15 to 1/6.
        const std::string a = r.nonRecurring.empty() ? "0" : Digits(r.nonRecurring);
        if (r.recurring.empty())
            part.lines.push_back(Say(WorkingLine::ReadEnding, {a, Radix(r.radix), std::to_string(r.nonRecurring.size()),
                                                                 Number(r.numerator), Number(r.denominator)}));
        else
            part.lines.push_back(Say(WorkingLine::ReadRecurring,
                                     {Digits(r.nonRecurring + r.recurring), a, Radix(r.radix),
                                      std::to_string(r.nonRecurring.size()), std::to_string(r.recurring.size()),
                                      Number(r.numerator), Number(r.denominator)}));
    }
    part.lines.push_back(Say(WorkingLine::Reduced, {Number(r.numerator), Number(r.denominator), Number(r.gcd),
                                                    Number(r.reducedNumerator), Number(r.reducedDenominator)}));
    // A recurring part of the largest digit read as 1: the any-size mode
    // carries it, and the whole part written is the one after the carry.
    if (!r.typedRatio && !r.exponent && r.reducedDenominator == 1 && r.reducedNumerator == 1 &&
        working_.worth == FractionWorth::Zero) {
        // For 4.'9 the fraction reads as 9/9 = 1 and the whole part written is 5, so the sentence
        // shows the step from 4 to 5. Where the carry was not made, worth is One and Undivided
        // speaks of it instead.
        const mpz_class& after = working_.whole.value;
        part.lines.push_back(Say(WorkingLine::CarriedIntoWhole, {Number(r.numerator), Number(r.denominator),
                                                                 Number(after - 1), Number(after)}));
    }
    return part;
}

std::string WorkingSentences::Undivided() const
{
    // Any worth other than Zero gets the carried sentence, so this must not be called for a
    // fraction below 1. The digit named is the target radix's largest, 9 for ten.
    if (working_.worth == FractionWorth::Zero) return Say(WorkingLine::ZeroFraction);
    return Say(WorkingLine::CarriedOne, {std::string(1, DigitChars[static_cast<std::size_t>(working_.radices.to - 1)])});
}

std::string WorkingSentences::DivisionHeading() const
{
    const LongDivision& d = *working_.division;
    return Say(WorkingLine::Division, {Number(d.Numerator()), Number(d.Denominator()), Radix(working_.radices.to)});
}

DivisionCells WorkingSentences::Columns() const
{
    // The order here must match that of Cells, since the two are paired by position alone.
    return {Say(WorkingLine::ColumnRow), Say(WorkingLine::ColumnRemainder),
            Say(WorkingLine::ColumnTimes, {Radix(working_.radices.to)}), Say(WorkingLine::ColumnDigit),
            Say(WorkingLine::ColumnNext)};
}

DivisionCells WorkingSentences::Cells(const DivisionRow& row) const
{
    return {std::to_string(row.row), Number(row.remainder), Number(row.times), std::string(1, row.digit),
            Number(row.next)};
}

std::vector<std::string> WorkingSentences::RowNotes(const DivisionRow& row) const
{
    const LongDivision& d = *working_.division;
    std::vector<std::string> notes;
    // An empty optional equals no row number, so an expansion without a recurring start gets no
    // such note. One row can carry both notes: 1/3 in radix ten starts and closes its cycle in row
    // 1.
    if (d.RecurringFrom() == row.row) notes.push_back(Say(WorkingLine::RecurringStart));
    if (row.row != d.Rows()) return notes;
    switch (d.Last()) {
    case LastRow::ClosesCycle:
        // RecurringFrom must be set when the cycle closes. For 1/6 in radix ten, row 2 leaves
        // remainder 4, the same that row 2 began with, so the note names 4 and row 2.
        notes.push_back(Say(WorkingLine::Repeats, {Number(row.next), std::to_string(*d.RecurringFrom())}));
        break;
    case LastRow::Ends:
        notes.push_back(Say(WorkingLine::Ends));
        break;
    case LastRow::Cut:
        notes.push_back(Say(WorkingLine::Cut, {std::to_string(d.Rows())}));
        break;
    }
    return notes;
}

std::string WorkingSentences::RowsSkipped(std::uint64_t count) const
{
    return Say(WorkingLine::RowsSkipped, {std::to_string(count)});
}

std::string WorkingSentences::PeriodReason(std::uint64_t period, const mpz_class& rest) const
{
    const std::string n = Radix(working_.radices.to);
    // A power short enough to show is shown with its division by q′.
    constexpr std::size_t kShownPowerDigits = 40;
    // The power's length is estimated by logarithm before it is computed, so a huge period never
    // builds a huge number. Below the limit it has at most 40 digits, which Number shows in full.
    // For q′ = 7 in radix ten the period is 6, and (1000000 − 1) / 7 = 142857; the division is
    // exact because the period is the order of n modulo q′.
    if (static_cast<double>(period) * std::log10(working_.radices.to) < kShownPowerDigits) {
        const mpz_class power = Power(working_.radices.to, period);
        return Say(WorkingLine::PeriodByPower, {n, std::to_string(period), Number(power), Number((power - 1) / rest),
                                                Number(rest), Count(period)});
    }
    // The distinct primes of the period are what the check needs: the order is exactly the period
    // when n^period leaves 1 modulo q′ and n^(period/p) does not for each prime p dividing it.
    std::string primes;
    std::uint64_t left = period;
    // Comparing p with left / p avoids the overflow p × p could cause. Each prime found is divided
    // out, so no composite p can divide what is left. For a period of 60, 2 and 3 are taken out
    // and the remaining 5 is added after the loop.
    for (std::uint64_t p = 2; p <= left / p; ++p) {
        if (left % p != 0) continue;
        primes += (primes.empty() ? "" : ", ") + std::to_string(p);
        while (left % p == 0) left /= p;
    }
    if (left > 1) primes += (primes.empty() ? "" : ", ") + std::to_string(left);
    return Say(WorkingLine::PeriodByOrder, {n, std::to_string(period), Number(rest), primes, Count(period)});
}

WorkingPart WorkingSentences::Why() const
{
    const ExpansionLengths& l = *working_.lengths;
    const mpz_class& q = working_.division->Denominator();
    const std::string n = Radix(working_.radices.to);
    WorkingPart part{Say(WorkingLine::Why), {}};
    // If q′ equals q, the denominator shares no prime with the radix. Otherwise q is shown split:
    // 12 in radix ten is 4 × 3, with q′ = 3.
    if (l.rest == q)
        part.lines.push_back(Say(WorkingLine::NoRadixPrime, {Number(q), n}));
    else
        part.lines.push_back(Say(WorkingLine::Split, {Number(q), Number(q / l.rest), Number(l.rest), n}));
    // q′ as its primes, where that says more than q′ itself.
    if (l.restFactors && (l.restFactors->size() > 1 || (l.restFactors->size() == 1 && l.restFactors->front().exponent > 1))) {
        // For example, 21 gives 3 × 7 and 9 gives 3^2, while a lone 7 gets no line.
        std::string factors;
        for (const PrimePower& f : *l.restFactors)
            factors += (factors.empty() ? "" : std::string(kTimes)) + PowerText(Number(f.prime), f.exponent);
        part.lines.push_back(Say(WorkingLine::RestFactors, {factors}));
    }
    // The order comes first and the conversion's own count stands in for it; a periodFound of 0
    // means that neither is known.
    const std::optional<std::uint64_t> period =
        l.period ? l.period : l.periodFound > 0 ? std::optional<std::uint64_t>(l.periodFound) : std::nullopt;
    // This test must come first: when q′ is 1 the order is held as 0, which the next branches
    // would take for a cycle of no digits.
    if (l.rest == 1)
        part.lines.push_back(Say(WorkingLine::EndsBecause, {n}));
    else if (period && l.prePeriod == 0)
        part.lines.push_back(Say(WorkingLine::RecursAtOnce, {Number(l.rest), Count(*period)}));
    else if (period)
        part.lines.push_back(Say(WorkingLine::RecursBecause, {Number(l.rest), Count(l.prePeriod), Count(*period)}));
    else
        part.lines.push_back(Say(WorkingLine::Recurs, {Number(l.rest)}));
    // The digits before the cycle, prime by prime of the radix.
    std::size_t primesInQ = 0;
    // Each prime of the radix that divides q asks for ⌈v_p(q) / v_p(n)⌉ digits, rounded up in
    // integers. For q = 8 in radix 12 = 2² × 3, the prime 2 gives (3 + 2 − 1) / 2 = 2 digits, as
    // 1/8 is 0.16 there. Primes of the radix that are absent from q ask for none and are passed
    // over.
    for (const ExpansionLengths::RadixPrime& p : l.radixPrimes) {
        if (p.inQ == 0) continue;
        ++primesInQ;
        part.lines.push_back(Say(WorkingLine::PrePeriodPrime,
                                 {Number(q), std::to_string(p.prime), std::to_string(p.inQ), n, std::to_string(p.inRadix),
                                  Count((p.inQ + p.inRadix - 1) / p.inRadix)}));
    }
    // With exactly one such prime, its own line already gives the total, so the sum-up is said
    // only for none or for several.
    if (primesInQ == 0)
        part.lines.push_back(Say(WorkingLine::PrePeriodNone, {Number(q), n}));
    else if (primesInQ > 1)
        part.lines.push_back(Say(WorkingLine::PrePeriodTotal, {Count(l.prePeriod), n}));
    // With q′ = 1 there is no cycle, so nothing about a period may follow; PeriodReason also
    // relies on a nonzero period.
    if (l.rest == 1) return part;
    // The cases run from the most that can be said to the least: an order with its proof, then a
    // length only observed in the written digits, then nothing. Whether q′ was factored decides
    // how the missing proof is worded.
    if (l.period)
        part.lines.push_back(PeriodReason(*l.period, l.rest));
    else if (l.restFactors && l.periodFound > 0)  // q′ factored, a p − 1 not
        part.lines.push_back(Say(WorkingLine::OrderFound, {n, std::to_string(l.periodFound)}));
    else if (l.restFactors)
        part.lines.push_back(Say(WorkingLine::OrderUnknown, {n}));
    else if (l.periodFound > 0)
        part.lines.push_back(Say(WorkingLine::PeriodFound, {std::to_string(l.periodFound)}));
    else  // only the first digits were written, short of a period
        part.lines.push_back(Say(WorkingLine::PeriodUnknown));
    return part;
}

}  // namespace zunabi
