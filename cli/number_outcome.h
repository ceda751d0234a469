// What converting one NUMBER gave, and the one function that converts it in
// the mode the options chose.
#pragma once

#include "cli/options.h"
#include "conversion/conversion.h"
#include "working/working.h"

#include <optional>
#include <string_view>

namespace zunabi::cli {

// Whether a number stopped, and where: at an error of its conversion, or at
// its first notice, which --strict makes its error.
enum class Stop : std::uint8_t { None, AtError, AtFirstNotice };

struct NumberOutcome {
    Conversion conversion;
    std::optional<Working> working;  // with --explain, once the fraction was written
    Stop stop = Stop::None;

    // The error that stopped the number: the conversion's, or its first
    // notice; nothing when none did.
    const Message* Error() const;
    // Its text: an error's as its report says it, a notice's as it is said.
    std::string ErrorText(Language language) const;
    bool HasResult() const { return stop == Stop::None && conversion.Complete(); }
    // A blank line of standard input (line from 1), which the plain lines
    // answer with a blank line and which fails no run.
    bool BlankLine(long line) const
    {
        return line > 0 && conversion.error && conversion.error->id == MessageId::EmptyNumber;
    }

    // A number written without a point is answered without one.
    bool WholeOnly() const;

    // Whether the exact value read is the result's (or, for a number an
    // error stopped after reading, the number's): no notice cut its reading.
    bool ValueIsTheNumbers() const;
};

// The number as WHOLE.FRACTION or P/Q converted in the radices and the mode
// of the options, explained when they ask for it; --strict stops it at its
// first notice.
NumberOutcome ConvertLine(const Options& options, std::string_view number);

// A number stopped by error with nothing converted: a blank line of a
// filter of any size (whatever --lenient reads a blank as), a line too long
// for memory, a number that ran out of it.
NumberOutcome StoppedOutcome(Message error);

}  // namespace zunabi::cli
