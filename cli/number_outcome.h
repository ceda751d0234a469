// What converting one NUMBER gave: the texts written, the notices, the error.
#pragma once

#include "converter/conversion_commands.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunabi::cli {

struct NumberOutcome {
    std::vector<std::string> notices;
    std::optional<std::string> whole;     // written to the target row, when it was
    std::optional<std::string> fraction;
    std::optional<DecimalRatio> value;    // the exact value of the result, when asked for
    std::optional<std::string> error;     // the error-report text

    // Strict mode: the first notice stops the number as an error would, and
    // as the readers notice before anything is written, nothing was.
    void StopAtFirstNotice();
};

// One NUMBER through the window's own command, over fields in memory.
class WindowConversion {
public:
    // Told the radix text that was put back to 16, each time.
    using RadixCorrected = std::function<void(const std::string& typed, const std::string& used)>;
    // withValue: work out the exact value of each result too.
    WindowConversion(Direction direction, std::string radix, bool withValue, RadixCorrected radixCorrected)
        : direction_(direction), radix_(std::move(radix)), withValue_(withValue),
          radixCorrected_(std::move(radixCorrected)) {}

    NumberOutcome Convert(std::string_view number) const;

private:
    Direction direction_;
    std::string radix_;
    bool withValue_;
    RadixCorrected radixCorrected_;
};

}  // namespace zunabi::cli
