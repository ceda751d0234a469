// Helpers shared by the tests of the conversion code.
#pragma once

#include "platform/errors.h"
#include "platform/notice_sink.h"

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

inline constexpr const char* kOverflow = "整数のオーバーフロー";
inline constexpr const char* kRange = "範囲チェックエラー";

class RecordingNotices : public zunabi::NoticeSink {
public:
    void ShowMessage(const zunabi::Message& notice) noexcept override { shown.push_back(MessageText(notice)); }
    std::vector<std::string> shown;
};
