// How one NUMBER of the command line or of standard input is converted.
#pragma once

#include "cli/number_outcome.h"

#include <functional>
#include <string>
#include <string_view>

namespace zunabi::cli {

// Told the radix text that was put back to 16, each time.
using RadixCorrected = std::function<void(const std::string& typed, const std::string& used)>;

// What every conversion is given besides the number.
struct ConversionSetting {
    Direction direction;
    std::string radix;
    bool withValue;  // work out the exact value of each result too
    RadixCorrected radixCorrected;
};

class NumberConversion {
public:
    virtual ~NumberConversion() = default;
    virtual NumberOutcome ConvertNumber(std::string_view number) const = 0;
};

}  // namespace zunabi::cli
