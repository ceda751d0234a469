// What converting one NUMBER gave, and the one function that converts it in
// the mode the options chose.
#pragma once

#include "notation/scan.h"
#include "cli/options.h"
#include "window_model/window_conversion.h"
#include "working/working.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunabi::cli {

// A notice or an error as the tool says it, with its code for scripts.
struct Said {
    std::string_view code;  // MessageCode's
    std::string text;       // in the options' language
};

struct NumberOutcome {
    // Made once a number: a constructor of its own sets only what it must,
    // where the implicit one zeroes every byte first.
    NumberOutcome() {}

    std::vector<Said> notices;
    std::optional<std::string> whole;  // written to the target row, when it was
    std::optional<WrittenFraction> fraction;
    std::optional<std::string> ratio;   // the result as P/Q, when asked for instead
    // The exact value, when asked for and the number was read in full: that
    // of the result, or of the number an error stopped after reading.
    std::optional<DecimalRatio> value;
    std::optional<Said> error;          // its text the error-report text
    bool stoppedByNotice = false;       // the error is the first notice
    bool pointless = false;             // the number was written without a point, and is no P/Q
    std::optional<Working> working;     // with --explain, once the fraction was written

    bool HasResult() const { return !error && ((whole && fraction) || ratio); }

    // A number written without a point is answered without one.
    bool WholeOnly() const { return pointless && !ratio && fraction && FractionText(*fraction) == "0"; }

    // Strict mode: the first notice stops the number as an error would, and
    // as the readers notice before anything is written, nothing was.
    void StopAtFirstNotice();
};

// The number as WHOLE.FRACTION converted in the radices and the mode of the
// options: the window's 32-bit model, or any size under the digit cap. With
// withValue, a number that converted carries its exact value too.
NumberOutcome ConvertLine(const Options& options, std::string_view number, bool withValue);

}  // namespace zunabi::cli
