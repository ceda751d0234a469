/*
 * Converts one number at any size: the radix text gives source and target, the number is read as
 * an exact ratio, and the ratio is written out in digits. An Exception becomes the outcome's
 * error, and what was stored before it stays.
 */
#include "cli/unbounded_conversion.h"

#include "cli/collected_notices.h"
#include "converter/number_text.h"
#include "platform/errors.h"
#include "platform/int_text.h"

namespace zunabi::cli {

NumberOutcome UnboundedConversion::ConvertNumber(std::string_view number) const
{
    NumberOutcome outcome;
    CollectedNotices notices(outcome.notices);
    try {
        const RadixChoice choice = RadixFromText(setting_.radix);
        if (choice.corrected) setting_.radixCorrected(setting_.radix, IntToStr(choice.radix));
        const std::int32_t from = SourceRadix(setting_.direction, choice.radix);
        const std::int32_t to = TargetRadix(setting_.direction, choice.radix);

        const NumberParts parts = SplitNumber(number);
        const BigRatio value = ReadBigRatio(from, parts.whole, parts.fraction, notices);
        BigNumberText text;
        try {
            WriteBigNumber(to, value, cap_, text);
        } catch (const Exception&) {
            // Keeps the whole part as far as it was written, then lets the outer handler record
            // the error.
            outcome.whole = SignedWholeText(text);
            throw;
        }
        outcome.whole = SignedWholeText(text);
        outcome.fraction = std::move(text.fraction);
        // Decimal digits of a long value cost more than the conversion itself.
        if (setting_.withValue) {
            mpq_class lowest(value.numerator, value.denominator);
            // Divides out common factors, so 6/4 is reported as 3 and 2.
            lowest.canonicalize();
            outcome.value = DecimalRatio{lowest.get_num().get_str(10), lowest.get_den().get_str(10)};
        }
    } catch (const Exception& e) {
        outcome.error = ErrorReportText(e);
    }
    return outcome;
}

}  // namespace zunabi::cli
