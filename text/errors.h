// The run-time errors that end a conversion command, with the messages the
// user sees in the error report.
#pragma once

#include "text/messages.h"

#include <cstdint>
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

// The most digits of fraction a number of any size may be written with, and
// the name of the setting its user sets it with ("--max-digits"), for the
// message.
struct DigitCap {
    std::uint64_t digits;
    std::string name;
};

// The error of a fraction whose expansion needs more digits than the cap.
Message DigitLimitError(const DigitCap& cap);

class EDigitLimit : public Exception {
public:
    explicit EDigitLimit(const DigitCap& cap) : Exception(DigitLimitError(cap)) {}
    explicit EDigitLimit(Message message) : Exception(std::move(message)) {}
};

// Raises the error the message names as its own class: EConvertError,
// EIntOverflow, ERangeError or EDigitLimit.
[[noreturn]] void ThrowError(const Message& error);

// The text of the error report: the message, with "." appended when its last
// character sorts after ".".
std::string ErrorReportText(std::string_view message);

// The error report of an error that ended a command, in the language.
std::string ErrorReportText(const Message& error, Language language = Language::Japanese);

// The same for an exception: one of ours in the language, any other by its
// what().
std::string ErrorReportText(const std::exception& error, Language language = Language::Japanese);

}  // namespace zunabi
