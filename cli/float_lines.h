// How zunabi-cli --float says one number's report: labelled lines in the
// messages' language, or one JSON object with the same keys in either.
#pragma once

#include "cli/fd_io.h"
#include "reports/float_report.h"
#include "cli/options.h"

#include <cstddef>
#include <string_view>
#include <variant>

namespace zunabi::cli {

// argument: the number's place among two or more arguments, from 1; else 0.
void WriteFloatReport(std::string_view input, const std::variant<FloatReport, ReportFailure>& report,
                      const Options& options, std::size_t argument, OutputBuffer& out);

}  // namespace zunabi::cli
