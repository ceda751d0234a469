/*
 * Pins down how integers are read from text and written back, and how an error message is finished
 * for display. Accepted and refused texts go through two parameterized tests that share one row
 * type. The refusals also fix the exact message, which quotes the text. The last two tests call
 * the writer and the report helper directly.
 */
#include "platform/int_text.h"
#include "test_support.h"

#include <cstdint>

namespace {

using zunabi::EConvertError;
using zunabi::ErrorReportText;
using zunabi::IntToStr;
using zunabi::StrToInt;

struct IntCase {
    const char* name;
    const char* text;
    // Rows for refused texts put 0 here, since their test compares only the message.
    std::int32_t value;
};

void PrintTo(const IntCase& row, std::ostream* os) { *os << row.name; }

class StrToIntAccepts : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntAccepts, Value)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Decimal text must fit the signed range, but hexadecimal text fills the 32 bits as a pattern:
// $FFFFFFFF is -1 and $80000000 is the smallest integer. Leading zeros do not count towards the
// eight hexadecimal digits, so $000000000010 is 16. Letters of either case work: 0XaB is 10 * 16 +
// 11 = 171.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntAccepts,
    testing::Values(IntCase{"plain", "16", 16}, IntCase{"leading_spaces", "   36", 36},
                    IntCase{"plus_sign", "+7", 7}, IntCase{"minus_sign", "-16", -16},
                    IntCase{"leading_zeros", "0000000000010", 10}, IntCase{"zero", "0", 0},
                    IntCase{"minus_zero", "-0", 0}, IntCase{"int_max", "2147483647", 2147483647},
                    IntCase{"int_min", "-2147483648", INT32_MIN}, IntCase{"dollar_hex", "$1F", 31},
                    IntCase{"lower_x_hex", "x1f", 31}, IntCase{"upper_x_hex", "X1F", 31},
                    IntCase{"zero_x_hex", "0x24", 36}, IntCase{"zero_upper_x_hex", "0XaB", 171},
                    IntCase{"hex_all_ones_is_minus_one", "$FFFFFFFF", -1},
                    IntCase{"hex_sign_bit", "$80000000", INT32_MIN},
                    IntCase{"hex_leading_zeros_not_significant", "$000000000010", 16},
                    IntCase{"spaces_before_hex", "  $10", 16}),
    [](const auto& row) { return std::string(row.param.name); });

class StrToIntRejects : public testing::TestWithParam<IntCase> {};

// The quoted text keeps its spaces and tabs, so nothing may be trimmed before the message is made.
TEST_P(StrToIntRejects, QuotesTextAsTyped)
{
    const std::string text = GetParam().text;
    EXPECT_THROW_MSG(StrToInt(text), EConvertError, "'" + text + "' は整数ではありません");
}

// Spaces are allowed only in front, and a tab is not a space here. A sign goes with decimal digits
// only, so -$10 is refused. $100000000 has nine significant digits and needs 33 bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntRejects,
    testing::Values(IntCase{"empty", "", 0}, IntCase{"letters", "abc", 0}, IntCase{"only_spaces", "   ", 0},
                    IntCase{"trailing_space", "16 ", 0}, IntCase{"tab_before", "\t16", 0},
                    IntCase{"sign_alone", "-", 0}, IntCase{"double_sign", "+-1", 0},
                    IntCase{"above_int_max", "2147483648", 0}, IntCase{"below_int_min", "-2147483649", 0},
                    IntCase{"huge", "99999999999999999999", 0}, IntCase{"prefix_alone", "$", 0},
                    IntCase{"zero_x_alone", "0x", 0}, IntCase{"sign_before_prefix", "-$10", 0},
                    IntCase{"nine_hex_digits", "$100000000", 0}, IntCase{"bad_hex_digit", "$1G", 0},
                    IntCase{"decimal_point", "1.5", 0}, IntCase{"full_width_digits", "１６", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IntToStr, WritesSignedDecimal)
{
    EXPECT_EQ(IntToStr(16), "16");
    EXPECT_EQ(IntToStr(0), "0");
    // The smallest integer has no positive counterpart in 32 bits, so a writer that negates first
    // would overflow here.
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

// The last character decides. The "e" of "done" sorts after the point, so one is added; "!" sorts
// before it and the point equals itself, so those texts stay as they are. An empty text has no
// last character and stays empty.
TEST(ErrorReportText, AppendsPointAfterCharactersSortingAfterIt)
{
    EXPECT_EQ(ErrorReportText(kOverflow), "整数のオーバーフロー.");
    EXPECT_EQ(ErrorReportText(kRange), "範囲チェックエラー.");
    EXPECT_EQ(ErrorReportText(EConvertError("abc").Message()), "'abc' は整数ではありません.");
    EXPECT_EQ(ErrorReportText("done"), "done.");
    EXPECT_EQ(ErrorReportText("done."), "done.");
    EXPECT_EQ(ErrorReportText("what?!"), "what?!");
    EXPECT_EQ(ErrorReportText(""), "");
}

}  // namespace
