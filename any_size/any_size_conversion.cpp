/*
 * Turns one number, given in parts or as a single text, into a value and writes that value in the
 * target radix. ConvertAnySize reads parts through ReadAnySize, which reports the characters it
 * stops at as notices, while ConvertAnySizeText uses ReadLiteral and LiteralValue and answers with
 * an error. Both hand the value to WriteValue, which settles the digit cap before WriteCapped
 * writes. The value travels in machine words or in GMP numbers, and words move over to GMP when
 * the writing needs it. A failed step leaves its error in the Conversion beside what was already
 * recorded.
 */
#include "any_size/any_size_conversion.h"

#include "any_size/big_number.h"
#include "any_size/word_conversion.h"
#include "conversion/notice_list.h"
#include "notation/alphabet.h"
#include "notation/scan.h"
#include "notation/typed_text.h"

#include <algorithm>
#include <utility>

namespace zunabi {

namespace {

// Where the any-size mode's reading stopped, if it stopped early, naming a
// character that cannot be seen: at the character that became text.Text()[at].
void NoticeTypedStop(ReadStop stop, const TypedText& text, std::size_t at, NoticeSink& notices)
{
    // A stop at the end of the text passes both tests and adds no notice.
    if (stop == ReadStop::BadChar)
        NoticeUnusableNamed(text.Typed(at), notices);
    else if (stop == ReadStop::SecondMark)
        NoticeStop(stop, text.Typed(at), notices);
}

// The sign in front of a part, and where its digits begin.
Sign SignOf(std::string_view text) { return text.starts_with(kMinusSign) ? Sign::Minus : Sign::Plus; }
// The sign is one character, so the digits begin at 1 after it. Only a minus is looked for here;
// anything else in front is left to the scanner.
std::size_t DigitsStart(Sign sign) { return sign == Sign::Minus ? 1 : 0; }

Expected<ReadValue> ReadQuotient(std::int32_t radix, const RatioText& ratio, NumberRead& read, NoticeSink& notices,
                                 Arithmetic arithmetic, Keeping keeping)
{
    const TypedText p(ratio.p), q(ratio.q);
    read.sign = SignOf(p.Text());
    const std::size_t first = DigitsStart(read.sign);
    const WholeDigits top = ScanWhole(radix, p.Text().substr(first), LetterCase::Either);
    // The scan began after the sign, so first is added back: in radix 10, "-12x" gives first 1 and
    // two digits, and the notice points at index 3, the x.
    NoticeTypedStop(top.stop, p, first + top.digits.size(), notices);
    const WholeDigits bottom = ScanWhole(radix, q.Text(), LetterCase::Either);
    NoticeTypedStop(bottom.stop, q, bottom.digits.size(), notices);
    // RatioDigits is put in place even when the digits are not kept, so the record still tells a
    // ratio from a number with a point.
    if (keeping == Keeping::All)
        read.digits.emplace<RatioDigits>(RatioDigits{std::string(top.digits), std::string(bottom.digits)});
    else
        read.digits.emplace<RatioDigits>();
    // No answer from QuotientInWords is not an error: control drops to GMP with the same digits. A
    // zero denominator is an answer, and is refused at once.
    if (arithmetic == Arithmetic::WordsWhereTheyFit && p.AsTyped(ratio.p) && q.AsTyped(ratio.q) &&
        top.stop == ReadStop::AtEnd && bottom.stop == ReadStop::AtEnd)
        if (const std::optional<WordRatio> words = QuotientInWords(radix, read.sign, top.digits, bottom.digits)) {
            if (words->denominator == 0) return Fail(MessageId::ZeroDenominator);
            return ReadValue(*words);
        }
    BigRatio big = BigQuotientValue(radix, read.sign, top.digits, bottom.digits);
    // BigRatio requires a denominator above 0, and the writers divide by it, so a zero must not
    // leave this function.
    if (big.denominator == 0) return Fail(MessageId::ZeroDenominator);
    return ReadValue(std::move(big));
}

// Returns a plain value where ReadQuotient returns an Expected, because no denominator is typed
// here that could be 0.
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
    // The fraction's digits come in two runs, before and inside the recurring part, so the
    // scanner's own stopAt gives the position instead of a digit count.
    NoticeTypedStop(digits.stop, fraction, digits.stopAt, notices);
    // The record takes string copies, which outlive the local TypedText objects that were scanned.
    if (keeping == Keeping::All)
        read.digits.emplace<PointDigits>(PointDigits{std::string(wholeDigits.digits), std::string(digits.nonRecurring),
                                                     std::string(digits.recurring), {}, {}, {}});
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
        // The cap plays no part in this form. The memory room goes along instead, and
        // WriteBigDigits applies it only when the expansion does not end within the digits asked
        // for.
        return WriteBigDigits(radix, value, writing.digits, written, writing.room);
    case ResultForm::Ratio:
        break;
    }
    // WriteBigNumber and WriteBigDigits refuse a bad radix themselves, but BigRatioText passes it
    // straight to GMP, so the ratio form is checked here.
    if (!IsRadix(radix)) return Message{MessageId::RangeError, {}};
    written.ratio = BigRatioText(radix, value);
    return std::nullopt;
}

// The value in words written in words where the form and its expansion
// allow, with GMP otherwise.
std::optional<Message> WriteWords(std::int32_t radix, const WordRatio& value, const DigitCap& cap,
                                  const Writing& writing, WrittenNumber& written)
{
    // A ratio in a radix outside the range skips this branch and gets its range error from
    // WriteWithGmp.
    if (IsRadix(radix) && writing.form == ResultForm::Ratio) {
        written.ratio = WordRatioText(radix, value);
        return std::nullopt;
    }
    if (writing.form == ResultForm::Exact) {
        // Only TooLong goes on to GMP, with written cleared so that nothing from the attempt in
        // words is left in it. OverCap is final, since GMP would meet the same cap.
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
    // First digits come straight here, even for a value held in words.
    return WriteWithGmp(radix, ToBigRatio(value), cap, writing, written);
}

Conversion ConvertInAnySize(const Mode& mode, RadixPair radices, const NumberText& number, const Writing& writing)
{
    return ConvertAnySize(radices, number, mode.cap, writing);
}

Conversion ConvertTextInAnySize(const Mode& mode, RadixPair radices, std::string_view number, const Writing& writing)
{
    return ConvertAnySizeText(radices, number, mode.cap, writing);
}

// The written number from the value read, kept as keeping asks.
void WriteCapped(ReadValue&& read, const DigitCap& cap, const Writing& writing, Conversion& result)
{
    const bool keep = writing.keeping == Keeping::All;
    if (auto* words = std::get_if<ExactValue::Words>(&read)) {
        result.error = WriteWords(result.radices.to, *words, cap, writing, result.written);
        if (keep) result.value.emplace(*words);
    } else {
        // The value is written first and moved into the result afterwards; the other order would
        // leave WriteWithGmp an emptied number. It is kept even when writing fails.
        BigRatio& big = std::get<BigRatio>(read);
        result.error = WriteWithGmp(result.radices.to, big, cap, writing, result.written);
        if (keep) result.value = ExactValueOf(std::move(big));
    }
}

// Where memory holds fewer digits than the cap, memory is the cap, and its
// error says so.
void WriteValue(ReadValue&& read, const DigitCap& setCap, const Writing& writing, Conversion& result)
{
    // Room equal to the cap counts as enough, so the cap's own error stands. With a cap of 1000
    // and room for 200 digits, 200 becomes the cap.
    const bool byMemory = writing.room && writing.room->digits < setCap.digits;
    if (!byMemory) return WriteCapped(std::move(read), setCap, writing, result);
    const DigitCap cap{writing.room->digits, setCap.name};
    WriteCapped(std::move(read), cap, writing, result);
    // Comparing with the exact error this cap produces replaces only the digit-limit error; a
    // range error passes through unchanged.
    if (result.error == DigitLimitError(cap)) result.error = MemoryRoomError(*writing.room);
}

// An exponent's digits as a count no larger than the cap, or nothing when
// the power would pass it.
std::optional<std::uint64_t> ExponentWithin(std::string_view digits, const DigitCap& cap)
{
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so value cannot overflow. With a cap of 1000, "1001" reaches
        // value 100, and 1000 > 999 refuses the last digit, while "1000" passes. The min keeps the
        // subtraction from wrapping when the digit is larger than the cap.
        if (value > cap.digits / 10 || value * 10 > cap.digits - std::min(digit, cap.digits)) return std::nullopt;
        value = value * 10 + digit;
        // Catches a single digit above a small cap: with cap 5 and digit 7 the test above compares
        // 0 with 0 and lets it through.
        if (value > cap.digits) return std::nullopt;
    }
    return value;
}

// The value of digits read whole, with their exponent; the exponent's error
// when its power would need more digits than the cap, before any is formed.
Expected<ReadValue> LiteralValue(std::int32_t radix, const LiteralDigits& digits, const DigitCap& cap,
                                 Arithmetic arithmetic)
{
    if (digits.form == NumberForm::Ratio) {
        // Both parts may carry a sign, and two minuses cancel: -3/-4 is positive, -3/4 and 3/-4
        // are negative.
        const Sign sign = (digits.sign == Sign::Minus) != (digits.qSign == Sign::Minus) ? Sign::Minus : Sign::Plus;
        if (arithmetic == Arithmetic::WordsWhereTheyFit)
            if (const std::optional<WordRatio> words = QuotientInWords(radix, sign, digits.p, digits.q)) {
                if (words->denominator == 0) return Fail(MessageId::ZeroDenominator);
                return ReadValue(*words);
            }
        BigRatio big = BigQuotientValue(radix, sign, digits.p, digits.q);
        if (big.denominator == 0) return Fail(MessageId::ZeroDenominator);
        return ReadValue(std::move(big));
    }
    FractionDigits fraction;
    fraction.nonRecurring = digits.nonRecurring;
    fraction.recurring = digits.recurring;
    fraction.marked = !digits.recurring.empty();
    const ReadExponent& exponent = digits.exponent;
    if (exponent.base == ExponentBase::None) {
        if (arithmetic == Arithmetic::WordsWhereTheyFit)
            if (const std::optional<WordRatio> words = PointInWords(radix, digits.sign, digits.whole, fraction))
                return ReadValue(*words);
        return ReadValue(BigPointValue(radix, digits.sign, digits.whole, fraction));
    }
    // An exponent is always worked out in GMP, whatever arithmetic says; ConvertAnySizeText relies
    // on getting a BigRatio back.
    const std::optional<std::uint64_t> power = ExponentWithin(exponent.digits, cap);
    if (!power) {
        const std::string sign = exponent.sign == Sign::Minus ? std::string(1, kMinusSign) : std::string();
        return Unexpected{{MessageId::ExponentTooLarge,
                           {sign + std::string(exponent.digits), cap.name, std::to_string(cap.digits)}}};
    }
    BigRatio big = BigPointValue(radix, digits.sign, digits.whole, fraction);
    // The exponent's base is 10 or 2 whatever the radix of the digits. In radix 10, 1.5e-3 is read
    // as 3/2 and becomes 3/2000.
    MultiplyByPower(big, exponent.base == ExponentBase::Ten ? 10 : 2, exponent.sign == Sign::Minus, *power);
    return ReadValue(std::move(big));
}

// What was read, into the record.
void KeepDigits(const LiteralDigits& digits, NumberRead& read, Keeping keeping)
{
    // For a ratio this is the sign of P alone; the sign of Q is kept beside the digits, and
    // LiteralValue combines the two.
    read.sign = digits.sign;
    read.point = digits.point;
    if (digits.form == NumberForm::Ratio) {
        RatioDigits ratio;
        if (keeping == Keeping::All) ratio = {std::string(digits.p), std::string(digits.q), digits.qSign};
        read.digits.emplace<RatioDigits>(std::move(ratio));
        return;
    }
    if (keeping == Keeping::Result) return;
    read.digits.emplace<PointDigits>(PointDigits{std::string(digits.whole), std::string(digits.nonRecurring),
                                                 std::string(digits.recurring), digits.exponent.base,
                                                 digits.exponent.sign, std::string(digits.exponent.digits)});
}

}  // namespace

Mode AnySizeMode(DigitCap cap, Unusable unusable)
{
    // Both conversion functions take their cap from the Mode they are called with, so the cap
    // moved in here is the one they apply.
    return {Model::AnySize, Typing::Forgiven, unusable, std::move(cap), &ConvertInAnySize,
            unusable == Unusable::Error ? &ConvertTextInAnySize : &ConvertParts};
}

Conversion ConvertAnySizeText(RadixPair radices, std::string_view number, const DigitCap& cap, const Writing& writing)
{
    Conversion result;
    result.radices = radices;
    const TypedText text(number);
    // Handed to ReadLiteral and kept in scope while the literal is in use; its digits become owned
    // strings only in KeepDigits.
    std::string buffer;
    const std::variant<LiteralRead, LiteralError> read = ReadLiteral(number, text, radices, buffer);
    if (const auto* error = std::get_if<LiteralError>(&read)) {
        result.error = error->message;
        result.errorColumn = error->column;
        return result;
    }
    const LiteralRead& literal = std::get<LiteralRead>(read);
    // A prefix may have named another radix than the caller did, so the result reports the one
    // used.
    result.radices.from = literal.radix;
    // Recorded before the value is formed, so a zero denominator or a refused exponent still comes
    // back with what was read.
    KeepDigits(literal.digits, result.read, writing.keeping);
    const Arithmetic arithmetic = IsRadix(radices.to) ? Arithmetic::WordsWhereTheyFit : Arithmetic::GmpOnly;
    Expected<ReadValue> value = LiteralValue(literal.radix, literal.digits, cap, arithmetic);
    if (!value) {
        result.error = value.Error();
        return result;
    }
    // An exponent moves the point: the number is answered as a whole one
    // where it leaves no fraction, with a point where it does (1e-3).
    if (literal.digits.exponent.base != ExponentBase::None) {
        // This get throws if the value is in words, so LiteralValue must keep returning a BigRatio
        // for every number with an exponent.
        const BigRatio& big = std::get<BigRatio>(*value);
        // Divisibility needs no lowest terms: 1.5e1 is held as 30/2, which divides evenly, so it
        // counts as a whole number.
        result.read.point = mpz_divisible_p(big.numerator.get_mpz_t(), big.denominator.get_mpz_t()) != 0
                                ? RadixPointIn::None
                                : RadixPointIn::Text;
    }
    WriteValue(std::move(*value), cap, writing, result);
    return result;
}

Expected<ReadValue> ReadAnySize(std::int32_t radix, const NumberText& number, NumberRead& read, NoticeSink& notices,
                                Arithmetic arithmetic, Keeping keeping)
{
    // Words are tried only for a source radix within the range.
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
    // The notices are collected inside result.read, so they are returned even when the reading
    // fails.
    Expected<ReadValue> read = ReadAnySize(radices.from, number, result.read, notices, arithmetic, writing.keeping);
    if (!read) {
        result.error = read.Error();
        return result;
    }
    WriteValue(std::move(*read), cap, writing, result);
    return result;
}

}  // namespace zunabi
