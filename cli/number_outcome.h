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

// Told the radix text that was put back to 16, each time.
using RadixCorrected = std::function<void(const std::string& typed, const std::string& used)>;

// How a NUMBER is converted.
class NumberConversion {
public:
    virtual ~NumberConversion() = default;
    virtual NumberOutcome Convert(std::string_view number) const = 0;
};

// One NUMBER through the window's own command, in its 32-bit model.
class WindowConversion : public NumberConversion {
public:
    // withValue: work out the exact value of each result too.
    WindowConversion(Direction direction, std::string radix, bool withValue, RadixCorrected radixCorrected)
        : direction_(direction), radix_(std::move(radix)), withValue_(withValue),
          radixCorrected_(std::move(radixCorrected)) {}

    NumberOutcome Convert(std::string_view number) const override;

private:
    Direction direction_;
    std::string radix_;
    bool withValue_;
    RadixCorrected radixCorrected_;
};

// One NUMBER of any size: a sign, digits of either case, at most maxDigits
// digits of fraction.
class UnboundedConversion : public NumberConversion {
public:
    UnboundedConversion(Direction direction, std::string radix, std::size_t maxDigits, bool withValue,
                        RadixCorrected radixCorrected)
        : direction_(direction), radix_(std::move(radix)), maxDigits_(maxDigits), withValue_(withValue),
          radixCorrected_(std::move(radixCorrected)) {}

    NumberOutcome Convert(std::string_view number) const override;

private:
    Direction direction_;
    std::string radix_;
    std::size_t maxDigits_;
    bool withValue_;
    RadixCorrected radixCorrected_;
};

}  // namespace zunabi::cli
