#include "cli/number_outcome.h"

#include "notation/number_text.h"
#include "text/errors.h"
#include "any_size/big_conversion.h"

namespace zunabi::cli {

namespace {

// Notices kept as the lines the tool says them in.
class CollectedNotices : public NoticeSink {
public:
    CollectedNotices(std::vector<Said>& notices, Language language) : notices_(notices), language_(language) {}
    void ShowMessage(const Message& notice) noexcept override
    {
        try {
            notices_.push_back({MessageCode(notice.id), MessageText(notice, language_)});
        } catch (...) {
        }
    }

private:
    std::vector<Said>& notices_;
    Language language_;
};

Said ErrorSaid(const Message& error, Language language)
{
    return {MessageCode(error.id), ErrorReportText(error, language)};
}

template <class Value>
void TakeConversion(Conversion<Value>&& conversion, bool withValue, Language language, NumberOutcome& outcome)
{
    WrittenNumber& written = conversion.written;
    // Decimal digits of a long value cost more than the conversion itself, so
    // they are made only when asked for. A notice means the number was not
    // read in full: what was read is the result's value, no error's.
    if (withValue && conversion.value && (written.Complete() || outcome.notices.empty()))
        outcome.value = AsRatio(*conversion.value);
    outcome.whole = std::move(written.whole);
    outcome.fraction = std::move(written.fraction);
    outcome.ratio = std::move(written.ratio);
    if (written.error) outcome.error = ErrorSaid(*written.error, language);
}

}  // namespace

void NumberOutcome::StopAtFirstNotice()
{
    if (notices.empty()) return;
    notices.resize(1);
    error = notices.front();
    stoppedByNotice = true;
    whole.reset();
    fraction.reset();
    ratio.reset();
    value.reset();
    working.reset();
}

NumberOutcome ConvertLine(const Options& options, std::string_view number, bool withValue)
{
    NumberOutcome outcome;
    if (!options.radices) {
        outcome.error = ErrorSaid(options.radices.Error(), options.language);
        return outcome;
    }
    CollectedNotices notices(outcome.notices, options.language);
    const NumberText text = ReadNumberText(number, options.unbounded ? Typing::Forgiven : Typing::AsIs);
    // The whole part is all of the text just when no point cut it.
    outcome.pointless = !text.ratio && text.whole.size() == number.size();
    const bool explain = options.explain != Explain::None;
    Writing writing = options.writing;
    writing.keepValue = withValue || explain;
    if (options.unbounded) {
        BigConversion conversion = ConvertBigNumber(*options.radices, text, options.maxDigits, notices, writing);
        if (explain && conversion.value)
            outcome.working =
                ExplainConversion(*options.radices, text, Typing::Forgiven, *conversion.value, conversion.written);
        TakeConversion(std::move(conversion), withValue, options.language, outcome);
    } else {
        WindowConversion conversion = ConvertNumber(*options.radices, text, notices, writing);
        if (explain && conversion.value)
            outcome.working = ExplainConversion(*options.radices, text, Typing::AsIs,
                                                RatioFromDecimal(AsRatio(*conversion.value)), conversion.written);
        TakeConversion(std::move(conversion), withValue, options.language, outcome);
    }
    return outcome;
}

}  // namespace zunabi::cli
