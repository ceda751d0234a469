// What zunabi-cli says of a report that stopped (--float, --guess), and of
// a message inside a report: the same in every report's lines.
#pragma once

#include "cli/fd_io.h"
#include "reports/report_failure.h"
#include "text/messages.h"

#include <cstddef>
#include <optional>
#include <string>

namespace zunabi::cli {

// A message as JSON: {"code", "text"} and, when given, "column".
std::string MessageJson(const Message& message, const std::string& text, std::optional<std::size_t> column);

// The failure as a report's JSON has it: the message said as an error.
std::string FailureJson(const ReportFailure& failure, Language language);

// "error: " and the error, after its argument's place among two or more
// (argument from 1; 0 for none).
void WriteFailureLine(const ReportFailure& failure, Language language, std::size_t argument, OutputBuffer& out);

}  // namespace zunabi::cli
