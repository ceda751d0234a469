// The working of a conversion, checked against the conversion itself and
// against number theory rather than restated: the rows' digits are the
// written fraction, the cycle closes where the lengths say, the lengths are
// the model's, and the reading's numbers give the value read.
#include "notation/alphabet.h"
#include "window_model/window_conversion.h"
#include "notation/number_text.h"
#include "generator.h"
#include "reference/big_reference.h"
#include "test_support.h"
#include "any_size/any_size_conversion.h"
#include "working/factoring.h"
#include "working/working.h"
#include "working/working_sentences.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

using namespace zunabi;
namespace ref = zunabi::reference;

constexpr std::uint64_t kCap = 3000;

struct Explained {
    WrittenNumber written;
    BigRatio value;
    std::optional<Working> working;
};

Explained ExplainBig(int from, int to, std::string_view number, const Writing& writing = {},
                     std::uint64_t cap = kCap)
{
    const Conversion conversion = Convert(AnySizeMode(DigitCap{cap, "cap"}), {from, to}, number, writing);
    Explained explained{conversion.written, {}, std::nullopt};
    if (!conversion.value) return explained;
    explained.value = ToBigRatio(*conversion.value);
    explained.working = ExplainConversion(conversion);
    return explained;
}

Explained ExplainWindow(int from, int to, std::string_view number)
{
    const Conversion conversion = Convert(WindowMode(), {from, to}, number);
    Explained explained{conversion.written, {}, std::nullopt};
    if (!conversion.value) return explained;
    explained.value = ToBigRatio(*conversion.value);
    explained.working = ExplainConversion(conversion);
    return explained;
}

// Every property of one working that the conversion and number theory fix.
void CheckWorking(const Explained& e)
{
    ASSERT_TRUE(e.working);
    const Working& w = *e.working;
    const WrittenFraction& fraction = *e.written.fraction;

    // The whole part: each step dividend = quotient × n + digit, the first
    // from the whole part, the last to 0; the digits read from the last
    // remainder to the first are the whole part written.
    std::string wholeDigits;
    for (const auto* steps : {&w.whole.first, &w.whole.last})
        for (const WholeStep& step : *steps) {
            EXPECT_EQ(step.dividend, step.quotient * w.radices.to + DigitValue(w.radices.to, step.digit));
            wholeDigits.insert(wholeDigits.begin(), step.digit);
        }
    EXPECT_EQ(w.whole.first.front().dividend, w.whole.value);
    EXPECT_EQ((w.whole.last.empty() ? w.whole.first : w.whole.last).back().quotient, 0);
    const std::string written = *e.written.whole;
    const std::string magnitude = written.starts_with('-') ? written.substr(1) : written;
    if (w.whole.last.empty()) {
        EXPECT_EQ(wholeDigits, magnitude);
    } else {
        EXPECT_EQ(w.whole.steps, magnitude.size());
        EXPECT_EQ(wholeDigits, magnitude.substr(0, kWholeStepsShown) + magnitude.substr(magnitude.size() - kWholeStepsShown));
    }

    // The reading: numerator / denominator is what was read, gcd divides
    // both and leaves them coprime.
    const FractionReading& r = w.reading;
    ASSERT_NE(r.denominator, 0);
    EXPECT_EQ(r.numerator % r.gcd, 0);
    EXPECT_EQ(r.denominator % r.gcd, 0);
    EXPECT_EQ(gcd(r.reducedNumerator, r.reducedDenominator), 1);
    mpq_class read(r.numerator, r.denominator);
    read.canonicalize();
    EXPECT_EQ(read.get_num(), r.reducedNumerator);
    EXPECT_EQ(read.get_den(), r.reducedDenominator);

    // The value said first is the value converted, in lowest terms.
    mpq_class exact(abs(e.value.numerator), e.value.denominator);
    exact.canonicalize();
    EXPECT_EQ(w.valueNumerator, exact.get_num());
    EXPECT_EQ(w.valueDenominator, exact.get_den());
    // The whole part typed in another radix than ten, by Horner's rule:
    // each step's value is the one before it times m plus the digit, the
    // first from 0, the last the whole part's value.
    if (w.wholeTyped) {
        const WholeReading& typed = *w.wholeTyped;
        EXPECT_EQ(typed.first.front().before, 0);
        for (const auto* steps : {&typed.first, &typed.last})
            for (const ReadingStep& step : *steps)
                EXPECT_EQ(step.value, step.before * typed.radix + DigitValue(typed.radix, step.digit));
        EXPECT_EQ((typed.last.empty() ? typed.first : typed.last).back().value,
                  mpz_class(typed.digits, typed.radix));
    }

    const std::string text = FractionText(fraction);
    if (text == "0") {
        EXPECT_EQ(w.worth, FractionWorth::Zero);
        EXPECT_FALSE(w.division);
        return;
    }
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), mpz_class(abs(e.value.numerator)).get_mpz_t(), e.value.denominator.get_mpz_t());
    if (w.worth == FractionWorth::One) {
        // The window's fraction worth 1: the whole part written is one less
        // than the value's, and there is nothing to divide.
        EXPECT_EQ(w.whole.value + 1, floor);
        EXPECT_EQ(e.value.numerator % e.value.denominator, 0);
        EXPECT_FALSE(w.division);
        EXPECT_FALSE(w.lengths);
        return;
    }
    EXPECT_EQ(w.worth, FractionWorth::BelowOne);
    EXPECT_EQ(w.whole.value, floor);
    // The long division: its digits are the written fraction's.
    ASSERT_TRUE(w.division);
    const LongDivision& d = *w.division;
    const std::vector<DivisionRow> rows = d.RowsFrom(1, d.Rows());
    ASSERT_EQ(rows.size(), fraction.nonRecurring.size() + fraction.recurring.size());
    mpq_class value(e.value.numerator, e.value.denominator);
    value.canonicalize();
    const mpz_class q = value.get_den();
    std::string digits;
    for (const DivisionRow& row : rows) {
        digits += row.digit;
        const int digit = DigitValue(w.radices.to, row.digit);
        ASSERT_GE(digit, 0);
        EXPECT_EQ(row.times, row.remainder * w.radices.to);
        EXPECT_EQ(row.next, row.times - digit * q);
        EXPECT_TRUE(row.next >= 0 && row.next < q);
    }
    EXPECT_EQ(digits, fraction.nonRecurring + fraction.recurring);

    // The lengths: the model's, and the cycle closing where they say.
    ASSERT_TRUE(w.lengths);
    const ExpansionLengths& lengths = *w.lengths;
    const std::optional<ref::ExpansionParts> model = ref::ExpansionPartLengths(w.radices.to, value, rows.size());
    ASSERT_TRUE(model);
    EXPECT_EQ(lengths.prePeriod, model->prePeriod);
    ASSERT_TRUE(lengths.period);
    EXPECT_EQ(*lengths.period, model->period);
    EXPECT_EQ(lengths.rest == 1, fraction.recurring.empty());
    if (fraction.recurring.empty()) {
        EXPECT_FALSE(d.RecurringFrom());
        EXPECT_EQ(d.Last(), LastRow::Ends);
        EXPECT_EQ(rows.back().next, 0);
    } else {
        ASSERT_TRUE(d.RecurringFrom());
        EXPECT_EQ(d.Last(), LastRow::ClosesCycle);
        EXPECT_EQ(*d.RecurringFrom(), lengths.prePeriod + 1);
        EXPECT_EQ(rows[lengths.prePeriod].remainder, rows[lengths.prePeriod + *lengths.period - 1].next);
    }
    // Any row at once is the row reached by going through them all.
    const std::uint64_t middle = 1 + d.Rows() / 2;
    const std::vector<DivisionRow> jumped = d.RowsFrom(middle, 2);
    ASSERT_FALSE(jumped.empty());
    EXPECT_EQ(jumped.front().remainder, rows[middle - 1].remainder);
    EXPECT_EQ(jumped.front().digit, rows[middle - 1].digit);
}

struct WorkingCase {
    const char* name;
    int from;
    int to;
    const char* number;
};

void PrintTo(const WorkingCase& row, std::ostream* os) { *os << row.name; }

class WorkingExamples : public testing::TestWithParam<WorkingCase> {};

TEST_P(WorkingExamples, AnySizeAndWindowAgreeWithTheConversion)
{
    const WorkingCase& row = GetParam();
    {
        SCOPED_TRACE("any size");
        CheckWorking(ExplainBig(row.from, row.to, row.number));
    }
    const Explained window = ExplainWindow(row.from, row.to, row.number);
    if (window.written.Complete()) {
        SCOPED_TRACE("window");
        CheckWorking(window);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkingExamples,
    testing::Values(WorkingCase{"ends", 10, 2, "12.375"},
                    WorkingCase{"recurs_from_the_first_digit", 10, 4, "1/7"},
                    WorkingCase{"recurs_after_a_pre_period", 10, 10, "0.58'3"},
                    WorkingCase{"start_up_number_to_hex", 10, 16, "123456.48'428571"},
                    WorkingCase{"ends_in_radix_3", 10, 3, "1/3"},
                    WorkingCase{"recurs_in_binary", 3, 2, "0.1"},
                    WorkingCase{"radix_36_pre_period_and_period", 10, 36, "1/224"},
                    WorkingCase{"zero_fraction", 16, 10, "FF"},
                    WorkingCase{"negative", 10, 2, "-5.3"},
                    WorkingCase{"p_over_q_reduced", 10, 7, "150/35"},
                    WorkingCase{"long_whole_part", 10, 16, "123456789012345678901234567890123456789.5"},
                    WorkingCase{"full_width_typed", 10, 2, "\uFF10\uFF0E\uFF11\u2019\uFF16"},
                    WorkingCase{"hex_whole_part_read_digit_by_digit", 16, 2, "FF.8"},
                    WorkingCase{"long_hex_whole_part_read_by_its_ends", 16, 10, "123456789abcdef0123456.8"}),
    [](const auto& row) { return std::string(row.param.name); });

// Generated numbers in every radix pair, in both modes.
TEST(WorkingProperties, EveryRadixPairBothModes)
{
    testing_support::Generator gen(23);
    int bigChecked = 0, windowChecked = 0;
    for (int k = 0; k < 1000; ++k) {
        const int from = gen.Radix(), to = gen.Radix();
        const std::string number = gen.Digits(from, gen.Below(6)) + "." + gen.FractionText(from);
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to) + ": " + number);
        const Explained big = ExplainBig(from, to, number);
        if (big.written.Complete()) {
            CheckWorking(big);
            ++bigChecked;
        }
        const Explained window = ExplainWindow(from, to, number);
        if (window.written.Complete() && window.working) {
            CheckWorking(window);
            ++windowChecked;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(bigChecked, 300);
    EXPECT_GT(windowChecked, 150);
}

// 65,446 rows, the longest expansion the window writes: the last one is
// reached at once, closes the cycle, and is the last digit written.
TEST(WorkingLongDivision, LastRowOfTheLongestWindowExpansion)
{
    const Explained e = ExplainWindow(10, 10, "1/65447");
    ASSERT_TRUE(e.working && e.working->division);
    const LongDivision& d = *e.working->division;
    EXPECT_EQ(d.Rows(), 65'446u);
    EXPECT_EQ(d.RecurringFrom(), 1u);
    const std::vector<DivisionRow> last = d.RowsFrom(65'446, 10);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].row, 65'446u);
    EXPECT_EQ(last[0].next, 1);  // the first row's remainder again
    EXPECT_EQ(last[0].digit, e.written.fraction->recurring.back());
    EXPECT_EQ(e.working->lengths->period, 65'446u);
    EXPECT_TRUE(d.RowsFrom(65'447, 1).empty());
}

// The first digits of a long expansion: rows as far as written, the cycle
// marked only when they reach it.
// With the first digits only, the cycle's start is marked once the rows
// reach it, and the last row closes the cycle only after a whole number of
// periods: elsewhere it is where the digits asked for stop.
struct FirstDigitsCase {
    const char* name;
    int to;
    const char* number;
    std::uint64_t digits;
    std::optional<std::uint64_t> recurringFrom;
    LastRow last;
};

void PrintTo(const FirstDigitsCase& row, std::ostream* os) { *os << row.name; }

class WorkingFirstDigits : public testing::TestWithParam<FirstDigitsCase> {};

TEST_P(WorkingFirstDigits, MarkTheCycleWhereTheRowsReachIt)
{
    const FirstDigitsCase& row = GetParam();
    const Explained e = ExplainBig(10, row.to, row.number, Writing{ResultForm::FirstDigits, row.digits});
    ASSERT_TRUE(e.working && e.working->division);
    const LongDivision& d = *e.working->division;
    ASSERT_EQ(d.Rows(), row.digits);
    EXPECT_EQ(d.RecurringFrom(), row.recurringFrom);
    EXPECT_EQ(d.Last(), row.last);
    std::string digits;
    const std::vector<DivisionRow> rows = d.RowsFrom(1, d.Rows());
    for (const DivisionRow& r : rows) digits += r.digit;
    EXPECT_EQ(digits, e.written.fraction->nonRecurring);
    // Where the cycle closes, the next remainder is the cycle start's.
    if (row.last == LastRow::ClosesCycle) {
        EXPECT_EQ(rows.back().next, rows[*row.recurringFrom - 1].remainder);
    }
    // The last row's note says what the last row is.
    const std::vector<std::string> notes = WorkingSentences(*e.working, Language::English).RowNotes(rows.back());
    ASSERT_FALSE(notes.empty());
    const std::string cut = "only the first " + std::to_string(row.digits) + " digits are written";
    EXPECT_EQ(notes.back() == cut, row.last == LastRow::Cut) << notes.back();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WorkingFirstDigits,
    testing::Values(FirstDigitsCase{"short_of_one_period", 10, "1/7", 4, 1, LastRow::Cut},
                    FirstDigitsCase{"one_period_and_a_half", 3, "1/7", 9, 1, LastRow::Cut},
                    FirstDigitsCase{"two_whole_periods", 10, "1/7", 12, 1, LastRow::ClosesCycle},
                    FirstDigitsCase{"within_the_pre_period", 10, "1/14", 1, std::nullopt, LastRow::Cut},
                    FirstDigitsCase{"just_past_the_pre_period", 10, "1/14", 2, 2, LastRow::Cut},
                    FirstDigitsCase{"pre_period_and_one_period", 10, "1/14", 7, 2, LastRow::ClosesCycle}),
    [](const auto& row) { return std::string(row.param.name); });

// A fraction worth exactly 1, which the window writes as its largest digit
// recurring, is no long division: it is the carry the window does not
// make, and the whole part explained is the one written.
TEST(WorkingWindow, FractionWorthOneIsTheCarryNotMade)
{
    const struct {
        int from, to;
        const char* number;
        const char* whole;
        const char* fraction;
    } cases[] = {{10, 16, "0.'9", "0", "'F"}, {16, 2, "7.F'F", "111", "'1"}, {10, 10, "1.'9", "1", "'9"},
                 {10, 10, "2147483646.'9", "2147483646", "'9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const Explained e = ExplainWindow(c.from, c.to, c.number);
        ASSERT_TRUE(e.working);
        EXPECT_EQ(*e.written.whole, c.whole);
        EXPECT_EQ(FractionText(*e.written.fraction), c.fraction);
        EXPECT_EQ(e.working->worth, FractionWorth::One);
        CheckWorking(e);
        const std::string said = WorkingSentences(*e.working, Language::English).Undivided();
        EXPECT_NE(said.find(std::string(1, c.fraction[1]) + ", recurring"), std::string::npos) << said;
    }
}

TEST(Factoring, QuickFactorsMultiplyBackAndArePrime)
{
    mpz_class mersenne127, smallPrimesOnly;
    mpz_ui_pow_ui(mersenne127.get_mpz_t(), 2, 127);
    --mersenne127;
    // Far past the size that is tried, but trial division leaves nothing.
    mpz_class largestTrialPrime;
    mpz_ui_pow_ui(smallPrimesOnly.get_mpz_t(), 3, 1000);
    mpz_ui_pow_ui(largestTrialPrime.get_mpz_t(), 16381, 100);
    smallPrimesOnly *= largestTrialPrime;
    const mpz_class values[] = {1, 2, 65447, 65446, 1000007, mpz_class("18446744073709551617"),
                                mpz_class("999999999999999999999999999999"), mpz_class(3) * 3 * 3 * 7 * 7 * 1000003,
                                mersenne127, smallPrimesOnly};
    for (const mpz_class& value : values) {
        SCOPED_TRACE(value.get_str());
        const std::optional<std::vector<PrimePower>> factors = FactorQuickly(value);
        ASSERT_TRUE(factors);
        mpz_class product = 1, power;
        for (const PrimePower& f : *factors) {
            EXPECT_NE(mpz_probab_prime_p(f.prime.get_mpz_t(), 30), 0);
            mpz_pow_ui(power.get_mpz_t(), f.prime.get_mpz_t(), f.exponent);
            product *= power;
        }
        EXPECT_EQ(product, value);
    }
}

// Beyond the effort, said rather than waited for: a rest with no small
// factor that rho does not split in its steps, and rests too long to try at
// all, even a prime (testing it would cost more than the conversion).
TEST(Factoring, BeyondTheEffortIsLeftUnfactored)
{
    mpz_class mersenne521, repunitRest;
    mpz_ui_pow_ui(mersenne521.get_mpz_t(), 2, 521);
    --mersenne521;
    mpz_ui_pow_ui(repunitRest.get_mpz_t(), 10, 2000);
    --repunitRest;
    const struct {
        const char* name;
        mpz_class value;
    } cases[] = {
        {"two_primes_of_30_digits", mpz_class("100000000000000000000000000319") * mpz_class("100000000000000000000000000379")},
        {"prime_of_521_bits", mersenne521},
        {"ten_to_the_2000_minus_1", repunitRest},
    };
    for (const auto& c : cases) EXPECT_FALSE(FactorQuickly(c.value)) << c.name;
}

TEST(Factoring, OrderIsTheLeastPowerThatIsOne)
{
    for (int radix : {2, 3, 10, 16, 36})
        for (unsigned long modulus = 2; modulus < 400; ++modulus) {
            if (std::gcd(static_cast<unsigned long>(radix), modulus) != 1) continue;
            unsigned long order = 1, power = static_cast<unsigned long>(radix) % modulus;
            while (power != 1 % modulus) {
                power = power * static_cast<unsigned long>(radix) % modulus;
                ++order;
            }
            const std::optional<mpz_class> found =
                MultiplicativeOrder(radix, mpz_class(modulus), *FactorQuickly(mpz_class(modulus)));
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, order) << radix << " mod " << modulus;
        }
}

TEST(WorkingLongDivision, ReadableRowsAtTheStartTheCycleAndTheEnd)
{
    struct Case {
        const char* name;
        const char* number;
        int to;
        std::vector<RowSpan> spans;
        std::uint64_t around = 0;
    };
    const Case cases[] = {
        {"few_rows_all_shown", "1/7", 10, {{1, 6}}},
        {"long_cycle_from_the_first_row", "1/65447", 10, {{1, 6}, {65'441, 6}}},
        {"short_cycle_after_a_long_pre_period", "1/7516192768", 2, {{1, 6}, {28, 6}}},  // 2^30 × 7
        {"cycle_start_beside_the_end", "1/34902897112121344", 2, {{1, 6}, {48, 8}}},    // 2^50 × 31
        {"ends_after_forty_rows", "1/1099511627776", 2, {{1, 6}, {35, 6}}},              // 2^40
        // A row asked for: the rows around it too, joined to a neighbour they touch.
        {"around_a_middle_row", "1/65447", 10, {{1, 6}, {29'997, 6}, {65'441, 6}}, 30'000},
        {"around_a_row_beside_the_end", "1/65447", 10, {{1, 6}, {65'437, 10}}, 65'440},
        {"around_the_first_rows", "1/65447", 10, {{1, 6}, {65'441, 6}}, 2},
        {"around_a_row_past_the_end", "1/65447", 10, {{1, 6}, {65'441, 6}}, 65'447},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Explained e = ExplainBig(10, c.to, c.number, {}, 100'000);
        ASSERT_TRUE(e.working && e.working->division);
        const LongDivision& d = *e.working->division;
        const std::vector<RowSpan> spans = ReadableRows(d, 6, c.around);
        EXPECT_EQ(spans, c.spans);
        // In order, apart, and the start of the cycle and the last row among them.
        for (std::size_t k = 1; k < spans.size(); ++k) EXPECT_GT(spans[k].first, spans[k - 1].first + spans[k - 1].count);
        const auto shown = [&](std::uint64_t row) {
            for (const RowSpan& s : spans)
                if (row >= s.first && row < s.first + s.count) return true;
            return false;
        };
        EXPECT_TRUE(shown(d.Rows()));
        if (d.RecurringFrom()) {
            EXPECT_TRUE(shown(*d.RecurringFrom()));
        }
        if (c.around <= d.Rows()) {
            EXPECT_TRUE(shown(c.around == 0 ? 1 : c.around));
        }
    }
}

TEST(WorkingText, LongNumbersShortenedWithTheirLength)
{
    const ShownNumber small = ShowNumber(mpz_class(123456));
    EXPECT_EQ(small.text, "123456");
    EXPECT_FALSE(small.shortened);
    mpz_class big;
    mpz_ui_pow_ui(big.get_mpz_t(), 10, 99);
    const ShownNumber shown = ShowNumber(big * 7 + 3, 10);
    EXPECT_EQ(shown.text, "70000\u202600003");
    EXPECT_EQ(shown.digits, 100u);
    EXPECT_TRUE(shown.shortened);
}

// A long number's ends and length are found without writing it out: the
// same as its decimal text cut, at and around every power of ten, signed.
TEST(WorkingText, ShortenedNumbersAgreeWithTheirDecimalText)
{
    for (int exponent = 35; exponent <= 90; ++exponent) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
        for (const mpz_class& magnitude : {mpz_class(power - 1), power, mpz_class(power + 1), mpz_class(power * 7 + 12345),
                                           mpz_class(power * 10 - 98765)}) {
            for (const mpz_class& value : {magnitude, mpz_class(-magnitude)}) {
                const std::string text = value.get_str(10);
                const std::size_t sign = value < 0 ? 1 : 0;
                const ShownNumber shown = ShowNumber(value);
                SCOPED_TRACE(text);
                EXPECT_EQ(shown.digits, text.size() - sign);
                EXPECT_EQ(shown.shortened, text.size() > 40);
                EXPECT_EQ(shown.text, text.size() <= 40 ? text : text.substr(0, 20) + "\u2026" + text.substr(text.size() - 20));
            }
        }
    }
}

// The typed digits a reading names are shortened as numbers are: a long run
// by its ends and its length, a short one in full.
TEST(WorkingText, LongTypedDigitsShortenedInTheReading)
{
    const std::string recurring = "1" + std::string(58, '0') + "2";  // 60 digits
    const Explained e = ExplainBig(10, 10, "0.12'" + recurring);
    ASSERT_TRUE(e.working);
    const WorkingPart reading = WorkingSentences(*e.working, Language::English).Reading();
    const std::string shortened = "1" + std::string(19, '0') + "\u2026" + std::string(19, '0') + "2 (60 digits)";
    EXPECT_EQ(reading.heading, "Reading the fraction 12'" + shortened + " in radix 10:");
    ASSERT_EQ(reading.lines.size(), 2u);
    EXPECT_TRUE(reading.lines[0].starts_with("(121" + std::string(17, '0') + "\u2026" + std::string(19, '0') + "2 (62 digits) \u2212 12) / "))
        << reading.lines[0];
}

}  // namespace
