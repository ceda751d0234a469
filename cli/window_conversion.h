// One NUMBER through the window's own command, in its 32-bit model.
#pragma once

#include "cli/number_conversion.h"

namespace zunabi::cli {

class WindowConversion : public NumberConversion {
public:
    explicit WindowConversion(ConversionSetting setting) : setting_(std::move(setting)) {}
    NumberOutcome ConvertNumber(std::string_view number) const override;

private:
    ConversionSetting setting_;
};

}  // namespace zunabi::cli
