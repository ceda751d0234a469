// What converting one NUMBER gave, and the one function that converts it in
// the mode the options chose.
#pragma once

#include "arith/notation.h"
#include "cli/options.h"
#include "converter/number_conversion.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunabi::cli {

struct NumberOutcome {
    // Made once a number: a constructor of its own sets only what it must,
    // where the implicit one zeroes every byte first.
    NumberOutcome() {}

    std::vector<std::string> notices;
    std::optional<std::string> whole;  // written to the target row, when it was
    std::optional<WrittenFraction> fraction;
    std::optional<std::string> ratio;   // the result as P/Q, when asked for instead
    std::optional<DecimalRatio> value;  // the exact value of the result, when asked for
    std::optional<std::string> error;   // the error-report text
    bool stoppedByNotice = false;       // the error is the first notice

    bool HasResult() const { return !error && ((whole && fraction) || ratio); }

    // Strict mode: the first notice stops the number as an error would, and
    // as the readers notice before anything is written, nothing was.
    void StopAtFirstNotice();
};

// The number as WHOLE.FRACTION converted in the radices and the mode of the
// options: the window's 32-bit model, or any size under the digit cap. With
// withValue, a number that converted carries its exact value too.
NumberOutcome ConvertLine(const Options& options, std::string_view number, bool withValue);

}  // namespace zunabi::cli
