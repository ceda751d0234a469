/*
 * Converts one number and records in stop how it ended, which Error, ErrorText and
 * ValueIsTheNumbers then go by. Whoever sets stop must keep it in step with the conversion:
 * AtError needs the error set and AtFirstNotice at least one notice, since Error takes them
 * without a check.
 */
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
    // A fraction of "0" is not enough: the number must also have been read without a radix point
    // and in the Point form. The cheap tests come first, so the fraction's text is made only when
    // they pass.
    const WrittenNumber& written = conversion.written;
    return conversion.read.point == RadixPointIn::None && conversion.read.Form() == NumberForm::Point &&
           written.fraction && FractionText(*written.fraction) == "0";
}

bool NumberOutcome::ValueIsTheNumbers() const
{
    // A conversion that is not complete keeps its value only if reading gave no notices.
    return conversion.value && stop != Stop::AtFirstNotice &&
           (conversion.Complete() || conversion.read.notices.empty());
}

namespace {

// A conversion stopped before anything was read.
Conversion Stopped(const Message& error)
{
    Conversion stopped;
    stopped.error = error;
    return stopped;
}

}  // namespace

NumberOutcome ConvertLine(const Options& options, std::string_view number)
{
    // Made in place, never moved: a filter makes a million.
    NumberOutcome outcome{options.radices ? Convert(options.mode, *options.radices, number, options.writing)
                                          : Stopped(options.radices.Error()),
                          std::nullopt, Stop::None};
    if (!options.radices) {
        outcome.stop = Stop::AtError;
        return outcome;
    }
    // Tested before the conversion's error, so a number with both a notice and an error stops at
    // the notice.
    if (options.notices == NoticeRule::Stop && !outcome.conversion.read.notices.empty()) {
        // As the readers notice before anything is written, nothing was.
        outcome.stop = Stop::AtFirstNotice;
        return outcome;
    }
    if (outcome.conversion.error) outcome.stop = Stop::AtError;
    // Reached after an error too, unlike the early returns above, which leave working empty.
    if (options.explain != Explain::None) outcome.working = ExplainConversion(outcome.conversion);
    return outcome;
}

NumberOutcome StoppedOutcome(Message error)
{
    NumberOutcome outcome{Stopped(error), std::nullopt, Stop::AtError};
    return outcome;
}

}  // namespace zunabi::cli
