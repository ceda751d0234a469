// Numbers as programmers paste them, read whole in the any-size mode: each
// form against an independent value (exact rationals; for C's hexadecimal
// floats, the machine's own strtod), and each refusal with its message and
// column.
#include "any_size/any_size_conversion.h"
#include "conversion_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <string>

namespace {

using namespace zunabi;

// Two rows sit on either side of this cap: 1e-2000 is read and 1e-2001 is refused. The error rows
// also spell it out as the text "2000", so a change here must be made in them too.
constexpr std::uint64_t kCap = 2000;

// The origin in the default pair matters. Under RadixOrigin::Default a prefix in the text may
// choose the radix, so 0xFF reads as 255. When the caller gives radix 10 itself, the same prefix
// is refused as PrefixConflict.
Conversion Read(std::string_view text, RadixPair radices = {kDecimalRadix, kDecimalRadix, RadixOrigin::Default})
{
    // The option name passed with the cap comes back as an argument of ExponentTooLarge, so the
    // error rows must quote it exactly.
    return Convert(AnySizeMode(DigitCap{kCap, "--max-digits"}), radices, text);
}

// Gives p/q as a GMP rational for the expected column; q must not be zero.
mpq_class Exact(const std::string& p, const std::string& q)
{
    // With no base given, GMP takes the base from the front of the text, so neither string may
    // start with a needless zero: "010" would become 8.
    mpq_class value{mpz_class(p), mpz_class(q)};
    // GMP compares rationals part by part and expects both in lowest terms with a positive
    // denominator, which the constructor does not see to. Without this step 10/4 would not equal
    // 5/2.
    value.canonicalize();
    return value;
}

struct ValueCase {
    const char* name;
    const char* text;
    std::int32_t from;  // 0: the default, decimal
    mpq_class value;
    std::string written;  // in decimal
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the row type. It makes a failure show the row's name instead of a dump of its members.
void PrintTo(const ValueCase& row, std::ostream* os) { *os << row.name; }

class LiteralValues : public testing::TestWithParam<ValueCase> {};

// Checks the exact value first and the decimal text after it, so a reading error can be told from
// a writing error.
TEST_P(LiteralValues, ReadAsTheValueTyped)
{
    const ValueCase& row = GetParam();
    // A radix of 0 selects the pair marked as default, the state in which prefixes are obeyed. The
    // same letters can then differ by row: 0b101.1 with no radix is binary 5.5, while 0b1 with
    // radix 16 is the digits B and 1, 11 * 16 + 1 = 177.
    const RadixPair radices = row.from ? RadixPair{row.from, kDecimalRadix} : RadixPair{10, 10, RadixOrigin::Default};
    const Conversion c = Read(row.text, radices);
    // The streamed text is evaluated only when the assertion fails, which is when error is set, so
    // the dereference never meets an empty one.
    ASSERT_FALSE(c.error) << MessageText(*c.error, Language::English);
    ASSERT_TRUE(c.value);
    EXPECT_EQ(Rational(*c.value), row.value);
    std::string written = *c.written.whole;
    // The fraction is left off only when it is "0" and the number read has no point. So 2.0 stays
    // "2.0" and 255 stays "255", while 1e-3 has no point but still shows ".001". The row 6.02e23
    // expects no ".0", so there the point must count as absent once the exponent is applied.
    if (!(c.read.point == RadixPointIn::None && FractionText(*c.written.fraction) == "0"))
        written += "." + FractionText(*c.written.fraction);
    EXPECT_EQ(written, row.written);
}

// Each row's name ends a test's name, so it must be unique in the suite and use only letters,
// digits and underscores. Exponents scale the exact value, recurring part included: 0.'3e2 is 1/3
// * 100 = 100/3, written 33.'3. A hexadecimal float scales by powers of two: 0x1.8p3 is 1.5 * 8 =
// 12.
INSTANTIATE_TEST_SUITE_P(
    Forms, LiteralValues,
    testing::Values(
        ValueCase{"plain_whole", "255", 0, 255, "255"},
        ValueCase{"leading_plus", "+5", 0, 5, "5"},
        ValueCase{"hex_prefix", "0xFF", 0, 255, "255"},
        ValueCase{"hex_prefix_upper_x_lower_digits", "0Xff", 0, 255, "255"},
        ValueCase{"octal_prefix", "0o17", 0, 15, "15"},
        ValueCase{"binary_prefix_with_point", "0b101.1", 0, Exact("11", "2"), "5.5"},
        ValueCase{"sign_before_the_prefix", "-0x10", 0, -16, "-16"},
        ValueCase{"prefix_naming_the_radix_given", "0xff", 16, 255, "255"},
        ValueCase{"prefix_letter_that_is_a_digit", "0b1", 16, 0xB1, "177"},
        ValueCase{"e_is_a_digit_of_sixteen", "1e5", 16, 0x1E5, "485"},
        ValueCase{"groups_of_underscores", "1_000_000", 0, 1000000, "1000000"},
        ValueCase{"groups_of_thin_spaces", "1\u2009000.000\u202F1", 0, Exact("10000001", "10000"), "1000.0001"},
        ValueCase{"exponent_negative", "1.5e-7", 0, Exact("3", "20000000"), "0.00000015"},
        ValueCase{"exponent_upper_case", "1.5E-3", 0, Exact("3", "2000"), "0.0015"},
        ValueCase{"exponent_leaves_a_whole_number", "6.02e23", 0, mpq_class(mpz_class("602000000000000000000000")),
                  "602000000000000000000000"},
        ValueCase{"exponent_leaves_a_fraction", "1.25e1", 0, Exact("25", "2"), "12.5"},
        ValueCase{"exponent_of_a_recurring_fraction", "0.'3e2", 0, Exact("100", "3"), "33.'3"},
        ValueCase{"exponent_with_plus", "2e+0", 0, 2, "2"},
        ValueCase{"exponent_makes_a_fraction_of_a_whole_number", "1e-3", 0, Exact("1", "1000"), "0.001"},
        ValueCase{"exponent_at_the_cap", "1e-2000", 0, Exact("1", "1" + std::string(2000, '0')),
                  "0." + std::string(1999, '0') + "1"},
        ValueCase{"hex_float_whole", "0x1.8p3", 0, 12, "12"},
        ValueCase{"hex_float_without_whole_digits", "0x.8P+1", 0, 1, "1"},
        ValueCase{"ratio_negative_q", "1/-7", 0, Exact("-1", "7"), "-0.'142857"},
        ValueCase{"ratio_both_negative", "-1/-7", 0, Exact("1", "7"), "0.'142857"},
        ValueCase{"ratio_with_plus", "+1/+4", 0, Exact("1", "4"), "0.25"},
        ValueCase{"full_width_typed", "\uFF11\uFF0E\uFF15", 0, Exact("3", "2"), "1.5"},
        ValueCase{"point_kept_when_typed", "2.0", 0, 2, "2.0"}),
    [](const auto& row) { return std::string(row.param.name); });

// C's hexadecimal floats are what strtod reads them as, exactly, subnormal
// and largest included.
TEST(LiteralHexFloat, SameValueAsTheMachinesStrtod)
{
    // Each text has at most 53 significant bits and lies in the range of a double, so strtod has
    // nothing to round. A longer text would set a rounded value against an exact one and fail.
    for (const char* text : {"0x1.999999999999ap-4", "-0x1p-1074", "0x1.fffffffffffffp+1023", "0x1p-1022",
                             "0x1.0000000000001p0", "-0x1.8p-1"}) {
        SCOPED_TRACE(text);
        const double machine = std::strtod(text, nullptr);
        const Conversion c = Read(text);
        // A missing value alone does not prove that an error is set, so the message is looked up
        // only after asking.
        ASSERT_TRUE(c.value) << (c.error ? MessageText(*c.error, Language::English) : "");
        // GMP turns a finite double into a rational without rounding, so this is equality to the
        // last bit.
        EXPECT_EQ(Rational(*c.value), mpq_class(machine));
    }
}

struct ErrorCase {
    const char* name;
    const char* text;
    std::int32_t from;  // 0: the default, decimal
    // The message carries its arguments as text, so the column stands here as a string and again
    // as a number in the next member.
    Message error;
    // Counted in characters from 1. It is empty for refusals that concern a value and not one
    // place in the text, such as a zero denominator or an exponent past the cap.
    std::optional<std::size_t> column;
};

void PrintTo(const ErrorCase& row, std::ostream* os) { *os << row.name; }

class LiteralErrors : public testing::TestWithParam<ErrorCase> {};

// Besides the message and column, a refused text must leave no value behind, not even one for the
// part read before the error.
TEST_P(LiteralErrors, RefusedWithWhatAndWhere)
{
    const ErrorCase& row = GetParam();
    const RadixPair radices = row.from ? RadixPair{row.from, kDecimalRadix} : RadixPair{10, 10, RadixOrigin::Default};
    const Conversion c = Read(row.text, radices);
    ASSERT_TRUE(c.error);
    EXPECT_EQ(*c.error, row.error) << MessageText(*c.error, Language::English);
    EXPECT_EQ(c.errorColumn, row.column);
    EXPECT_FALSE(c.value);
}

// When digits are missing at the end, the column is one past the last character: "0x" gives 3 and
// "1/" gives 3. Otherwise it points at the culprit: in 0.1'2'3 the second mark is character 6.
// Full-width digits count as one each, so the x after two of them is at 3, though it is the
// seventh byte in UTF-8. The huge exponent is too long for 64 bits and must still be quoted whole.
INSTANTIATE_TEST_SUITE_P(
    Forms, LiteralErrors,
    testing::Values(
        ErrorCase{"letter", "abc", 0, {MessageId::UnusableAt, {"a", "1"}}, 1},
        ErrorCase{"invisible_character_named", "1\u200B2", 0, {MessageId::UnusableAt, {"U+200B", "2"}}, 2},
        ErrorCase{"blank_inside", "1 2", 0, {MessageId::UnusableAt, {"U+0020", "2"}}, 2},
        ErrorCase{"column_counts_characters", "\uFF11\uFF12x", 0, {MessageId::UnusableAt, {"x", "3"}}, 3},
        ErrorCase{"comma", "1,000", 0, {MessageId::CommaAt, {"2"}}, 2},
        ErrorCase{"second_mark", "0.1'2'3", 0, {MessageId::MisplacedMarkAt, {"6"}}, 6},
        ErrorCase{"mark_without_a_point", "'3", 0, {MessageId::MisplacedMarkAt, {"1"}}, 1},
        ErrorCase{"second_point", "1.2.3", 0, {MessageId::UnusableAt, {".", "4"}}, 4},
        ErrorCase{"separator_doubled", "1__0", 0, {MessageId::MisplacedSeparator, {"_", "2"}}, 2},
        ErrorCase{"separator_first", "_1", 0, {MessageId::MisplacedSeparator, {"_", "1"}}, 1},
        ErrorCase{"separator_before_the_point", "1_.5", 0, {MessageId::MisplacedSeparator, {"_", "2"}}, 2},
        ErrorCase{"sign_alone", "-", 0, {MessageId::NoDigits, {"-"}}, 2},
        ErrorCase{"prefix_alone", "0x", 0, {MessageId::NoDigits, {"0x"}}, 3},
        ErrorCase{"exponent_without_digits", "1e", 0, {MessageId::NoDigits, {"1e"}}, 3},
        ErrorCase{"two_signs", "+-5", 0, {MessageId::UnusableAt, {"-", "2"}}, 2},
        ErrorCase{"digit_past_the_prefix_radix", "0b2", 0, {MessageId::UnusableAt, {"2", "3"}}, 3},
        ErrorCase{"prefix_against_the_radix_given", "0x1F", 10, {MessageId::PrefixConflict, {"0x", "16", "10"}}, 1},
        ErrorCase{"binary_exponent_needs_hex", "1p3", 0, {MessageId::UnusableAt, {"p", "2"}}, 2},
        ErrorCase{"exponent_past_the_cap", "1e-2001", 0, {MessageId::ExponentTooLarge, {"-2001", "--max-digits", "2000"}},
                  std::nullopt},
        ErrorCase{"huge_exponent_never_computed", "1e9999999999999999999999999999", 0,
                  {MessageId::ExponentTooLarge, {"9999999999999999999999999999", "--max-digits", "2000"}}, std::nullopt},
        ErrorCase{"empty_p", "/3", 0, {MessageId::NoDigitsBefore, {"/", "1"}}, 1},
        ErrorCase{"empty_q", "1/", 0, {MessageId::NoDigits, {"1/"}}, 3},
        ErrorCase{"zero_q_with_a_sign", "1/-0", 0, {MessageId::ZeroDenominator, {}}, std::nullopt},
        ErrorCase{"second_slash", "1/2/3", 0, {MessageId::UnusableAt, {"/", "4"}}, 4},
        ErrorCase{"blank_only", " \u3000", 0, {MessageId::EmptyNumber, {}}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
