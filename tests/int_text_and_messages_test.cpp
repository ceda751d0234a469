/*
 * Checks text to 32-bit integer conversion and back, the reading of digit counts, the final point
 * on error reports, and the wording of messages in Japanese and English. Most checks are tables: a
 * row struct feeds a parameterized fixture, whose test body compares the result with the row's
 * expected value or refusal text. Conversions hand back either a value or an error, so the bodies
 * settle which one they hold before reading it. Refusal texts are written out in full, so a change
 * of wording in the messages must be matched here.
 */
#include "notation/int_text.h"
#include "text/expected.h"
#include "test_support.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace {

using zunabi::EConvertError;
using zunabi::ErrorReportText;
using zunabi::IntToStr;
using zunabi::StrToInt;

// One text for StrToInt, shared by the accepting and the rejecting table. The rejecting tests read
// only the text, so their rows carry 0 as the value.
struct IntCase {
    const char* name;
    const char* text;
    std::int32_t value;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// IntCase. Without it, a failing row would be shown as raw bytes instead of its name.
void PrintTo(const IntCase& row, std::ostream* os) { *os << row.name; }

class StrToIntAccepts : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntAccepts, Value)
{
    EXPECT_EQ(ValueOf(StrToInt(GetParam().text)), GetParam().value);
}

// Hex texts give the bit pattern of a signed 32-bit value: $FFFFFFFF is -1 and $80000000 is
// INT32_MIN, while 0x24 is 2 * 16 + 4 = 36. Leading zeros don't count towards the width, so the
// twelve digits of $000000000010 still give 16. Row names become part of the test names, so they
// must be unique within the table and use only letters, digits and underscores.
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

// A count, as --max-digits and the page's digit cap read it: 1 to 2^63 - 1,
// anything else refused with the setting's name and the text, in either
// language.
struct CountCase {
    // Becomes the last part of the test name and is what PrintTo shows.
    const char* name;
    std::string text;
    // Empty means the text must be refused; only then are the two message fields compared.
    std::optional<std::uint64_t> value;
    const char* japanese;  // the refusal, when there is one
    const char* english;
};

void PrintTo(const CountCase& row, std::ostream* os) { *os << row.name; }

// The fixture has the same name as the function it tests, so the test body must call
// zunabi::CountFromText with its namespace; the bare name would mean this class.
class CountFromText : public testing::TestWithParam<CountCase> {};

TEST_P(CountFromText, ValueOrRefusal)
{
    const CountCase& row = GetParam();
    const zunabi::Expected<std::uint64_t> count = zunabi::CountFromText(row.text, "cap");
    if (row.value) {
        EXPECT_EQ(ValueOf(count), *row.value);
        return;
    }
    // Has to be an ASSERT: it leaves the test when a value came back, before Error() is read from
    // a result that holds none.
    ASSERT_FALSE(count);
    EXPECT_EQ(MessageText(count.Error()), row.japanese);
    EXPECT_EQ(MessageText(count.Error(), zunabi::Language::English), row.english);
}

// Two refusals are told apart. Plain digits above the limit get the "at most" message, even 2^63,
// which would still fit the unsigned result type; zero, an empty text and anything with a
// character other than a digit get the "at least 1" message. The limit applies to the value and
// not the length, so 09223372036854775807 passes with its extra zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, CountFromText,
    testing::Values(
        CountCase{"one", "1", 1, "", ""}, CountCase{"leading_zeros", "0007", 7, "", ""},
        CountCase{"ten_to_the_ten", "10000000000", 10'000'000'000, "", ""},
        CountCase{"largest", "9223372036854775807", 9'223'372'036'854'775'807, "", ""},
        CountCase{"largest_with_zeros", "09223372036854775807", 9'223'372'036'854'775'807, "", ""},
        CountCase{"two_to_the_63", "9223372036854775808", std::nullopt,
                  "cap には 9223372036854775807 以下の整数を指定してください（'9223372036854775808' は使えません）",
                  "cap takes a count of at most 9223372036854775807, not '9223372036854775808'"},
        CountCase{"past_64_bits", "99999999999999999999999", std::nullopt,
                  "cap には 9223372036854775807 以下の整数を指定してください（'99999999999999999999999' は使えません）",
                  "cap takes a count of at most 9223372036854775807, not '99999999999999999999999'"},
        CountCase{"zero", "0", std::nullopt, "cap には 1 以上の整数を指定してください（'0' は使えません）",
                  "cap needs a count of at least 1, not '0'"},
        CountCase{"empty", "", std::nullopt, "cap には 1 以上の整数を指定してください（'' は使えません）",
                  "cap needs a count of at least 1, not ''"},
        CountCase{"exponent", "1e10", std::nullopt, "cap には 1 以上の整数を指定してください（'1e10' は使えません）",
                  "cap needs a count of at least 1, not '1e10'"},
        CountCase{"sign", "+5", std::nullopt, "cap には 1 以上の整数を指定してください（'+5' は使えません）",
                  "cap needs a count of at least 1, not '+5'"},
        CountCase{"blank", " 5", std::nullopt, "cap には 1 以上の整数を指定してください（' 5' は使えません）",
                  "cap needs a count of at least 1, not ' 5'"}),
    [](const auto& row) { return std::string(row.param.name); });

class StrToIntRejects : public testing::TestWithParam<IntCase> {};

// The message must quote the whole input unchanged, blanks included: "16 " is reported as '16 '
// with its trailing space.
TEST_P(StrToIntRejects, QuotesTextAsTyped)
{
    // Needs to be a std::string, since the expected message is joined with +, which can't add a
    // literal to a plain char pointer.
    const std::string text = GetParam().text;
    EXPECT_ERROR_MSG(StrToInt(text), "'" + text + "' は整数ではありません");
}

// Ties the returned error to the exception type: both must carry equal content for the same text,
// so a caller may return the one or throw the other with the same message.
TEST_P(StrToIntRejects, ReturnsTheErrorItWouldThrow)
{
    const std::string text = GetParam().text;
    const zunabi::Expected<std::int32_t> value = zunabi::StrToInt(text);
    ASSERT_FALSE(value.HasValue());
    EXPECT_EQ(value.Error(), EConvertError(text).Content());
}

// Marks the edges of the accepted grammar. Spaces are skipped only in front, and a tab isn't a
// space; a sign can't precede a hex prefix; a sign or prefix needs digits after it. Decimal values
// stop one past each end of the 32-bit range, and $100000000 fails because it has nine significant
// hex digits.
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
    // INT32_MIN is the edge here: its magnitude, 2147483648, doesn't fit in an int32_t, so a
    // conversion that negates first would overflow.
    EXPECT_EQ(IntToStr(16), "16");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
}

TEST(ErrorReportText, AppendsPointAfterCharactersSortingAfterIt)
{
    // The last character decides. Letters and the Japanese endings sort after '.', so they gain a
    // point; '.' itself and '!' (0x21 against 0x2E) don't, so "done." isn't doubled and "what?!"
    // stays as it is. An empty text has no last character and stays empty.
    EXPECT_EQ(ErrorReportText(kOverflow), "整数のオーバーフロー.");
    EXPECT_EQ(ErrorReportText(kRange), "範囲チェックエラー.");
    EXPECT_EQ(ErrorReportText(EConvertError("abc").what()), "'abc' は整数ではありません.");
    EXPECT_EQ(ErrorReportText("done"), "done.");
    EXPECT_EQ(ErrorReportText("done."), "done.");
    EXPECT_EQ(ErrorReportText("what?!"), "what?!");
    EXPECT_EQ(ErrorReportText(""), "");
}

}  // namespace

namespace {

using zunabi::Language;
using zunabi::Message;
using zunabi::MessageId;
using zunabi::MessageText;

// A message is an id with the arguments that fill its text, kept apart from any language so that
// one value can be worded in both.
struct MessageCase {
    const char* name;
    Message message;
    const char* japanese;
    const char* english;
};

void PrintTo(const MessageCase& row, std::ostream* os) { *os << row.name; }

class Catalogue : public testing::TestWithParam<MessageCase> {};

TEST_P(Catalogue, SaysEachMessageInBothLanguages)
{
    const MessageCase& row = GetParam();
    // Leaving out the language must give the Japanese text, the same as asking for it by name.
    EXPECT_EQ(MessageText(row.message), row.japanese);
    EXPECT_EQ(MessageText(row.message, Language::Japanese), row.japanese);
    EXPECT_EQ(MessageText(row.message, Language::English), row.english);
}

// Arguments are put in as they are and not expanded again: an argument of {0} comes out as {0}.
// Their order matters where there are several, as DigitLimit takes the setting's name first and
// the limit second.
INSTANTIATE_TEST_SUITE_P(
    EveryId, Catalogue,
    testing::Values(
        MessageCase{"not_an_integer", {MessageId::NotAnInteger, {"abc"}}, "'abc' は整数ではありません",
                    "'abc' is not an integer"},
        MessageCase{"not_an_integer_empty", {MessageId::NotAnInteger, {""}}, "'' は整数ではありません",
                    "'' is not an integer"},
        MessageCase{"int_overflow", {MessageId::IntOverflow, {}}, "整数のオーバーフロー", "Integer overflow"},
        MessageCase{"range_error", {MessageId::RangeError, {}}, "範囲チェックエラー", "Range check error"},
        MessageCase{"unusable_char", {MessageId::UnusableChar, {"x"}}, "x は使えません", "x cannot be used"},
        MessageCase{"unusable_full_width_char", {MessageId::UnusableChar, {"１"}}, "１ は使えません",
                    "１ cannot be used"},
        MessageCase{"braces_in_an_argument_stay", {MessageId::UnusableChar, {"{0}"}}, "{0} は使えません",
                    "{0} cannot be used"},
        MessageCase{"misplaced_mark", {MessageId::MisplacedMark, {}}, "' は循環節の直前にだけつけてください",
                    "Put ' only just before the recurring digits"},
        MessageCase{"digit_limit", {MessageId::DigitLimit, {"--max-digits", "1000000"}},
                    "小数部の桁数が --max-digits 1000000 を超えます",
                    "The fraction has more digits than --max-digits 1000000"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
