/*
 * Tests both directions between a fraction's digits and its value: the reader that turns digits
 * with a recurring mark into a reduced 32-bit fraction, and the writer that expands a fraction in
 * a radix and marks where it recurs. Tables pin single values, messages and limits, and loops then
 * send written text back through the reader. The greatest common divisor that brings fractions to
 * lowest terms is tested on its own. Reader tests collect notices in a fresh recorder each time,
 * as a bad character gives a notice while an overflow gives an error.
 */
#include "window_model/recurring_fraction.h"
#include "notation/alphabet.h"
#include "test_support.h"

#include <cstdint>
#include <ostream>
#include <random>

namespace zunabi {

// Lives in zunabi because GoogleTest looks for it in the namespace of the type it prints.
void PrintTo(const WrittenFraction& fraction, std::ostream* os)
{
    *os << '"' << fraction.nonRecurring << "' " << fraction.recurring << '"';
}

}  // namespace zunabi

namespace {

using zunabi::BaseStrToFraction;
using zunabi::FractionToBaseStr;
using zunabi::FractionValue;
using zunabi::Gcd;
using zunabi::WrittenFraction;

// The fraction field's text of what the writer wrote.
std::string WrittenText(std::int32_t radix, std::int32_t numerator, std::int32_t denominator)
{
    return zunabi::FractionText(ValueOf(FractionToBaseStr(radix, numerator, denominator)));
}

// The message opens with the mark itself, so the quote at the start is part of the expected text.
constexpr const char* kSecondMark = "' は循環節の直前にだけつけてください";

struct ReadCase {
    const char* name;
    std::int32_t radix;
    // A string and not a pointer, because some rows build their text by repetition, up to a
    // million characters.
    std::string text;
    // In lowest terms, as the comparison is by members: 1/2 passes for "5" and 5/10 would not.
    FractionValue value;
    std::vector<std::string> notices;
};

void PrintTo(const ReadCase& row, std::ostream* os) { *os << row.name; }

class BaseStrToFractionReads : public testing::TestWithParam<ReadCase> {};

// Both results count: a text with an unusable character still yields the value of the digits
// before it, along with a notice.
TEST_P(BaseStrToFractionReads, ReducedValueAndNotices)
{
    RecordingNotices notices;
    EXPECT_EQ(ValueOf(BaseStrToFraction(GetParam().radix, GetParam().text, notices)), GetParam().value);
    EXPECT_EQ(notices.shown, GetParam().notices);
}

// With a mark, the value is all digits minus those before the mark, over the difference of two
// powers. For 12'34 that is (1234 - 12) / (10^4 - 10^2) = 1222/9900 = 611/4950; the second mark
// only ends the reading. '9 is 9/9, so a fraction field can be worth a whole 1. A million marks
// must give one notice, since reading stops at the second.
INSTANTIATE_TEST_SUITE_P(
    Texts, BaseStrToFractionReads,
    testing::Values(
        ReadCase{"start_up_value", 10, "48'428571", {339, 700}, {}},
        ReadCase{"half", 10, "5", {1, 2}, {}},
        ReadCase{"third", 10, "'3", {1, 3}, {}},
        ReadCase{"sixth", 10, "1'6", {1, 6}, {}},
        ReadCase{"zero", 10, "0", {0, 1}, {}},
        ReadCase{"empty_is_zero", 10, "", {0, 1}, {}},
        ReadCase{"mark_alone", 10, "'", {0, 1}, {}},
        ReadCase{"mark_without_recurring_digits", 10, "1'", {1, 10}, {}},
        ReadCase{"trailing_zeros", 10, "500", {1, 2}, {}},
        ReadCase{"recurring_zero", 10, "5'0", {1, 2}, {}},
        ReadCase{"stops_at_letter", 10, "12x4", {3, 25}, {"x は使えません"}},
        ReadCase{"second_mark_stops", 10, "12'34'5", {611, 4950}, {kSecondMark}},
        ReadCase{"two_marks_alone", 10, "''", {0, 1}, {kSecondMark}},
        ReadCase{"lower_case_is_no_digit", 16, "8f", {1, 2}, {"f は使えません"}},
        ReadCase{"full_width_digit", 10, "２", {0, 1}, {"２ は使えません"}},
        ReadCase{"nine_recurring_digits", 10, "'123456789", {13717421, 111111111}, {}},
        ReadCase{"nine_digits", 10, "123456789", {123456789, 1000000000}, {}},
        ReadCase{"seven_hex_digits", 16, "FFFFFFF", {268435455, 268435456}, {}},
        ReadCase{"six_digits_radix_36", 36, "ZZZZZ'Y", {2116316159, 2116316160}, {}},
        ReadCase{"thirty_one_binary_digits", 2, std::string(30, '0') + "'1", {1, 1073741824}, {}},
        ReadCase{"hex_recurring", 16, "2'A", {1, 6}, {}},
        ReadCase{"worth_one_decimal", 10, "'9", {1, 1}, {}},
        ReadCase{"worth_one_mixed", 10, "9'9", {1, 1}, {}},
        ReadCase{"million_marks", 10, std::string(1'000'000, '\''), {0, 1}, {kSecondMark}}),
    [](const auto& row) { return std::string(row.param.name); });

// The number of digits decides and not their worth: ten decimal zeros overflow because 10^10 does
// not fit, though the value is 0. In radix 2, 31 digits without a mark need 2^31, one more than
// the largest signed value.
TEST(BaseStrToFraction, OverflowsWhenAPowerOfTheRadixLeaves32Bits)
{
    for (auto [radix, text] : std::vector<std::pair<int, std::string>>{
             {10, "1234567890"}, {10, "0000000000"}, {10, "1'123456789"}, {10, "12345'67890"},
             {16, "10000000"}, {16, "7'BFA2608C6F2D593"}, {2, std::string(31, '0')},
             {36, "000000"}, {10, std::string(1'000'000, '5')}}) {
        // The last text has a million digits, so the trace shows only its start.
        SCOPED_TRACE(text.substr(0, 20));
        RecordingNotices notices;
        EXPECT_ERROR_MSG(BaseStrToFraction(radix, text, notices), kOverflow);
        EXPECT_TRUE(notices.shown.empty());
    }
}

// The first pair is what 48'428571 gives before reduction. A zero on either side returns the other
// number, which is how 0/q becomes 0/1.
TEST(Gcd, Euclid)
{
    EXPECT_EQ(Gcd(48428523, 99999900), 142857);
    EXPECT_EQ(Gcd(0, 7), 7);
    EXPECT_EQ(Gcd(7, 0), 7);
    EXPECT_EQ(Gcd(1, 1), 1);
}

// The loop as the reduction is defined, against the faster one used.
TEST(Gcd, GivesWhatEuclidsLoopGives)
{
    auto euclid = [](std::int32_t a, std::int32_t b) {
        // The loop ends at a zero or negative b, so negative input has a defined result too: (6,
        // -1) gives 6 at once. It also means that the smallest integer is never divided by -1,
        // which would overflow.
        while (b > 0) {
            const std::int32_t r = a % b;
            a = b;
            b = r;
        }
        return a;
    };
    // Each value is paired with each, in both orders, so zero and negative numbers meet on either
    // side.
    const std::vector<std::int32_t> edges{0, 1, 2, 3, 6, 64, 65536, 99999900, 1'000'000'000, INT32_MAX,
                                          -1, -6, INT32_MIN};
    for (std::int32_t a : edges)
        for (std::int32_t b : edges) EXPECT_EQ(Gcd(a, b), euclid(a, b)) << a << ", " << b;
    std::mt19937 random(20261216);
    for (int k = 0; k < 100'000; ++k) {
        // Values with common powers of two and odd factors, as fractions
        // read from digits have.
        const auto common = static_cast<std::int32_t>(random() % 4096 + 1);
        // The random factor is kept below INT32_MAX / common, so the product cannot overflow. This
        // one may be 0; the second adds 1 and so is never 0.
        const auto a = static_cast<std::int32_t>(random() % (INT32_MAX / common)) * common;
        const auto b = static_cast<std::int32_t>(random() % (INT32_MAX / common) + 1) * common;
        ASSERT_EQ(Gcd(a, b), euclid(a, b)) << a << ", " << b;
    }
}

struct WriteCase {
    const char* name;
    std::int32_t radix;
    std::int32_t numerator;
    std::int32_t denominator;
    // The digits before the mark come first, then the recurring ones; an empty second part means
    // that the expansion ends.
    WrittenFraction written;
};

void PrintTo(const WriteCase& row, std::ostream* os) { *os << row.name; }

class FractionToBaseStrWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(FractionToBaseStrWrites, MarksRecurringPart)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(ValueOf(FractionToBaseStr(c.radix, c.numerator, c.denominator)), c.written);
}

// Long division shows where the mark goes. For 7/12 in radix 10 the remainders run 7, 10, 4, 4
// with digits 5, 8, 3, so recurrence starts at the 3. The value 1 has no whole part to go to and
// is written as the highest digit recurring: 9, F or Z. 1/65536 takes 16 decimal digits because
// its denominator is 2^16.
INSTANTIATE_TEST_SUITE_P(
    Values, FractionToBaseStrWrites,
    testing::Values(
        WriteCase{"start_up_value_hex", 16, 339, 700, {"7", "BFA2608C6F2D593"}},
        WriteCase{"start_up_value_binary", 2, 339, 700,
                  {"01", "111011111110100010011000001000110001101111001011010101100100"}},
        WriteCase{"start_up_value_radix_36", 36, 339, 700, {"H", "FMU18"}},
        WriteCase{"half_hex", 16, 1, 2, {"8", ""}},
        WriteCase{"third_hex", 16, 1, 3, {"", "5"}},
        WriteCase{"sixth_hex", 16, 1, 6, {"2", "A"}},
        WriteCase{"zero", 16, 0, 1, {"0", ""}},
        WriteCase{"seven_twelfths", 10, 7, 12, {"58", "3"}},
        WriteCase{"seventh_binary", 2, 1, 7, {"", "001"}},
        WriteCase{"largest_denominator", 10, 1, 65536, {"0000152587890625", ""}},
        WriteCase{"three_twenty_fifths_hex", 16, 3, 25, {"", "1EB85"}},
        WriteCase{"one_in_hex", 16, 1, 1, {"", "F"}},
        WriteCase{"one_in_binary", 2, 1, 1, {"", "1"}},
        WriteCase{"one_in_decimal", 10, 1, 1, {"", "9"}},
        WriteCase{"one_in_radix_36", 36, 1, 1, {"", "Z"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FractionToBaseStr, LongestExpansion)
{
    const std::string text = WrittenText(10, 1, 65447);
    // One mark and 65446 digits. A denominator q leaves at most q - 1 nonzero remainders, and this
    // one passes through them all before repeating.
    ASSERT_EQ(text.size(), 65447u);
    EXPECT_EQ(text.substr(0, 6), "'00001");
    RecordingNotices notices;
    EXPECT_ERROR_MSG(BaseStrToFraction(10, text, notices), kOverflow);
}

// The limit is on the denominator alone: 65537 is the first one too large, and zero and negative
// ones are refused with the same error.
TEST(FractionToBaseStr, RefusesDenominatorsOutsideTheTable)
{
    EXPECT_ERROR_MSG(FractionToBaseStr(10, 1, 65537), kRange);
    EXPECT_ERROR_MSG(FractionToBaseStr(10, 12341, 100000), kRange);
    EXPECT_ERROR_MSG(FractionToBaseStr(10, 123456789, 1000000000), kRange);
    EXPECT_ERROR_MSG(FractionToBaseStr(10, 0, 0), kRange);
    EXPECT_ERROR_MSG(FractionToBaseStr(10, 1, -3), kRange);
}

// Here the denominators are allowed but the rest is not: values above 1, a negative numerator and
// radix 1. Exactly 1 is accepted, since the reader can produce it from '9.
TEST(FractionToBaseStr, RefusesValuesNoReaderProduces)
{
    EXPECT_ERROR_MSG(FractionToBaseStr(10, 3, 2), kRange);
    EXPECT_ERROR_MSG(FractionToBaseStr(10, 70000, 65536), kRange);
    EXPECT_ERROR_MSG(FractionToBaseStr(10, -1, 3), kRange);
    EXPECT_ERROR_MSG(FractionToBaseStr(1, 1, 3), kRange);
}

// The writer's remainder table outlives a call: whatever a call met, a long
// expansion, a short one or one that ended in an error, the next call finds
// none of it.
TEST(FractionToBaseStr, EachCallStartsFromAClearTable)
{
    // 1/65447 in radix 10 visits every remainder from 1 to 65446. If its entries stayed behind,
    // the 1/7 that follows would seem to recur from its first step.
    const std::vector<std::pair<std::int32_t, std::int32_t>> before{{1, 65447}, {1, 7}, {3, 2}, {5, 65536}, {2, 3}};
    for (const auto& [p, q] : before) {
        (void)FractionToBaseStr(10, p, q);  // 3/2 and 5/65536 end in the range error
        EXPECT_EQ(WrittenText(10, 1, 7), "'142857") << "after " << p << "/" << q;
        EXPECT_EQ(WrittenText(2, 1, 7), "'001") << "after " << p << "/" << q;
        EXPECT_EQ(WrittenText(16, 339, 700), "7'BFA2608C6F2D593") << "after " << p << "/" << q;
    }
}

// Whatever is written with a short enough recurring part reads back as the
// same value, in every radix.
TEST(FractionToBaseStr, ReadsBackToTheSameValue)
{
    for (std::int32_t radix = zunabi::kMinRadix; radix <= zunabi::kMaxRadix; ++radix) {
        for (std::int32_t q = 1; q <= 40; ++q) {
            // Both ends are included, so 0 and 1 are tried as well. The check for lowest terms
            // lets them through only once, as 0/1 and 1/1.
            for (std::int32_t p = 0; p <= q; ++p) {
                if (Gcd(p, q) != 1) continue;
                const std::string text = WrittenText(radix, p, q);
                RecordingNotices notices;
                const zunabi::Expected<FractionValue> back = BaseStrToFraction(radix, text, notices);
                // Too many digits to read back in 32 bits: nothing to compare.
                if (back || back.Error().id != zunabi::MessageId::IntOverflow) {
                    EXPECT_EQ(ValueOf(back), (FractionValue{p, q}))
                        << p << "/" << q << " in radix " << radix << " as " << text;
                }
                EXPECT_TRUE(notices.shown.empty());
            }
        }
    }
}

}  // namespace

// A field's text read back is the fraction it was written from: exact,
// recurring from the first digit or after some, cut, and zero.
TEST(FractionText, ReadsBackAsTheFractionWritten)
{
    // The third member marks an expansion that was cut short, so the text has to carry that as
    // well as both groups of digits. The recurring "0" must survive as typed and not be simplified
    // away.
    const zunabi::WrittenFraction fractions[] = {
        {"5", "", false}, {"", "3", false}, {"48", "428571", false}, {"0001", "0", false},
        {"0001100110", "", true}, {"0", "", false},
    };
    for (const zunabi::WrittenFraction& fraction : fractions) {
        const std::string text = zunabi::FractionText(fraction);
        SCOPED_TRACE(text);
        EXPECT_EQ(zunabi::FractionFromText(text), fraction);
    }
    // No digits at all are written "0", which reads back as the digit 0.
    EXPECT_EQ(zunabi::FractionFromText(zunabi::FractionText({})), (zunabi::WrittenFraction{"0", "", false}));
}
