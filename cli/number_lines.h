// The line zunabi-cli writes for one number: plain, or a JSON object.
#pragma once

#include "cli/fd_io.h"
#include "cli/number_outcome.h"

#include <string>
#include <string_view>

namespace zunabi::cli {

// WHOLE.FRACTION, or "error: " and the error text; without the newline.
void WritePlainLine(const NumberOutcome& outcome, OutputBuffer& out);

// One JSON object on one line, for any input bytes: invalid UTF-8 becomes
// U+FFFD. Keys in a fixed order: input, result, whole, fraction,
// non_recurring, recurring, numerator, denominator, notices, error.
std::string JsonLine(std::string_view input, const NumberOutcome& outcome);

}  // namespace zunabi::cli
