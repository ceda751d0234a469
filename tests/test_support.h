// Helpers shared by the tests of the conversion code.
#pragma once

#include "fields/window_errors.h"
#include "text/expected.h"
#include "text/notice_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Expects the statement to throw exactly the error class with the message.
#define EXPECT_THROW_MSG(statement, error_class, expected_message)                  \
    do {                                                                            \
        try {                                                                       \
            statement;                                                              \
            ADD_FAILURE() << "no " #error_class " thrown";                          \
        } catch (const error_class& e) {                                            \
            EXPECT_EQ(typeid(e), typeid(error_class));                              \
            EXPECT_EQ(MessageText(e.Content()), std::string(expected_message));     \
            EXPECT_STREQ(e.what(), std::string(expected_message).c_str());           \
        } catch (...) {                                                             \
            ADD_FAILURE() << "an exception other than " #error_class " thrown";     \
        }                                                                           \
    } while (false)

// The value of a step, failing the test (with the error's text) when the step
// gave an error instead.
template <class T>
T ValueOf(zunabi::Expected<T> result)
{
    if (result) return std::move(*result);
    ADD_FAILURE() << "error instead of a value: " << MessageText(result.Error());
    return T{};
}

// Expects the step to give an error, not a value, with the message.
#define EXPECT_ERROR_MSG(step, expected_message)                                      \
    do {                                                                              \
        const auto result_ = (step);                                                  \
        if (result_)                                                                  \
            ADD_FAILURE() << "a value instead of the error";                          \
        else                                                                          \
            EXPECT_EQ(MessageText(result_.Error()), std::string(expected_message));   \
    } while (false)

inline constexpr const char* kOverflow = "整数のオーバーフロー";
inline constexpr const char* kRange = "範囲チェックエラー";

class RecordingNotices : public zunabi::NoticeSink {
public:
    void ShowMessage(const zunabi::Message& notice) noexcept override { shown.push_back(MessageText(notice)); }
    std::vector<std::string> shown;
};

// Messages as the window says them, in Japanese.
inline std::vector<std::string> ShownTexts(const std::vector<zunabi::Message>& messages)
{
    std::vector<std::string> texts;
    for (const zunabi::Message& message : messages) texts.push_back(MessageText(message));
    return texts;
}
