/*
 * Gives a conversion command its texts and takes back what it sets, so that a corrected radix is
 * what later reads of EditBase return.
 */
#include "cli/number_fields.h"

namespace zunabi::cli {

NumberFields::NumberFields(Direction direction, const std::string& radix, NumberParts number,
                           NumberOutcome& outcome, const RadixCorrected& radixCorrected)
    : source_(SourceRow(direction)),
      target_(TargetRow(direction)),
      radix_(radix),
      number_(number),
      outcome_(outcome),
      radixCorrected_(radixCorrected)
{
}

std::string NumberFields::Text(Field field) const
{
    if (field == Field::EditBase) return radix_;
    if (field == source_.whole) return std::string(number_.whole);
    if (field == source_.fraction) return std::string(number_.fraction);
    // The commands never read the target row.
    return StartUpText(field);
}

void NumberFields::SetText(Field field, const std::string& text)
{
    if (field == Field::EditBase) {
        // Called before the assignment, because it is passed the old radix as well as the new one.
        radixCorrected_(radix_, text);
        radix_ = text;
    } else if (field == target_.whole) {
        // A text set for a field other than these two is dropped.
        outcome_.whole = text;
    }
}

}  // namespace zunabi::cli
