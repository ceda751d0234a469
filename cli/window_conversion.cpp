#include "cli/window_conversion.h"

#include "cli/collected_notices.h"
#include "cli/number_fields.h"
#include "platform/errors.h"

namespace zunabi::cli {

NumberOutcome WindowConversion::ConvertNumber(std::string_view number) const
{
    NumberOutcome outcome;
    CollectedNotices notices(outcome.notices);
    NumberFields fields(setting_.direction, setting_.radix, SplitNumber(number), outcome, setting_.radixCorrected);
    // The command's errors as values: a number in a long input that ends in
    // an error costs no more than one that converts.
    Expected<Conversion> conversion = TryConvertRow(setting_.direction, fields, notices);
    if (!conversion) {
        outcome.error = ErrorReportText(MessageText(conversion.Error()));
        return outcome;
    }
    outcome.fraction = std::move(conversion->fraction);
    if (setting_.withValue) outcome.value = AsRatio(conversion->value);
    return outcome;
}

}  // namespace zunabi::cli
