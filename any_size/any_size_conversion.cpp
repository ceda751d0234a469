#include "any_size/any_size_conversion.h"

#include "any_size/big_number.h"
#include "any_size/word_conversion.h"
#include "conversion/notice_list.h"
#include "notation/alphabet.h"
#include "notation/scan.h"
#include "notation/typed_text.h"

#include <utility>

namespace zunabi {

namespace {

// Where the any-size mode's reading stopped, if it stopped early, naming a
// character that cannot be seen: at the character that became text.Text()[at].
void NoticeTypedStop(ReadStop stop, const TypedText& text, std::size_t at, NoticeSink& notices)
{
    if (stop == ReadStop::BadChar)
        NoticeUnusableNamed(text.Typed(at), notices);
    else if (stop == ReadStop::SecondMark)
        NoticeStop(stop, text.Typed(at), notices);
}

// The sign in front of a part, and where its digits begin.
Sign SignOf(std::string_view text) { return text.starts_with(kMinusSign) ? Sign::Minus : Sign::Plus; }
std::size_t DigitsStart(Sign sign) { return sign == Sign::Minus ? 1 : 0; }

Expected<ReadValue> ReadQuotient(std::int32_t radix, const RatioText& ratio, NumberRead& read, NoticeSink& notices,
                                 Arithmetic arithmetic, Keeping keeping)
{
    const TypedText p(ratio.p), q(ratio.q);
    read.sign = SignOf(p.Text());
    const std::size_t first = DigitsStart(read.sign);
    const WholeDigits top = ScanWhole(radix, p.Text().substr(first), LetterCase::Either);
    NoticeTypedStop(top.stop, p, first + top.digits.size(), notices);
    const WholeDigits bottom = ScanWhole(radix, q.Text(), LetterCase::Either);
    NoticeTypedStop(bottom.stop, q, bottom.digits.size(), notices);
    if (keeping == Keeping::All)
        read.digits.emplace<RatioDigits>(RatioDigits{std::string(top.digits), std::string(bottom.digits)});
    else
        read.digits.emplace<RatioDigits>();
    if (arithmetic == Arithmetic::WordsWhereTheyFit && p.AsTyped(ratio.p) && q.AsTyped(ratio.q) &&
        top.stop == ReadStop::AtEnd && bottom.stop == ReadStop::AtEnd)
        if (const std::optional<WordRatio> words = QuotientInWords(radix, read.sign, top.digits, bottom.digits)) {
            if (words->denominator == 0) return Fail(MessageId::ZeroDenominator);
            return ReadValue(*words);
        }
    BigRatio big = BigQuotientValue(radix, read.sign, top.digits, bottom.digits);
    if (big.denominator == 0) return Fail(MessageId::ZeroDenominator);
    return ReadValue(std::move(big));
}

ReadValue ReadPoint(std::int32_t radix, const PointText& point, NumberRead& read, NoticeSink& notices,
                    Arithmetic arithmetic, Keeping keeping)
{
    const TypedText whole(point.whole), fraction(point.fraction);
    read.sign = SignOf(whole.Text());
    read.point = point.point;
    const std::size_t first = DigitsStart(read.sign);
    const WholeDigits wholeDigits = ScanWhole(radix, whole.Text().substr(first), LetterCase::Either);
    NoticeTypedStop(wholeDigits.stop, whole, first + wholeDigits.digits.size(), notices);
    const FractionDigits digits = ScanFraction(radix, fraction.Text(), LetterCase::Either);
    NoticeTypedStop(digits.stop, fraction, digits.stopAt, notices);
    if (keeping == Keeping::All)
        read.digits.emplace<PointDigits>(PointDigits{std::string(wholeDigits.digits), std::string(digits.nonRecurring),
                                         std::string(digits.recurring)});
    if (arithmetic == Arithmetic::WordsWhereTheyFit && whole.AsTyped(point.whole) && fraction.AsTyped(point.fraction) &&
        wholeDigits.stop == ReadStop::AtEnd && digits.stop == ReadStop::AtEnd)
        if (const std::optional<WordRatio> words = PointInWords(radix, read.sign, wholeDigits.digits, digits))
            return *words;
    return BigPointValue(radix, read.sign, wholeDigits.digits, digits);
}

// The value written with GMP, as the form asks.
std::optional<Message> WriteWithGmp(std::int32_t radix, const BigRatio& value, const DigitCap& cap,
                                    const Writing& writing, WrittenNumber& written)
{
    switch (writing.form) {
    case ResultForm::Exact:
        return WriteBigNumber(radix, value, cap, written);
    case ResultForm::FirstDigits:
        return WriteBigDigits(radix, value, writing.digits, written);
    case ResultForm::Ratio:
        break;
    }
    if (!IsRadix(radix)) return Message{MessageId::RangeError, {}};
    written.ratio = BigRatioText(radix, value);
    return std::nullopt;
}

// The value in words written in words where the form and its expansion
// allow, with GMP otherwise.
std::optional<Message> WriteWords(std::int32_t radix, const WordRatio& value, const DigitCap& cap,
                                  const Writing& writing, WrittenNumber& written)
{
    if (IsRadix(radix) && writing.form == ResultForm::Ratio) {
        written.ratio = WordRatioText(radix, value);
        return std::nullopt;
    }
    if (writing.form == ResultForm::Exact) {
        switch (WriteWordNumber(radix, value, cap, written)) {
        case WordsWriting::Written:
            return std::nullopt;
        case WordsWriting::OverCap:
            return DigitLimitError(cap);
        case WordsWriting::TooLong:
            written = {};
            break;
        }
    }
    return WriteWithGmp(radix, ToBigRatio(value), cap, writing, written);
}

Conversion ConvertInAnySize(const Mode& mode, RadixPair radices, const NumberText& number, const Writing& writing)
{
    return ConvertAnySize(radices, number, mode.cap, writing);
}

}  // namespace

Mode AnySizeMode(DigitCap cap) { return {Model::AnySize, Typing::Forgiven, std::move(cap), &ConvertInAnySize}; }

Expected<ReadValue> ReadAnySize(std::int32_t radix, const NumberText& number, NumberRead& read, NoticeSink& notices,
                                Arithmetic arithmetic, Keeping keeping)
{
    if (!IsRadix(radix)) arithmetic = Arithmetic::GmpOnly;
    if (const auto* ratio = std::get_if<RatioText>(&number))
        return ReadQuotient(radix, *ratio, read, notices, arithmetic, keeping);
    return ReadPoint(radix, std::get<PointText>(number), read, notices, arithmetic, keeping);
}

Conversion ConvertAnySize(RadixPair radices, const NumberText& number, const DigitCap& cap, const Writing& writing,
                          Arithmetic arithmetic)
{
    Conversion result;
    result.radices = radices;
    NoticeList notices(result.read.notices);
    // A radix that cannot be written in takes GMP's path to its range error.
    if (!IsRadix(radices.to)) arithmetic = Arithmetic::GmpOnly;
    Expected<ReadValue> read = ReadAnySize(radices.from, number, result.read, notices, arithmetic, writing.keeping);
    if (!read) {
        result.error = read.Error();
        return result;
    }
    const bool keep = writing.keeping == Keeping::All;
    if (auto* words = std::get_if<ExactValue::Words>(&*read)) {
        result.error = WriteWords(radices.to, *words, cap, writing, result.written);
        if (keep) result.value.emplace(*words);
    } else {
        BigRatio& big = std::get<BigRatio>(*read);
        result.error = WriteWithGmp(radices.to, big, cap, writing, result.written);
        if (keep) result.value = ExactValueOf(std::move(big));
    }
    return result;
}

}  // namespace zunabi
