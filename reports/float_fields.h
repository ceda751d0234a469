// A float's report and a guess as their fields, named as zunabi-cli --json
// names them and in its order, for every front end that shows them (the
// tool's JSON, the page), and what their lines say of them in the messages'
// language.
#pragma once

#include "reports/float_report.h"
#include "reports/guess_report.h"
#include "text/messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zunabi {

// Where the fields go, one by one; Open and Close put the fields between
// them into an object of their own.
class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void Text(std::string_view key, std::string_view value) = 0;
    virtual void Integer(std::string_view key, std::int64_t value) = 0;
    virtual void Flag(std::string_view key, bool value) = 0;
    virtual void Null(std::string_view key) = 0;
    // What kept a part from being written.
    virtual void Stopped(std::string_view key, const Message& message) = 0;
    virtual void Open(std::string_view key) = 0;
    virtual void Close() = 0;

    void TextOrNull(std::string_view key, const std::optional<std::string>& value);
    void IntegerOrNull(std::string_view key, const std::optional<std::int64_t>& value);
};

// From "class" to "payload": the fields of what the number became.
void FloatFields(const FloatReport& report, FieldSink& sink);

// From "p" to "expansion": the simplest fraction and its interval.
void GuessFields(const GuessReport& guess, FieldSink& sink);

// The report's first line: the number, what it became and how ("0.1 as
// binary64: 0.1000…0625 (normal, rounded up)"); with --bits, "the binary64
// bits 0x…: …".
std::string FloatHeadline(std::string_view input, const FloatRequest& request, const FloatReport& report,
                          Language language);

// The sign, the exponent with its biased form and the significand, as the
// lines say them: "sign +, exponent -4 (biased 1019), significand 0x1…".
std::string FloatPartsSaid(const FloatReport& report, Language language);

// The value in lowest terms, "p/q" or "p" for an integer; nothing for a
// float with no value.
std::optional<std::string> FloatRatio(const FloatReport& report);

// The error as the lines say it: "p/q = +0.4 ulp"; nothing when not rounded.
std::optional<std::string> FloatErrorSaid(const FloatReport& report, Language language);

// The guess as its line says it: "125/6 = 20.8'3", an integer once ("5"),
// or the fraction and what stopped its expansion.
std::string GuessSaid(const GuessReport& guess, Language language);

}  // namespace zunabi
