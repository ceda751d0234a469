#include "cli/number_outcome.h"

#include "text/error_report.h"

namespace zunabi::cli {

const Message* NumberOutcome::Error() const
{
    switch (stop) {
    case Stop::None:
        break;
    case Stop::AtError:
        return &*conversion.error;
    case Stop::AtFirstNotice:
        return &conversion.read.notices.front();
    }
    return nullptr;
}

std::string NumberOutcome::ErrorText(Language language) const
{
    const Message* error = Error();
    if (!error) return {};
    return stop == Stop::AtFirstNotice ? MessageText(*error, language) : ErrorReportText(*error, language);
}

bool NumberOutcome::WholeOnly() const
{
    const WrittenNumber& written = conversion.written;
    return conversion.read.point == RadixPointIn::None && conversion.read.Form() == NumberForm::Point &&
           written.fraction && FractionText(*written.fraction) == "0";
}

bool NumberOutcome::ValueIsTheNumbers() const
{
    return conversion.value && stop != Stop::AtFirstNotice &&
           (conversion.Complete() || conversion.read.notices.empty());
}

NumberOutcome ConvertLine(const Options& options, std::string_view number)
{
    NumberOutcome outcome;
    if (!options.radices) {
        outcome.conversion.error = options.radices.Error();
        outcome.stop = Stop::AtError;
        return outcome;
    }
    outcome.conversion = Convert(options.mode, *options.radices, number, options.writing);
    if (options.notices == NoticeRule::Stop && !outcome.conversion.read.notices.empty()) {
        // As the readers notice before anything is written, nothing was.
        outcome.stop = Stop::AtFirstNotice;
        return outcome;
    }
    if (outcome.conversion.error) outcome.stop = Stop::AtError;
    if (options.explain != Explain::None) outcome.working = ExplainConversion(outcome.conversion);
    return outcome;
}

}  // namespace zunabi::cli
