// A number as a binary float stores it (zunabi-cli --float, the page): the float the
// rule rounds it to, or with --bits the float its bits hold, and what is
// said of it, each part as the report's lines and its JSON show it.
#pragma once

#include "floats/float_format.h"
#include "floats/float_rounding.h"
#include "reports/float_working.h"
#include "reports/report_failure.h"
#include "reports/report_query.h"
#include "text/messages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zunabi {

// What a number is: a value to round to the format, or the bit pattern of
// one.
enum class FloatInput : std::uint8_t { Value, Bits };

// A number as the format stores it, rounded by the rule.
struct FloatRequest {
    FloatFormat format;
    Rounding rule = Rounding::NearestEven;
    FloatInput input = FloatInput::Value;
};


struct FloatReport {
    StoredFloat stored;
    std::string bits;              // "0x3FB999999999999A"
    std::string signField;         // the three fields in binary
    std::string exponentField;
    std::string significandField;
    // Of a subnormal or normal: the significand with its leading bit, in
    // hexadecimal ("0x1999999999999A"), and the unbiased exponent.
    std::optional<std::string> significand;
    std::optional<std::int64_t> exponent;
    std::string hexFloat;          // C's %a form; empty for an x87 pattern it refuses
    // Of a zero, subnormal or normal:
    std::optional<std::string> exact;        // in the target radix
    std::optional<Message> exactStopped;     // what kept it from being written there
    std::optional<std::string> numerator;    // the value in lowest terms
    std::optional<std::string> denominator;
    std::optional<std::string> shortest;     // the shortest decimal that reads back
    std::optional<std::string> below;        // the neighbours, as hex floats (of an infinity,
    std::optional<std::string> above;        // the largest finite float of its sign)
    std::optional<std::string> payload;      // of a NaN: the fraction's bits below the quiet bit, in hexadecimal
    // Of a value rounded (not with --bits):
    std::optional<Rounded> rounded;
    std::optional<std::string> error;        // stored - typed, p/q
    std::optional<std::string> errorUlps;    // the same in units in the last place
    FloatRange range = FloatRange::Within;
    std::optional<FloatWorking> working;     // with --explain, of a value rounded
};

// The number read in the query's mode and radix (every form the reader
// takes) and rounded, or with --bits read as a pattern: 0x and hex
// digits, 0b and binary digits, or exactly the format's count of hex digits.
std::variant<FloatReport, ReportFailure> ReportFloat(const ReportQuery& query, const FloatRequest& request,
                                                     std::string_view number);

}  // namespace zunabi
