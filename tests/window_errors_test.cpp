// The window's edge: an error returned as a value raised as the exception
// class of its message, which says that message in either language.
#include "fields/window_errors.h"
#include "text/messages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

using zunabi::EConvertError;
using zunabi::ErrorReportText;
using zunabi::Language;
using zunabi::Message;
using zunabi::MessageId;

// The error classes say their catalogue message, and carry it for other
// languages.
TEST(Catalogue, ErrorsCarryTheirMessage)
{
    const EConvertError convert("12x");
    EXPECT_EQ(convert.Content(), (Message{MessageId::NotAnInteger, {"12x"}}));
    EXPECT_STREQ(convert.what(), "'12x' は整数ではありません");
    EXPECT_EQ(zunabi::EIntOverflow().Content(), (Message{MessageId::IntOverflow, {}}));
    EXPECT_EQ(zunabi::ERangeError().Content(), (Message{MessageId::RangeError, {}}));
    EXPECT_EQ(ErrorReportText(zunabi::EIntOverflow(), Language::English), "Integer overflow.");
    EXPECT_EQ(ErrorReportText(convert), "'12x' は整数ではありません.");
    EXPECT_EQ(ErrorReportText(std::runtime_error("disk")), "disk.");

    // A NUL in the quoted text is said, not cut at.
    const std::string withNul("$0\0x", 4);
    EXPECT_EQ(ErrorReportText(EConvertError(withNul)), "'" + withNul + "' は整数ではありません.");
}

// An error returned as a value is raised as the class its message names,
// which says the same message.
struct RaiseCase {
    const char* name;
    Message error;
    const std::type_info& raised;
    const char* text;
};

void PrintTo(const RaiseCase& row, std::ostream* os) { *os << row.name; }

class ThrowError : public testing::TestWithParam<RaiseCase> {};

TEST_P(ThrowError, RaisesTheClassOfItsMessage)
{
    const RaiseCase& row = GetParam();
    try {
        zunabi::ThrowError(row.error);
        ADD_FAILURE() << "nothing thrown";
    } catch (const zunabi::Exception& e) {
        EXPECT_EQ(typeid(e), row.raised);
        EXPECT_EQ(e.Content(), row.error);
        EXPECT_STREQ(e.what(), row.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryError, ThrowError,
    testing::Values(RaiseCase{"not_an_integer", {MessageId::NotAnInteger, {"12x"}}, typeid(EConvertError),
                              "'12x' は整数ではありません"},
                    RaiseCase{"int_overflow", {MessageId::IntOverflow, {}}, typeid(zunabi::EIntOverflow),
                              "整数のオーバーフロー"},
                    RaiseCase{"range_error", {MessageId::RangeError, {}}, typeid(zunabi::ERangeError),
                              "範囲チェックエラー"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
