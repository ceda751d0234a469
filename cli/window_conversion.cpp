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
    try {
        Conversion conversion = ConvertRow(setting_.direction, fields, notices);
        outcome.fraction = std::move(conversion.fraction);
        if (setting_.withValue) outcome.value = AsRatio(conversion.value);
    } catch (const Exception& e) {
        outcome.error = ErrorReportText(e);
    }
    return outcome;
}

}  // namespace zunabi::cli
