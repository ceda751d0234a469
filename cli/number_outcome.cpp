#include "cli/number_outcome.h"

#include "converter/number_text.h"
#include "platform/errors.h"
#include "unbounded/big_conversion.h"

namespace zunabi::cli {

namespace {

// Notices kept as the lines the tool says them in.
class CollectedNotices : public NoticeSink {
public:
    explicit CollectedNotices(std::vector<std::string>& notices) : notices_(notices) {}
    void ShowMessage(const Message& notice) noexcept override
    {
        try {
            notices_.push_back(MessageText(notice));
        } catch (...) {
        }
    }

private:
    std::vector<std::string>& notices_;
};

template <class Value>
void TakeConversion(Conversion<Value>&& conversion, bool withValue, NumberOutcome& outcome)
{
    WrittenNumber& written = conversion.written;
    // Decimal digits of a long value cost more than the conversion itself, so
    // they are made only when asked for.
    if (withValue && written.Complete()) outcome.value = AsRatio(*conversion.value);
    outcome.whole = std::move(written.whole);
    outcome.fraction = std::move(written.fraction);
    outcome.ratio = std::move(written.ratio);
    if (written.error) outcome.error = ErrorReportText(*written.error);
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
}

NumberOutcome ConvertLine(const Options& options, std::string_view number, bool withValue)
{
    NumberOutcome outcome;
    if (!options.radices) {
        outcome.error = ErrorReportText(options.radices.Error());
        return outcome;
    }
    CollectedNotices notices(outcome.notices);
    const NumberText text = ReadNumberText(number);
    if (options.unbounded)
        TakeConversion(ConvertBigNumber(*options.radices, text, options.maxDigits, notices, options.writing), withValue,
                       outcome);
    else
        TakeConversion(ConvertNumber(*options.radices, text, notices, options.writing), withValue, outcome);
    return outcome;
}

}  // namespace zunabi::cli
