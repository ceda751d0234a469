// How each output format says the outcome of one number. A new format is a
// value of OutputFormat and a writer here.
#pragma once

#include "cli/fd_io.h"
#include "cli/number_outcome.h"
#include "cli/options.h"

#include <memory>
#include <string_view>

namespace zunabi::cli {

class LineWriter {
public:
    virtual ~LineWriter() = default;
    // The number's line on out, without its newline, and whatever the format
    // says elsewhere. lineNumber is 0 for a number of the command line.
    virtual void Write(std::string_view input, const NumberOutcome& outcome, long lineNumber, OutputBuffer& out,
                       OutputBuffer& err) const = 0;
};

std::unique_ptr<LineWriter> MakeLineWriter(const Options& options);

}  // namespace zunabi::cli
