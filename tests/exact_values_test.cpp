// Exact values in and out, in both models: a value typed as P/Q, a value
// written as P/Q, any pair of radices, and the first N digits of a fraction,
// against exact rationals, round trips and the models.
#include "window_model/window_conversion.h"
#include "generator.h"
#include "reference/big_reference.h"
#include "reference/reference.h"
#include "test_support.h"
#include "any_size_support.h"
#include "conversion_support.h"

#include <optional>

namespace {

namespace ref = zunabi::reference;
using zunabi::BigRatio;
using zunabi::MessageId;
using zunabi::NumberText;
using zunabi::NumberValue;
using zunabi::ResultForm;
using zunabi::Writing;
using zunabi::testing_support::Generator;

const zunabi::DigitCap kCap{100'000, "--max-digits"};
// Short enough that the model checks every expansion it lets through at once.
const zunabi::DigitCap kShortCap{2'000, "--max-digits"};

mpq_class Lowest(const BigRatio& ratio)
{
    mpq_class value(ratio.numerator, ratio.denominator);
    value.canonicalize();
    return value;
}

zunabi::Expected<NumberValue> ReadWindowNumber(int radix, const NumberText& number, zunabi::NoticeSink& notices)
{
    zunabi::NumberRead read;
    return zunabi::ReadNumber(radix, number, read, notices);
}

mpq_class AsRational(const NumberValue& value)
{
    mpq_class fraction(value.fraction.numerator, value.fraction.denominator);
    return fraction + value.whole;
}

std::optional<MessageId> ErrorId(const zunabi::Conversion& conversion)
{
    return conversion.error ? std::optional(conversion.error->id) : std::nullopt;
}

// P/Q read in both models: each part stops at its first unusable character
// with the reader's notice, an empty P is 0, Q = 0 is an error of its own;
// the window's model keeps its 32-bit limits and takes no sign.
struct RatioCase {
    const char* name;
    int radix;
    std::string p;
    std::string q;
    std::vector<std::string> notices;
    std::optional<mpq_class> window;  // the value read, or none for the error below
    std::optional<MessageId> windowError;
    std::optional<mpq_class> big;
    std::optional<MessageId> bigError;
};

void PrintTo(const RatioCase& row, std::ostream* os) { *os << row.name; }

class RatioRead : public testing::TestWithParam<RatioCase> {};

TEST_P(RatioRead, BothModels)
{
    const RatioCase& row = GetParam();
    const NumberText text = zunabi::RatioText{row.p, row.q};

    RecordingNotices windowNotices;
    const zunabi::Expected<NumberValue> window = ReadWindowNumber(row.radix, text, windowNotices);
    if (row.window) {
        ASSERT_TRUE(window) << MessageText(window.Error());
        EXPECT_EQ(AsRational(*window), *row.window);
        // Split as the fields keep a number: a whole part and a reduced fraction below 1.
        EXPECT_LT(window->fraction.numerator, window->fraction.denominator);
        EXPECT_EQ(ref::Gcd(window->fraction.numerator, window->fraction.denominator), 1);
    } else {
        ASSERT_FALSE(window);
        EXPECT_EQ(window.Error().id, row.windowError);
    }

    RecordingNotices bigNotices;
    const zunabi::Expected<BigRatio> big = ReadBigQuotient(row.radix, row.p, row.q, bigNotices);
    if (row.big) {
        ASSERT_TRUE(big) << MessageText(big.Error());
        EXPECT_EQ(Lowest(*big), *row.big);
    } else {
        ASSERT_FALSE(big);
        EXPECT_EQ(big.Error().id, row.bigError);
    }
    EXPECT_EQ(bigNotices.shown, row.notices);
    EXPECT_EQ(windowNotices.shown, row.notices);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RatioRead,
    testing::Values(
        RatioCase{"seventh", 10, "1", "7", {}, mpq_class(1, 7), {}, mpq_class(1, 7), {}},
        RatioCase{"reduced_and_split", 10, "86419539", "700", {}, mpq_class(86419539, 700), {},
                  mpq_class(86419539, 700), {}},
        RatioCase{"common_factors", 16, "FF", "33", {}, mpq_class(5), {}, mpq_class(5), {}},
        RatioCase{"empty_p_is_zero", 10, "", "5", {}, mpq_class(0), {}, mpq_class(0), {}},
        RatioCase{"notice_in_p", 10, "12x3", "5", {"x は使えません"}, mpq_class(12, 5), {}, mpq_class(12, 5), {}},
        RatioCase{"notice_in_q", 10, "1", "4.5", {". は使えません"}, mpq_class(1, 4), {}, mpq_class(1, 4), {}},
        RatioCase{"notices_in_both", 2, "102", "1z1", {"2 は使えません", "z は使えません"}, mpq_class(2), {},
                  mpq_class(2), {}},
        RatioCase{"zero_denominator", 10, "1", "0", {}, {}, MessageId::ZeroDenominator, {}, MessageId::ZeroDenominator},
        RatioCase{"empty_denominator", 10, "3", "", {}, {}, MessageId::ZeroDenominator, {}, MessageId::ZeroDenominator},
        RatioCase{"denominator_stops_at_once", 10, "3", "x", {"x は使えません"}, {}, MessageId::ZeroDenominator, {},
                  MessageId::ZeroDenominator},
        RatioCase{"largest_p_and_q", 10, "2147483646", "2147483645", {}, mpq_class(2147483646, 2147483645), {},
                  mpq_class(2147483646, 2147483645), {}},
        RatioCase{"p_past_32_bits", 10, "2147483647", "2", {}, {}, MessageId::IntOverflow,
                  mpq_class(2147483647, 2), {}},
        RatioCase{"q_past_32_bits", 16, "1", "7FFFFFFF", {}, {}, MessageId::IntOverflow, mpq_class(1, 2147483647), {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A sign and lower case are the any-size mode's alone.
TEST(RatioRead, SignAndCaseInTheAnySizeMode)
{
    RecordingNotices notices;
    EXPECT_EQ(Lowest(ValueOf(ReadBigQuotient(16, "-ff", "3", notices))), mpq_class(-85));
    EXPECT_EQ(Lowest(ValueOf(ReadBigQuotient(10, "-", "4", notices))), mpq_class(0));
    EXPECT_EQ(notices.shown, std::vector<std::string>{});
    // Q takes no sign: its "-" stops it before a digit.
    EXPECT_ERROR_MSG(ReadBigQuotient(10, "1", "-4", notices), "分母が 0 です");
    EXPECT_EQ(notices.shown, std::vector<std::string>{"- は使えません"});

    RecordingNotices windowNotices;
    EXPECT_EQ(AsRational(ValueOf(ReadWindowNumber(16, zunabi::RatioText{"-ff", "3"}, windowNotices))), mpq_class(0));
    EXPECT_EQ(windowNotices.shown, std::vector<std::string>{"- は使えません"});
}

// A value written as P/Q in lowest terms reads back as itself, in every
// radix and both models, and a negative one carries its sign.
TEST(RatioWritten, ReadsBackInLowestTerms)
{
    Generator gen(21);
    for (int k = 0; k < 3000; ++k) {
        const int from = gen.Radix(), to = gen.Radix();
        const std::string whole = gen.Digits(from, gen.Below(7));
        const std::string fraction = gen.FractionText(from);
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to) + ": " + whole + "." + fraction);

        RecordingNotices notices;
        const zunabi::Conversion big =
            ConvertBigNumber({from, to}, zunabi::PointText{whole, fraction}, kCap, notices, {ResultForm::Ratio});
        ASSERT_TRUE(big.written.ratio);
        const std::string& text = *big.written.ratio;
        const std::size_t mark = text.find('/');
        ASSERT_NE(mark, std::string::npos);
        const BigRatio back = ValueOf(ReadBigQuotient(to, text.substr(0, mark), text.substr(mark + 1), notices));
        EXPECT_EQ(mpq_class(back.numerator, back.denominator), Rational(*big.value)) << text << ": not in lowest terms";
        EXPECT_EQ(gcd(back.numerator, back.denominator), 1) << text;
        EXPECT_TRUE(notices.shown.empty());

        const zunabi::Conversion window =
            ConvertNumber({from, to}, zunabi::PointText{whole, fraction}, notices, {ResultForm::Ratio});
        if (!window.value) continue;  // past the window's 32 bits
        EXPECT_EQ(window.written.ratio, text) << "the models write the same value otherwise";
    }

    RecordingNotices notices;
    EXPECT_EQ(ConvertBigNumber({10, 2}, zunabi::PointText{"-6", "4"}, kCap, notices, {ResultForm::Ratio}).written.ratio,
              "-100000/101");  // -32/5
    EXPECT_EQ(ConvertBigNumber({12, 10}, zunabi::PointText{"0", "'7AB"}, kCap, notices, {ResultForm::Ratio}).written.ratio,
              "1139/1727");
    EXPECT_EQ(ConvertNumber({10, 10}, zunabi::PointText{"0", ""}, notices, {ResultForm::Ratio}).written.ratio, "0/1");
}

// Any pair of radices: read in m, written in n exactly, read back in n; the
// written number is the model's expansion, and both models agree where the
// window's reaches.
TEST(AnyPair, RoundTripsBetweenEveryPairOfAFewRadices)
{
    const int radices[] = {2, 3, 5, 7, 10, 12, 16, 36};
    Generator gen(22);
    for (int from : radices) {
        for (int to : radices) {
            for (int k = 0; k < 40; ++k) {
                const std::string whole = gen.Digits(from, gen.Below(6));
                const std::string fraction = gen.FractionText(from);
                SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to) + ": " + whole + "." + fraction);
                RecordingNotices notices;
                const zunabi::Conversion there =
                    ConvertBigNumber({from, to}, zunabi::PointText{whole, fraction}, kShortCap, notices);
                // A period past the cap: nothing to compare.
                if (ErrorId(there) == MessageId::DigitLimit) continue;
                ASSERT_TRUE(there.Complete());
                const mpq_class value = Rational(*there.value);
                const std::string written = FractionText(*there.written.fraction);
                EXPECT_EQ(ref::BigNumberProblem(to, value, *there.written.whole, written), "");
                const zunabi::Conversion back = ConvertBigNumber(
                    {to, from}, zunabi::PointText{*there.written.whole, written == "0" ? "" : written}, kCap, notices);
                EXPECT_EQ(Rational(*back.value), value);
                EXPECT_TRUE(notices.shown.empty());

                const zunabi::Conversion window = ConvertNumber({from, to}, zunabi::PointText{whole, fraction}, notices);
                if (!window.Complete()) continue;  // past the window's limits
                EXPECT_EQ(Rational(*window.value), value);
                // A fraction worth 1 stays in the window's fraction field as the top digit recurring.
                const NumberValue read = ValueOf(ReadWindowNumber(from, zunabi::PointText{whole, fraction}, notices));
                if (read.fraction.numerator == read.fraction.denominator) continue;
                EXPECT_EQ(window.written.whole, there.written.whole);
                EXPECT_EQ(FractionText(*window.written.fraction), written);
            }
        }
    }
}

// The first N digits, for N around the pre-period and the period and past
// the end: the exact expansion unrolled (by the window's writer and the
// any-size writer from the period), and the digits worked out at once
// (floor(r n^N / q)), agree; "…" exactly when the expansion goes on.
struct DigitsCase {
    const char* name;
    int radix;
    std::int32_t numerator;
    std::int32_t denominator;
    std::size_t prePeriod;
    std::size_t period;  // 0 for an expansion that ends
};

void PrintTo(const DigitsCase& row, std::ostream* os) { *os << row.name; }

class FirstDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(FirstDigits, AroundThePrePeriodAndThePeriod)
{
    const DigitsCase& row = GetParam();
    const zunabi::WrittenFraction exact = ValueOf(zunabi::FractionToBaseStr(row.radix, row.numerator, row.denominator));
    ASSERT_EQ(exact.nonRecurring.size(), row.prePeriod);
    ASSERT_EQ(exact.recurring.size(), row.period);
    const std::size_t length = row.prePeriod + row.period;
    const BigRatio value{row.numerator, row.denominator};
    for (std::size_t n : {std::size_t{1}, row.prePeriod, row.prePeriod + 1, length - 1, length, length + 1, 3 * length}) {
        if (n == 0) continue;
        SCOPED_TRACE("N = " + std::to_string(n));
        // The unrolled digits, built here from the exact text.
        std::string unrolled = exact.nonRecurring;
        while (row.period != 0 && unrolled.size() < n) unrolled += exact.recurring;
        const bool goesOn = row.period != 0 || n < length;
        const std::string expected = goesOn ? unrolled.substr(0, n) + "…" : exact.nonRecurring;

        EXPECT_EQ(FractionText(zunabi::FirstDigits(exact, n)), expected);
        const BigWritten big = WriteBigDigits(row.radix, value, n);
        ASSERT_TRUE(big.fraction);
        EXPECT_EQ(FractionText(*big.fraction), expected);
        EXPECT_EQ(big.fraction->cut, goesOn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Expansions, FirstDigits,
    testing::Values(DigitsCase{"ends", 10, 3, 8, 3, 0}, DigitsCase{"ends_in_one_digit", 2, 1, 2, 1, 0},
                    DigitsCase{"recurs_from_the_first_digit", 10, 1, 7, 0, 6},
                    DigitsCase{"recurs_after_a_pre_period", 10, 339, 700, 2, 6},
                    DigitsCase{"binary_after_a_pre_period", 2, 1, 12, 2, 2},
                    DigitsCase{"long_period", 10, 1, 65447, 0, 65446},
                    DigitsCase{"radix_36_ends", 36, 5, 72, 2, 0}, DigitsCase{"radix_36_recurs", 36, 1, 35, 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// A count past memory: a fraction that ends is written exactly at once, in
// both models; one that recurs fails at once rather than after growing.
TEST(FirstDigits, TheLargestCount)
{
    const std::uint64_t most = 9'223'372'036'854'775'807;
    const zunabi::WrittenFraction quarter = ValueOf(zunabi::FractionToBaseStr(10, 1, 4));
    EXPECT_EQ(zunabi::FirstDigits(quarter, most), quarter);
    EXPECT_THROW(zunabi::FirstDigits(ValueOf(zunabi::FractionToBaseStr(10, 1, 3)), most), std::bad_alloc);

    // 0.4'9 is read with a 9 left in its denominator, and still ends.
    RecordingNotices notices;
    const BigRatio half = ReadBigRatio(10, "0", "4'9", notices);
    EXPECT_EQ(FractionText(*WriteBigDigits(10, half, most).fraction), "5");
    EXPECT_EQ(FractionText(*WriteBigDigits(2, {1, 1024}, most).fraction), "0000000001");
    EXPECT_THROW(WriteBigDigits(10, {1, 3}, most), std::bad_alloc);
}

// The forms through the commands: the window's errors stay its own, the
// any-size mode's cut needs no cap, and a sign stays in front.
TEST(FirstDigits, ThroughTheCommands)
{
    RecordingNotices notices;
    const Writing ten{ResultForm::FirstDigits, 10};
    const zunabi::Conversion binary = ConvertBigNumber({10, 2}, zunabi::PointText{"0", "1"}, {5, "--max-digits"}, notices, ten);
    EXPECT_EQ(binary.written.whole, "0");
    EXPECT_EQ(FractionText(*binary.written.fraction), "0001100110…");
    const zunabi::Conversion negative = ConvertBigNumber({10, 10}, zunabi::PointText{"-2", "'3"}, kCap, notices, ten);
    EXPECT_EQ(negative.written.whole, "-2");
    EXPECT_EQ(FractionText(*negative.written.fraction), "3333333333…");

    const zunabi::Conversion range = ConvertNumber({10, 16}, zunabi::PointText{"3", "12341"}, notices, ten);
    EXPECT_EQ(range.written.whole, "3");
    EXPECT_EQ(ErrorId(range), MessageId::RangeError);
    const zunabi::Conversion seventh = ConvertNumber({10, 4}, zunabi::RatioText{"1", "7"}, notices, {ResultForm::FirstDigits, 4});
    EXPECT_EQ(seventh.written.whole, "0");
    EXPECT_EQ(FractionText(*seventh.written.fraction), "0210…");
    EXPECT_TRUE(notices.shown.empty());
}

}  // namespace
