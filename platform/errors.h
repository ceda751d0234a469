// The run-time errors that end a conversion command, with the messages the
// user sees in the error report.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zunabi {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a 32-bit integer; the message quotes the text as typed.
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view text);
};

class EIntOverflow : public Exception {
public:
    EIntOverflow();
};

class ERangeError : public Exception {
public:
    ERangeError();
};

// The text of the error report: the message, with "." appended when its last
// character sorts after ".".
std::string ErrorReportText(std::string_view message);

}  // namespace zunabi
