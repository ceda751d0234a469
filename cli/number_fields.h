// The five texts of one conversion of a NUMBER through the window's command:
// the radix and the source row as given, the target row's whole part going
// straight into the outcome.
#pragma once

#include "cli/number_conversion.h"
#include "converter/converter_fields.h"
#include "converter/number_text.h"

namespace zunabi::cli {

class NumberFields : public ConverterFields {
public:
    NumberFields(Direction direction, const std::string& radix, NumberParts number, NumberOutcome& outcome,
                 const RadixCorrected& radixCorrected);

    std::string Text(Field field) const override;
    void SetText(Field field, const std::string& text) override;
    // The fraction the command writes comes back to its caller in parts,
    // never made a text here.
    void SetFraction(Field, const WrittenFraction&) override {}

private:
    const Row& source_;
    const Row& target_;
    std::string radix_;
    NumberParts number_;
    NumberOutcome& outcome_;
    const RadixCorrected& radixCorrected_;
};

}  // namespace zunabi::cli
