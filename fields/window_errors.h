// The errors that end one of the window's commands, as the exceptions the
// window's edge raises and its error report catches: inside the core every
// error is a value (Expected, Conversion::error).
#pragma once

#include "text/error_report.h"
#include "text/messages.h"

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

// Raises the error as its class: EConvertError, EIntOverflow or ERangeError,
// the only errors of the window's model; any other as an Exception.
[[noreturn]] void ThrowError(const Message& error);

// The error report of an exception: one of ours in the language, any other
// by its what().
std::string ErrorReportText(const std::exception& error, Language language = Language::Japanese);

}  // namespace zunabi
