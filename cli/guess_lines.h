// How zunabi-cli --guess says one number's guess: "125/6 = 20.8'3", or one
// JSON object.
#pragma once

#include "cli/fd_io.h"
#include "reports/guess_report.h"
#include "cli/options.h"

#include <cstddef>
#include <string_view>
#include <variant>

namespace zunabi::cli {

// argument: the number's place among two or more arguments, from 1; else 0.
void WriteGuess(std::string_view input, const std::variant<GuessReport, ReportFailure>& guess, const Options& options,
                std::size_t argument, OutputBuffer& out);

}  // namespace zunabi::cli
