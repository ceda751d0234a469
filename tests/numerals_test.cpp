/*
 * Checks two text helpers against tables of rows: one puts commas into a count, the other turns
 * ASCII digits into their full-width forms. Each table feeds one parameterized test that makes a
 * single call and compares the whole string.
 */
#include "text/numerals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct GroupedCase {
    const char* name;
    std::uint64_t count;
    const char* written;
};

void PrintTo(const GroupedCase& row, std::ostream* os) { *os << row.name; }

class GroupedCount : public testing::TestWithParam<GroupedCase> {};

TEST_P(GroupedCount, CommaBetweenGroupsOfThree)
{
    // The qualifier is needed, since inside this test the bare name means the fixture class.
    EXPECT_EQ(zunabi::GroupedCount(GetParam().count), GetParam().written);
}

// The rows step across the places where a comma appears: 999 has none, 1000 has one and 1000000
// has two. The largest 64-bit count has 20 digits, so its first group holds two.
INSTANTIATE_TEST_SUITE_P(
    Counts, GroupedCount,
    testing::Values(GroupedCase{"zero", 0, "0"}, GroupedCase{"one_digit", 7, "7"}, GroupedCase{"three_digits", 999, "999"},
                    GroupedCase{"first_comma", 1000, "1,000"}, GroupedCase{"five_digits", 39450, "39,450"},
                    GroupedCase{"six_digits", 123456, "123,456"}, GroupedCase{"a_million", 1000000, "1,000,000"},
                    GroupedCase{"largest", std::numeric_limits<std::uint64_t>::max(), "18,446,744,073,709,551,615"}),
    [](const auto& row) { return std::string(row.param.name); });

struct WideCase {
    const char* name;
    const char* digits;
    const char* wide;
};

void PrintTo(const WideCase& row, std::ostream* os) { *os << row.name; }

class FullWidthDigits : public testing::TestWithParam<WideCase> {};

TEST_P(FullWidthDigits, EachDigitItsFullWidthForm)
{
    EXPECT_EQ(zunabi::FullWidthDigits(GetParam().digits), GetParam().wide);
}

// The comparison is byte for byte, and a full-width digit takes three bytes in UTF-8, so this
// source must be kept in that encoding. The minus sign and comma pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, FullWidthDigits,
    testing::Values(WideCase{"smallest_radix", "2", "２"}, WideCase{"radix_16", "16", "１６"},
                    WideCase{"largest_radix", "36", "３６"}, WideCase{"every_digit", "0123456789", "０１２３４５６７８９"},
                    WideCase{"others_kept", "-1,0", "-１,０"}, WideCase{"empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
