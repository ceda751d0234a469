/*
 * Checks the conversions between a whole number and its text in a radix, in both directions.
 * Reading runs from a table whose rows hold the radix, the text, the expected value and the exact
 * notices, which a RecordingNotices sink collects during the call. Writing is compared with
 * std::to_chars and then read back, so the two functions also check each other. Their ranges
 * differ by one at the top: 2147483647 can be written, but reading it is an overflow.
 */
#include "window_model/whole_number.h"
#include "notation/alphabet.h"
#include "test_support.h"

#include <charconv>
#include <cstdint>
#include <random>

namespace {

using zunabi::BaseStrToInt;
using zunabi::IntToBaseStr;

struct ReadCase {
    const char* name;
    std::int32_t radix;
    std::string text;
    std::int32_t value;
    std::vector<std::string> notices;
};

// GoogleTest picks this overload up by argument-dependent lookup, so a failing row is reported by
// its name instead of by its raw contents.
void PrintTo(const ReadCase& row, std::ostream* os) { *os << row.name; }

class BaseStrToIntReads : public testing::TestWithParam<ReadCase> {};

TEST_P(BaseStrToIntReads, ValueAndNotices)
{
    RecordingNotices notices;
    // The call fills notices, so it has to run before the comparison below. ValueOf records a
    // failure for an error, so an overflow cannot pass as the value 0.
    EXPECT_EQ(ValueOf(BaseStrToInt(GetParam().radix, GetParam().text, notices)), GetParam().value);
    EXPECT_EQ(notices.shown, GetParam().notices);
}

// Reading stops at the first character that is no digit of the radix, keeps the value so far and
// names that character once: "102" in radix 2 takes 1 and 0, gives 2, and reports the last
// character. Malformed UTF-8 is reported as U+FFFD, the bytes EF BF BD.
INSTANTIATE_TEST_SUITE_P(
    Texts, BaseStrToIntReads,
    testing::Values(
        ReadCase{"decimal", 10, "123456", 123456, {}},
        ReadCase{"leading_zeros", 10, "000123", 123, {}},
        ReadCase{"empty_is_zero", 10, "", 0, {}},
        ReadCase{"largest_readable", 10, "2147483646", 2147483646, {}},
        ReadCase{"hex_upper", 16, "1E240", 123456, {}},
        ReadCase{"radix_36", 36, "ZIK0ZI", 2147483646, {}},
        ReadCase{"stops_at_letter", 10, "12x34", 12, {"x は使えません"}},
        ReadCase{"lower_case_is_no_digit", 16, "ff", 0, {"f は使えません"}},
        ReadCase{"sign_is_no_digit", 10, "-5", 0, {"- は使えません"}},
        ReadCase{"blank_is_no_digit", 10, " 12", 0, {"  は使えません"}},
        ReadCase{"digit_beyond_radix", 2, "102", 2, {"2 は使えません"}},
        ReadCase{"point_is_no_digit", 10, "3.5", 3, {". は使えません"}},
        ReadCase{"one_notice_only", 10, "1xy", 1, {"x は使えません"}},
        ReadCase{"full_width_digit_shown_whole", 10, "1１", 1, {"１ は使えません"}},
        ReadCase{"kanji_shown_whole", 10, "五", 0, {"五 は使えません"}},
        ReadCase{"emoji_shown_whole", 10, "7\xF0\x9F\x98\x80", 7, {"\xF0\x9F\x98\x80 は使えません"}},
        ReadCase{"invalid_byte_as_replacement", 10, "9\xFF", 9, {"\xEF\xBF\xBD は使えません"}},
        ReadCase{"truncated_sequence_as_replacement", 10, "\xE3\x81", 0, {"\xEF\xBF\xBD は使えません"}},
        ReadCase{"overlong_form_as_replacement", 10, "\xC0\xAF", 0, {"\xEF\xBF\xBD は使えません"}},
        ReadCase{"surrogate_as_replacement", 10, "\xED\xA0\x80", 0, {"\xEF\xBF\xBD は使えません"}},
        ReadCase{"nul_byte", 10, std::string("4\0" "5", 3), 4, {std::string(1, '\0') + " は使えません"}},
        ReadCase{"million_zeros", 10, std::string(1'000'000, '0'), 0, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BaseStrToInt, OverflowsFromTwoToTheThirtyFirstMinusOne)
{
    RecordingNotices notices;
    for (auto [radix, text] : std::vector<std::pair<int, std::string>>{
             {10, "2147483647"}, {16, "7FFFFFFF"}, {2, std::string(31, '1')}, {36, "ZIK0ZJ"},
             {10, "99999999999"}, {10, std::string(1'000'000, '9')}}) {
        // The trace is cut to 20 characters, or a failure would print the million nines.
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_ERROR_MSG(BaseStrToInt(radix, text, notices), kOverflow);
    }
    EXPECT_TRUE(notices.shown.empty());
}

// Writing checked against the standard library in every radix, and read back.
TEST(IntToBaseStr, MatchesToCharsAndReadsBackInEveryRadix)
{
    std::mt19937 random(20261216);
    std::vector<std::int32_t> values{0, 1, 2, 35, 36, 123456, 2147483646, 2147483647};
    // The generator gives 32 bits; the shift leaves 31, so each value is non-negative and fits
    // std::int32_t.
    for (int k = 0; k < 200; ++k) values.push_back(static_cast<std::int32_t>(random() >> 1));
    for (std::int32_t radix = zunabi::kMinRadix; radix <= zunabi::kMaxRadix; ++radix) {
        for (std::int32_t value : values) {
            char buffer[40];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, radix);
            ASSERT_EQ(ec, std::errc{});
            std::string expected(buffer, end);
            // std::to_chars writes the letters in lower case, while IntToBaseStr writes capitals.
            for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

            const std::string written = ValueOf(IntToBaseStr(radix, value));
            ASSERT_EQ(written, expected) << "radix " << radix;
            // The largest value is left out of the way back because reading it overflows.
            if (value < 2147483647) {
                RecordingNotices notices;
                ASSERT_EQ(ValueOf(BaseStrToInt(radix, written, notices)), value) << "radix " << radix;
            }
        }
    }
}

TEST(IntToBaseStr, WorkedValues)
{
    EXPECT_EQ(ValueOf(IntToBaseStr(16, 123456)), "1E240");
    EXPECT_EQ(ValueOf(IntToBaseStr(10, 0)), "0");
    EXPECT_EQ(ValueOf(IntToBaseStr(2, 5)), "101");
    EXPECT_EQ(ValueOf(IntToBaseStr(36, 2147483647)), "ZIK0ZJ");
}

TEST(IntToBaseStr, RefusesWhatNoCommandPasses)
{
    EXPECT_ERROR_MSG(IntToBaseStr(0, 5), kRange);
    EXPECT_ERROR_MSG(IntToBaseStr(37, 5), kRange);
    EXPECT_ERROR_MSG(IntToBaseStr(10, -5), kRange);
}

}  // namespace
