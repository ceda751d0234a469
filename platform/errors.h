// The run-time errors that end a conversion command, with the messages the
// user sees in the error report.
#pragma once

#include "platform/messages.h"

#include <exception>
#include <string>
#include <string_view>

namespace zunabi {

// what() is the Japanese text for whoever knows only std::exception; the
// message itself says it whole, in either language: a quoted text may hold
// a NUL, where what() would stop.
class Exception : public std::exception {
public:
    explicit Exception(Message message) : message_(std::move(message)), text_(MessageText(message_)) {}
    const Message& Content() const noexcept { return message_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    Message message_;
    std::string text_;
};

// A text that is not a 32-bit integer; the message quotes the text as typed.
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view text) : Exception({MessageId::NotAnInteger, {std::string(text)}}) {}
};

class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception({MessageId::IntOverflow, {}}) {}
};

class ERangeError : public Exception {
public:
    ERangeError() : Exception({MessageId::RangeError, {}}) {}
};

// Raises the error the message names as its own class: EConvertError,
// EIntOverflow or ERangeError.
[[noreturn]] void ThrowError(const Message& error);

// The text of the error report: the message, with "." appended when its last
// character sorts after ".".
std::string ErrorReportText(std::string_view message);

// The error report of an error that ended a command: one of ours in the
// language, any other by its what().
std::string ErrorReportText(const std::exception& error, Language language = Language::Japanese);

}  // namespace zunabi
