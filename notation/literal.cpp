#include "notation/literal.h"

#include "notation/alphabet.h"

#include <optional>

namespace zunabi {

namespace {

// The group separators people put between digits: _ and the thin spaces
// U+2009 and U+202F.
constexpr std::string_view kThinSpace = "\xE2\x80\x89";
constexpr std::string_view kNarrowSpace = "\xE2\x80\xAF";

std::size_t SeparatorAt(std::string_view text, std::size_t at)
{
    const std::string_view rest = text.substr(at);
    if (rest.starts_with('_')) return 1;
    if (rest.starts_with(kThinSpace) || rest.starts_with(kNarrowSpace)) return kThinSpace.size();
    return 0;
}

// One pass over the forgiven text, which knows where each character was
// typed.
class Reader {
public:
    Reader(std::string_view typed, const TypedText& text, std::int32_t radix, std::string& buffer)
        : typed_(typed), text_(text), s_(text.Text()), radix_(radix), buffer_(buffer)
    {
        buffer_.clear();
        // Runs without separators are copied here: reserved once, so that the
        // views already taken stay where they are.
        buffer_.reserve(s_.size());
    }

    std::size_t At() const { return i_; }
    bool AtEnd() const { return i_ == s_.size(); }
    char Peek() const { return AtEnd() ? '\0' : s_[i_]; }
    bool Take(char c)
    {
        if (Peek() != c) return false;
        ++i_;
        return true;
    }
    void Skip(std::size_t count) { i_ += count; }
    std::string_view Rest() const { return s_.substr(i_); }

    std::int32_t Radix() const { return radix_; }
    void SetRadix(std::int32_t radix) { radix_ = radix; }

    bool IsDigitAt(std::size_t at) const
    {
        return at < s_.size() && DigitValue(radix_, s_[at], LetterCase::Either) >= 0;
    }

    // A run of the radix's digits, separators between them taken out; the
    // error of a separator that stands elsewhere.
    std::optional<LiteralError> Digits(std::string_view& run)
    {
        const std::size_t start = i_;
        bool separated = false;
        while (!AtEnd()) {
            if (IsDigitAt(i_)) {
                ++i_;
                continue;
            }
            const std::size_t separator = SeparatorAt(s_, i_);
            if (separator == 0) break;
            if (i_ == start || !IsDigitAt(i_ + separator)) return Error(MessageId::MisplacedSeparator, i_, true);
            separated = true;
            i_ += separator;
        }
        run = s_.substr(start, i_ - start);
        if (!separated) return std::nullopt;
        const std::size_t from = buffer_.size();
        for (std::size_t k = start; k < i_;) {
            if (const std::size_t separator = SeparatorAt(s_, k)) {
                k += separator;
            } else {
                buffer_ += s_[k];
                ++k;
            }
        }
        run = std::string_view(buffer_).substr(from);
        return std::nullopt;
    }

    // Decimal digits, as an exponent takes them.
    std::string_view DecimalDigits()
    {
        const std::size_t start = i_;
        while (!AtEnd() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
        return s_.substr(start, i_ - start);
    }

    // The error about the character at (forgiven) position at, with its
    // column, naming it first when named.
    LiteralError Error(MessageId id, std::size_t at, bool named) const
    {
        const std::string_view rest = text_.Typed(at);
        const std::size_t column = CharacterCount(TypedBefore(at)) + 1;
        Message message{id, {}};
        if (named) {
            std::size_t length = 0;
            message.args.push_back(rest.empty() ? std::string() : CharacterName(rest, length));
        }
        message.args.push_back(std::to_string(column));
        return {std::move(message), column};
    }

    // The text as typed before the character that became position at.
    std::string_view TypedBefore(std::size_t at) const
    {
        return typed_.substr(0, static_cast<std::size_t>(text_.Typed(at).data() - typed_.data()));
    }

    // The error of the character where reading stopped.
    LiteralError Unusable() const
    {
        if (Peek() == ',') return Error(MessageId::CommaAt, i_, false);
        if (Peek() == kRecurringMark) return Error(MessageId::MisplacedMarkAt, i_, false);
        return Error(MessageId::UnusableAt, i_, true);
    }

    // No digits where some were to follow what was typed before at.
    LiteralError NoDigits(std::size_t at) const
    {
        const std::string_view before = TypedBefore(at);
        const std::size_t blanks = static_cast<std::size_t>(text_.Typed(0).data() - typed_.data());
        return {{MessageId::NoDigits, {std::string(before.substr(blanks))}}, CharacterCount(before) + 1};
    }

private:
    std::string_view typed_;
    const TypedText& text_;
    std::string_view s_;
    std::int32_t radix_;
    std::string& buffer_;
    std::size_t i_ = 0;
};

Sign TakeSign(Reader& reader)
{
    if (reader.Take('+')) return Sign::Plus;
    return reader.Take(kMinusSign) ? Sign::Minus : Sign::Plus;
}

// A radix prefix at the reader's place, as the radix read in allows it.
// Whether it was a hexadecimal one, which a p exponent may follow.
std::variant<bool, LiteralError> TakePrefix(Reader& reader, RadixOrigin origin)
{
    const std::string_view rest = reader.Rest();
    if (rest.size() < 2 || rest[0] != '0') return false;
    const char letter = rest[1];
    std::int32_t radix = 0;
    if (letter == 'x' || letter == 'X') radix = 16;
    if (letter == 'o' || letter == 'O') radix = 8;
    if (letter == 'b' || letter == 'B') radix = 2;
    if (radix == 0 || DigitValue(reader.Radix(), letter, LetterCase::Either) >= 0) return false;
    if (origin == RadixOrigin::Default) {
        reader.SetRadix(radix);
    } else if (radix != reader.Radix()) {
        LiteralError error = reader.Error(MessageId::PrefixConflict, reader.At(), false);
        error.message.args = {std::string(rest.substr(0, 2)), std::to_string(radix), std::to_string(reader.Radix())};
        return error;
    }
    reader.Skip(2);
    return radix == 16;
}

std::optional<LiteralError> ReadRatio(Reader& reader, LiteralDigits& digits, std::size_t slash)
{
    digits.form = NumberForm::Ratio;
    if (std::optional<LiteralError> error = reader.Digits(digits.p)) return error;
    if (reader.At() != slash) return reader.Unusable();
    // An empty P or Q is no number anybody typed, not 0.
    if (digits.p.empty()) return reader.Error(MessageId::NoDigitsBefore, slash, true);
    reader.Skip(1);
    digits.qSign = TakeSign(reader);
    if (std::optional<LiteralError> error = reader.Digits(digits.q)) return error;
    if (digits.q.empty()) return reader.AtEnd() ? reader.NoDigits(reader.At()) : reader.Unusable();
    if (!reader.AtEnd()) return reader.Unusable();
    return std::nullopt;
}

std::optional<LiteralError> ReadExponentPart(Reader& reader, ReadExponent& exponent, ExponentBase base)
{
    reader.Skip(1);
    exponent.base = base;
    exponent.sign = TakeSign(reader);
    exponent.digits = reader.DecimalDigits();
    if (exponent.digits.empty()) return reader.NoDigits(reader.At());
    return std::nullopt;
}

std::optional<LiteralError> ReadPoint(Reader& reader, LiteralDigits& digits, bool hexadecimal, std::size_t start)
{
    if (std::optional<LiteralError> error = reader.Digits(digits.whole)) return error;
    if (reader.Take(kRadixPoint)) {
        digits.point = RadixPointIn::Text;
        if (std::optional<LiteralError> error = reader.Digits(digits.nonRecurring)) return error;
        if (reader.Take(kRecurringMark))
            if (std::optional<LiteralError> error = reader.Digits(digits.recurring)) return error;
    }
    if (digits.whole.empty() && digits.nonRecurring.empty() && digits.recurring.empty()) {
        // Nothing but a sign, a prefix or a point: no number yet.
        if (reader.AtEnd() || reader.At() > start) return reader.NoDigits(reader.At());
        return reader.Unusable();
    }
    const char letter = reader.Peek();
    // An exponent: e of a decimal number (where e is no digit), p after 0x.
    if ((letter == 'e' || letter == 'E') && reader.Radix() == kDecimalRadix && !hexadecimal) {
        if (std::optional<LiteralError> error = ReadExponentPart(reader, digits.exponent, ExponentBase::Ten))
            return error;
    } else if ((letter == 'p' || letter == 'P') && hexadecimal) {
        if (std::optional<LiteralError> error = ReadExponentPart(reader, digits.exponent, ExponentBase::Two))
            return error;
    }
    if (!reader.AtEnd()) return reader.Unusable();
    return std::nullopt;
}

}  // namespace

std::variant<LiteralRead, LiteralError> ReadLiteral(std::string_view typed, const TypedText& text, RadixPair radices,
                                                     std::string& buffer)
{
    Reader reader(typed, text, radices.from, buffer);
    if (text.Text().empty()) return LiteralError{{MessageId::EmptyNumber, {}}, 1};
    LiteralRead read{radices.from, {}};
    read.digits.sign = TakeSign(reader);
    const std::variant<bool, LiteralError> prefix = TakePrefix(reader, radices.fromOrigin);
    if (const auto* error = std::get_if<LiteralError>(&prefix)) return *error;
    read.radix = reader.Radix();
    const std::size_t start = reader.At();
    const std::size_t slash = text.Text().find(kRatioMark, start);
    const std::optional<LiteralError> error = slash != std::string_view::npos
                                                  ? ReadRatio(reader, read.digits, slash)
                                                  : ReadPoint(reader, read.digits, std::get<bool>(prefix), start);
    if (error) return *error;
    return read;
}

}  // namespace zunabi
