// One NUMBER of any size: a sign, digits of either case, a cap on the digits
// of fraction.
#pragma once

#include "cli/number_conversion.h"
#include "unbounded/big_number.h"

namespace zunabi::cli {

class UnboundedConversion : public NumberConversion {
public:
    UnboundedConversion(ConversionSetting setting, DigitCap cap)
        : setting_(std::move(setting)), cap_(std::move(cap)) {}
    NumberOutcome ConvertNumber(std::string_view number) const override;

private:
    ConversionSetting setting_;
    DigitCap cap_;
};

}  // namespace zunabi::cli
