#include "cli/number_outcome.h"

#include "arith/notation.h"
#include "converter/number_text.h"
#include "platform/errors.h"
#include "platform/int_text.h"
#include "unbounded/big_number.h"

namespace zunabi::cli {

namespace {

class CollectedNotices : public NoticeSink {
public:
    explicit CollectedNotices(std::vector<std::string>& notices) : notices_(notices) {}
    void ShowMessage(std::string_view text) noexcept override
    {
        try {
            notices_.emplace_back(text);
        } catch (...) {
        }
    }

private:
    std::vector<std::string>& notices_;
};

// The five texts of one conversion: the radix and the source row as given,
// the target row's texts going straight into the outcome.
class NumberFields : public ConverterFields {
public:
    NumberFields(Direction direction, const std::string& radix, NumberParts number, NumberOutcome& outcome,
                 const RadixCorrected& radixCorrected)
        : source_(SourceRow(direction)),
          target_(TargetRow(direction)),
          radix_(radix),
          number_(number),
          outcome_(outcome),
          radixCorrected_(radixCorrected)
    {
    }

    std::string Text(Field field) const override
    {
        if (field == Field::EditBase) return radix_;
        if (field == source_.whole) return std::string(number_.whole);
        if (field == source_.fraction) return std::string(number_.fraction);
        if (field == target_.whole) return outcome_.whole.value_or(StartUpText(field));
        return outcome_.fraction.value_or(StartUpText(field));
    }

    void SetText(Field field, const std::string& text) override
    {
        if (field == Field::EditBase) {
            radixCorrected_(radix_, text);
            radix_ = text;
        } else if (field == target_.whole) {
            outcome_.whole = text;
        } else if (field == target_.fraction) {
            outcome_.fraction = text;
        }
    }

private:
    const Row& source_;
    const Row& target_;
    std::string radix_;
    NumberParts number_;
    NumberOutcome& outcome_;
    const RadixCorrected& radixCorrected_;
};

}  // namespace

void NumberOutcome::StopAtFirstNotice()
{
    if (notices.empty()) return;
    notices.resize(1);
    error = notices.front();
    whole.reset();
    fraction.reset();
    value.reset();
}

NumberOutcome WindowConversion::Convert(std::string_view number) const
{
    NumberOutcome outcome;
    CollectedNotices notices(outcome.notices);
    NumberFields fields(direction_, radix_, SplitNumber(number), outcome, radixCorrected_);
    try {
        const NumberValue value = zunabi::Convert(direction_, fields, notices);
        if (withValue_) outcome.value = AsRatio(value);
    } catch (const Exception& e) {
        outcome.error = ErrorReportText(e.Message());
    }
    return outcome;
}

NumberOutcome UnboundedConversion::Convert(std::string_view number) const
{
    NumberOutcome outcome;
    CollectedNotices notices(outcome.notices);
    try {
        const RadixChoice choice = RadixFromText(radix_);
        if (choice.corrected) radixCorrected_(radix_, IntToStr(choice.radix));
        const std::int32_t from = SourceRadix(direction_, choice.radix);
        const std::int32_t to = TargetRadix(direction_, choice.radix);

        const NumberParts parts = SplitNumber(number);
        const mpq_class value = ReadBigNumber(from, parts.whole, parts.fraction, notices);
        BigNumberText text;
        auto signedWhole = [&text] {
            if (text.negative) text.whole.insert(0, 1, '-');
            return std::move(text.whole);
        };
        try {
            WriteBigNumber(to, value, maxDigits_, text);
        } catch (const Exception&) {
            outcome.whole = signedWhole();
            throw;
        }
        outcome.whole = signedWhole();
        outcome.fraction = FractionText(text.nonRecurring, text.recurring);
        // Decimal digits of a long value cost more than the conversion itself.
        if (withValue_) outcome.value = DecimalRatio{value.get_num().get_str(10), value.get_den().get_str(10)};
    } catch (const Exception& e) {
        outcome.error = ErrorReportText(e.Message());
    }
    return outcome;
}

}  // namespace zunabi::cli
