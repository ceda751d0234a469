// What converting one NUMBER gave: the texts written, the notices, the error.
#pragma once

#include "arith/notation.h"
#include "converter/conversion_commands.h"

#include <optional>
#include <string>
#include <vector>

namespace zunabi::cli {

struct NumberOutcome {
    // Made once a number: a constructor of its own sets only what it must,
    // where the implicit one zeroes every byte first.
    NumberOutcome() {}

    std::vector<std::string> notices;
    std::optional<std::string> whole;  // written to the target row, when it was
    std::optional<WrittenFraction> fraction;
    std::optional<DecimalRatio> value;  // the exact value of the result, when asked for
    std::optional<std::string> error;   // the error-report text
    bool stoppedByNotice = false;       // the error is the first notice

    bool HasResult() const { return !error && whole && fraction; }

    // Strict mode: the first notice stops the number as an error would, and
    // as the readers notice before anything is written, nothing was.
    void StopAtFirstNotice();
};

}  // namespace zunabi::cli
