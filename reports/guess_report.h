// A number taken as rounded at its last digit (zunabi-cli --guess, the page): the
// simplest fraction among the values that round to it, and that fraction
// written out.
#pragma once

#include "reports/report_failure.h"
#include "reports/report_query.h"
#include "text/messages.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zunabi {

struct GuessReport {
    mpq_class fraction;  // in lowest terms
    // The open interval of the values that round to the number; nothing
    // when it is exact as typed (a recurring part, P/Q), and is the guess.
    std::optional<mpq_class> low;
    std::optional<mpq_class> high;
    std::string ratio;                        // P/Q in the target radix: "125/6", "5"
    std::variant<std::string, Message> expansion;  // in full there: "20.8'3", or what stopped it
};

// The number read in the query's mode and radix (every form the reader
// takes).
std::variant<GuessReport, ReportFailure> ReportGuess(const ReportQuery& query, std::string_view number);

}  // namespace zunabi
