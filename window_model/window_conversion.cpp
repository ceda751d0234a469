/*
 * Converts one number by value: ReadNumber turns the typed text into a whole part and a reduced
 * fraction, and WriteNumber turns that pair into digits of the target radix. ConvertInWindowModel
 * runs the two in that order on one Conversion, which gathers what was read, the value, the
 * written text and the error that stopped a step; WindowMode hands that function out in its Mode.
 * Reading scans the text before evaluating it, so the digits can be kept even when their value
 * overflows.
 */
#include "window_model/window_conversion.h"

#include "conversion/notice_list.h"
#include "window_model/whole_number.h"

#include <utility>

namespace zunabi {

namespace {

// P and Q, each as a whole part is read, into a whole part and a reduced
// fraction.
Expected<NumberValue> RatioValue(std::int32_t radix, const RatioText& text, const WholeDigits& top,
                                 const WholeDigits& bottom, NoticeSink& notices)
{
    const Expected<std::int32_t> p = WholeValue(radix, text.p, top, notices);
    if (!p) return Unexpected{p.Error()};
    const Expected<std::int32_t> q = WholeValue(radix, text.q, bottom, notices);
    if (!q) return Unexpected{q.Error()};
    // Must come before the remainder and the quotient. An empty Q reads as 0, so it ends here too.
    if (*q == 0) return Fail(MessageId::ZeroDenominator);
    // Both are read, so from 0 to 2^31 - 2: no step below can overflow.
    const std::int32_t rest = *p % *q;
    // Gcd(0, q) is q, so an exact division leaves 0/1: 6/3 gives 2 and 0/1, while 22/8 leaves 6,
    // divides by 2 and gives 2 and 3/4.
    const std::int32_t g = Gcd(rest, *q);
    return NumberValue{*p / *q, {rest / g, *q / g}};
}

}  // namespace

Expected<NumberValue> ReadNumber(std::int32_t radix, const NumberText& number, NumberRead& read, NoticeSink& notices,
                                 Keeping keeping)
{
    const bool keep = keeping == Keeping::All;
    if (const auto* ratio = std::get_if<RatioText>(&number)) {
        const WholeDigits top = ScanWhole(radix, ratio->p, LetterCase::UpperOnly);
        const WholeDigits bottom = ScanWhole(radix, ratio->q, LetterCase::UpperOnly);
        // The alternative is set even when the digits are not kept, so that read still tells P/Q
        // from a number with a point.
        if (keep)
            read.digits.emplace<RatioDigits>(RatioDigits{std::string(top.digits), std::string(bottom.digits)});
        else
            read.digits.emplace<RatioDigits>();
        return RatioValue(radix, *ratio, top, bottom, notices);
    }
    const PointText& point = std::get<PointText>(number);
    read.point = point.point;
    const WholeDigits whole = ScanWhole(radix, point.whole, LetterCase::UpperOnly);
    const FractionDigits fraction = ScanFraction(radix, point.fraction, LetterCase::UpperOnly);
    if (keep)
        read.digits.emplace<PointDigits>(PointDigits{std::string(whole.digits), std::string(fraction.nonRecurring),
                                                     std::string(fraction.recurring), {}, {}, {}});
    const Expected<std::int32_t> wholeValue = WholeValue(radix, point.whole, whole, notices);
    if (!wholeValue) return Unexpected{wholeValue.Error()};
    const Expected<FractionValue> fractionValue = FractionValueOf(radix, point.fraction, fraction, notices);
    if (!fractionValue) return Unexpected{fractionValue.Error()};
    return NumberValue{*wholeValue, *fractionValue};
}

namespace {

Conversion ConvertInWindowModel(const Mode&, RadixPair radices, const NumberText& number, const Writing& writing)
{
    Conversion result;
    result.radices = radices;
    NoticeList notices(result.read.notices);
    const Expected<NumberValue> value = ReadNumber(radices.from, number, result.read, notices, writing.keeping);
    if (!value) {
        result.error = value.Error();
        return result;
    }
    if (writing.keeping == Keeping::All) result.value.emplace(AsWords(*value));
    // Writes from the local value, since result.value is filled only under Keeping::All. An error
    // here can come with a whole part already written.
    result.error = WriteNumber(radices.to, *value, writing, result.written);
    return result;
}

}  // namespace

Mode WindowMode() { return {Model::Window, Typing::AsIs, Unusable::Notice, {}, &ConvertInWindowModel, &ConvertParts}; }

ExactValue::Words AsWords(const NumberValue& value)
{
    const auto q = static_cast<std::uint64_t>(value.fraction.denominator);
    // Widened to 64 bits before multiplying, as the product can pass 32. 2 and 3/4 give 2 × 4 + 3
    // = 11 over 4; adding a multiple of q to the numerator keeps the ratio reduced.
    return {false, static_cast<std::uint64_t>(value.whole) * q + static_cast<std::uint64_t>(value.fraction.numerator), q};
}

std::optional<Message> WriteNumber(std::int32_t radix, const NumberValue& value, const Writing& writing,
                                   WrittenNumber& written)
{
    if (writing.form == ResultForm::Ratio) {
        const ExactValue::Words ratio = AsWords(value);
        Expected<std::string> numerator = WideToBaseStr(radix, ratio.numerator);
        if (!numerator) return numerator.Error();
        // The denominator's result needs no check: only a bad radix fails, and the numerator's
        // call has already passed with the same one.
        written.ratio = *numerator + kRatioMark + *WideToBaseStr(radix, ratio.denominator);
        return std::nullopt;
    }
    Expected<std::string> whole = IntToBaseStr(radix, value.whole);
    if (!whole) return whole.Error();
    written.whole = std::move(*whole);
    // The exact expansion is made for FirstDigits as well, so the limit on the denominator holds
    // for that form too.
    Expected<WrittenFraction> fraction = FractionToBaseStr(radix, value.fraction.numerator, value.fraction.denominator);
    if (!fraction) return fraction.Error();
    if (writing.form != ResultForm::FirstDigits) {
        written.fraction = std::move(*fraction);
        return std::nullopt;
    }
    // The first digits go on past the exact ones only when the fraction
    // recurs; more of them than memory holds are refused before any is made.
    if (!fraction->recurring.empty() && writing.room && writing.digits > writing.room->digits)
        return MemoryRoomError(*writing.room);
    written.fraction = FirstDigits(*fraction, writing.digits);
    return std::nullopt;
}

}  // namespace zunabi
