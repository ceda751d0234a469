// How each output format says the outcome of one number. A new format is a
// value of OutputFormat and a writer here.
#pragma once

#include "cli/fd_io.h"
#include "cli/number_outcome.h"
#include "cli/options.h"

#include <memory>
#include <string_view>

namespace zunabi::cli {

// Where a number came from, as its notices and errors name it.
struct NumberPlace {
    long line = 0;             // of standard input, from 1; 0 for an argument
    std::size_t argument = 0;  // among two or more arguments, from 1; else 0
};

class LineWriter {
public:
    virtual ~LineWriter() = default;
    // The number's line on out, without its newline, and whatever the format
    // says elsewhere. Everything that may want memory is made before the
    // first byte goes out, so that a number that runs out of it has written
    // nothing and its error line takes its place. Only the working's rows
    // are made as they go out, one at a time: their numbers are sized before
    // the first byte, and what else a row takes it gives back before the next.
    virtual void Write(std::string_view input, const NumberOutcome& outcome, NumberPlace place, OutputBuffer& out,
                       OutputBuffer& err) const = 0;
};

std::unique_ptr<LineWriter> MakeLineWriter(const Options& options);

}  // namespace zunabi::cli
