/*
 * Works out what is said of a number held in a binary float format, in exact integers and ratios
 * rather than native floating point. ReportFloat has two ways in: a bit pattern is checked and
 * unpacked, while a value is converted to an exact ratio and then rounded. Both pass their stored
 * float to Describe, which fills in what follows from the float alone. The value path then adds
 * the rounding, the range and the error, since those need the number as typed. An exponent too
 * large for the conversion takes a detour through BeyondTheCap, which supplies either a substitute
 * magnitude or a larger cap for a second try.
 */
#include "reports/float_report.h"

#include "any_size/any_size_conversion.h"
#include "any_size/big_ratio.h"
#include "floats/float_neighbours.h"
#include "notation/literal.h"
#include "notation/typed_text.h"
#include "notation/written_fraction.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace zunabi {

namespace {

// Pads on the left and leaves a longer string whole; digits are not cut, so a width of 0 means no
// padding.
std::string Padded(std::string digits, int width)
{
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// GMP gives lower-case hex digits here, hence the loop. The prefix is added afterwards to keep its
// small x.
std::string UpperHex(const mpz_class& n, int digits)
{
    std::string hex = Padded(n.get_str(16), digits);
    for (char& c : hex)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return "0x" + hex;
}

// The shortest decimal as people write it: 0.1, 1e+23, 5e-324.
std::string DecimalText(Sign sign, const ShortDecimal& decimal)
{
    const std::string minus = sign == Sign::Minus ? "-" : "";
    const std::string& d = decimal.digits;
    const auto n = static_cast<std::int64_t>(d.size());
    const std::int64_t point = n + decimal.exponent;  // the digits before the point
    if (d == "0") return minus + "0";
    // Plain notation holds up to 21 digits before the point and up to five zeros after "0.". So
    // 0.000001 (digits "1", exponent -6, point -5) stays plain, and 1e-7 with point -6 does not.
    // For 1e+23 the point is 24 and the power written is 23.
    if (point > 21 || point < -5) {
        const std::int64_t power = point - 1;
        return minus + d.substr(0, 1) + (n > 1 ? "." + d.substr(1) : "") + "e" + (power >= 0 ? "+" : "") +
               std::to_string(power);
    }
    if (decimal.exponent >= 0) return minus + d + std::string(static_cast<std::size_t>(decimal.exponent), '0');
    // The point falls inside the digits: "125" with exponent -1 has point 2 and gives "12.5".
    // Below that, -point zeros come first, none for 0.1.
    if (point > 0) return minus + d.substr(0, static_cast<std::size_t>(point)) + "." + d.substr(static_cast<std::size_t>(point));
    return minus + "0." + std::string(static_cast<std::size_t>(-point), '0') + d;
}

// A ratio to six places, "≈" before it when that is not all of it: the
// millionths |p| x 10^6 / q rounded half up, in integers.
std::string Approximately(const mpq_class& ratio)
{
    // The work is done on the magnitude, so that half up means away from zero for both signs; the
    // sign is put back at the end.
    mpz_class millionths = abs(ratio.get_num());
    millionths *= 1000000u;
    mpz_class rest;
    mpz_fdiv_qr(millionths.get_mpz_t(), rest.get_mpz_t(), millionths.get_mpz_t(), ratio.get_den_mpz_t());
    const bool exact = rest == 0;
    // Twice the remainder against the denominator tests for a half without leaving integers. For
    // 2/3 the quotient is 666666 and the remainder 2; 4 >= 3 raises it to 666667, shown as
    // "≈+0.666667".
    rest <<= 1;
    if (rest >= ratio.get_den()) ++millionths;
    // Seven digits leave at least one before the six decimals: 400000 becomes "0400000", then
    // "0.400000", then "0.4".
    std::string digits = Padded(millionths.get_str(), 7);
    std::string text = digits.substr(0, digits.size() - 6) + "." + digits.substr(digits.size() - 6);
    while (text.back() == '0') text.pop_back();
    // A whole number has lost its six zeros by now and ends in the point. The point also stopped
    // the loop from eating zeros of the integer part.
    if (text.back() == '.') text.pop_back();
    const std::string sign = ratio < 0 ? "-" : "+";
    return (exact ? "" : "\u2248") + sign + text;
}

mpq_class ValueOf(const ExactValue& value)
{
    const BigRatio ratio = ToBigRatio(value);
    mpq_class q(ratio.numerator, ratio.denominator);
    // GMP's rational arithmetic and comparisons expect lowest terms and a positive denominator,
    // which building from two integers does not ensure.
    q.canonicalize();
    return q;
}

// A bit pattern as typed: 0x and hex digits, 0b and binary digits, or
// exactly the format's count of hex digits; or what is wrong with it.
std::variant<mpz_class, Message> PatternOf(std::string_view typed, const FloatShape& shape)
{
    const int totalBits = shape.TotalBits();
    const Message notOne{MessageId::NotABitPattern,
                         {std::string(typed), std::string(shape.name), std::to_string(totalBits / 4)}};
    std::string_view text = typed;
    int base = 16;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    } else if (text.starts_with("0b") || text.starts_with("0B")) {
        text.remove_prefix(2);
        base = 2;
    } else if (static_cast<int>(text.size()) != totalBits / 4) {
        return notOne;
    }
    // A bare "0x" or "0b" ends here. This check and the digit loop must come before the number is
    // built, because mpz_class throws on a string it can't parse.
    if (text.empty()) return notOne;
    for (const char c : text) {
        // The cast is needed because isxdigit is undefined for a negative char.
        const bool digit = base == 2 ? (c == '0' || c == '1') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
        if (!digit) return notOne;
    }
    mpz_class bits(std::string(text), base);
    // Measures the value and not the text, so a prefixed pattern may be short or carry extra
    // leading zeros.
    if (mpz_sizeinbase(bits.get_mpz_t(), 2) > static_cast<std::size_t>(totalBits))
        return Message{MessageId::PatternTooWide, {std::string(typed), std::string(shape.name), std::to_string(totalBits)}};
    return bits;
}

// A number whose exponent is past the digit cap, which a conversion refuses:
// a stand-in magnitude on the same side of the format's range where the
// lengths alone put it far outside (the digits typed move it by fewer
// than 6 bits each, a power of ten by at least 3 bits a unit of the
// exponent), else the cap that reads it exactly (its exponent, whose power
// the format's range bounds).
struct PastTheCap {
    // When set, this is rounded in place of the typed number, without its sign, and the cap is not
    // used.
    std::optional<mpq_class> standIn;
    std::uint64_t cap = 0;
};

// Meant for a number the conversion has refused for its exponent. An empty result means the text
// could not be read or has no exponent, and the caller then keeps the first error.
std::optional<PastTheCap> BeyondTheCap(std::string_view number, RadixPair radices, const FloatShape& shape)
{
    const TypedText typed(number);
    std::string buffer;
    const auto read = ReadLiteral(number, typed, radices, buffer);
    const auto* literal = std::get_if<LiteralRead>(&read);
    if (!literal || literal->digits.exponent.base == ExponentBase::None) return std::nullopt;
    const LiteralDigits& digits = literal->digits;
    const auto nonZero = [](std::string_view run) { return run.find_first_not_of('0') != std::string_view::npos; };
    // Zero times any power is zero, so here the substitute is the value itself, and the caller can
    // state an error of 0.
    if (!nonZero(digits.whole) && !nonZero(digits.nonRecurring) && !nonZero(digits.recurring))
        return PastTheCap{mpq_class(0)};
    const ReadExponent& exponent = digits.exponent;
    // Leading zeros must go before the length is judged. With nothing but zeros the search finds
    // no position, and the min turns that into an empty text, which leaves the power at 0.
    const std::string_view text = exponent.digits.substr(std::min(exponent.digits.find_first_not_of('0'), exponent.digits.size()));
    // The place of the last bit of a subnormal: -1022 - 52 = -1074 for binary64.
    const std::int64_t lowestScale = shape.MinExponent() - (shape.precision - 1);
    // For binary64 the substitutes are 2^1025, past the largest finite float, and 2^-1076, under
    // half the smallest subnormal. The second is therefore no tie, and each rule treats it as it
    // would the real number.
    const auto far = [&] {
        mpq_class magnitude = 1;
        if (exponent.sign == Sign::Plus)
            mpq_mul_2exp(magnitude.get_mpq_t(), magnitude.get_mpq_t(), static_cast<mp_bitcnt_t>(shape.MaxExponent() + 2));
        else
            mpq_div_2exp(magnitude.get_mpq_t(), magnitude.get_mpq_t(), static_cast<mp_bitcnt_t>(-(lowestScale - 2)));
        return PastTheCap{magnitude};
    };
    // Sixteen digits mean an exponent of at least 10^15, which would take over 10^14 typed digits
    // to offset. Fifteen or fewer also fit the 64-bit arithmetic below, even times 3.
    if (text.size() > 15) return far();
    std::int64_t power = 0;
    std::from_chars(text.data(), text.data() + text.size(), power);
    const std::int64_t bitsAUnit = exponent.base == ExponentBase::Ten ? 3 : 1;
    const auto whole = static_cast<std::int64_t>(digits.whole.size());
    const auto fraction = static_cast<std::int64_t>(digits.nonRecurring.size() + digits.recurring.size());
    // Digits after the point can only pull a large number down, and digits before it can only push
    // a small one up, so each test allows for its own side. In binary64, 1e400 gives 1200 - 6 =
    // 1194 > 1025 and is far; 1e340 gives 1014 and is formed exactly. 1e-400 gives -1200 + 12 =
    // -1188 < -1076 and is far too.
    if (exponent.sign == Sign::Plus && bitsAUnit * power - 6 * (fraction + 1) > shape.MaxExponent() + 2) return far();
    if (exponent.sign == Sign::Minus && -bitsAUnit * power + 6 * (whole + 1) < lowestScale - 2) return far();
    return PastTheCap{std::nullopt, static_cast<std::uint64_t>(power)};
}

// Fills the report in stages: the raw fields for any pattern, then what a NaN or an infinity has,
// then what needs a value. Rounding, range, error and working are left for the caller.
FloatReport Describe(const ReportQuery& query, const StoredFloat& stored)
{
    const FloatShape shape = ShapeOf(stored.format);
    FloatReport report;
    report.stored = stored;
    report.bits = UpperHex(stored.bits, shape.TotalBits() / 4);
    report.signField = stored.sign == Sign::Minus ? "1" : "0";
    report.exponentField = Padded(mpz_class(stored.exponentField).get_str(2), shape.exponentBits);
    report.significandField = Padded(stored.significandField.get_str(2), shape.FractionBits());
    report.hexFloat = HexFloat(stored);
    if (stored.kind == FloatClass::NaN) {
        mpz_class payload;
        // Keeps the bits below the quiet bit: the low 51 of binary64's 52, as 53 - 2 = 51.
        mpz_fdiv_r_2exp(payload.get_mpz_t(), stored.significandField.get_mpz_t(),
                        static_cast<mp_bitcnt_t>(shape.precision - 2));
        report.payload = UpperHex(payload, 0);
    }
    if (stored.kind == FloatClass::Infinity) {
        // Just inside it, the largest finite float of its sign.
        mpq_class past = 1;
        // Rounding a power beyond the range toward zero gives the largest finite float for either
        // sign. It lies below a positive infinity and above a negative one; the other neighbour
        // stays empty.
        mpq_mul_2exp(past.get_mpq_t(), past.get_mpq_t(), static_cast<mp_bitcnt_t>(shape.MaxExponent() + 2));
        const std::string largest = HexFloat(RoundToFloat(stored.sign, past, stored.format, Rounding::Zero).stored);
        (stored.sign == Sign::Plus ? report.below : report.above) = largest;
    }
    const std::optional<mpq_class> value = FloatValue(stored);
    // Infinities, NaNs and refused patterns stop here, so the code below can use the value freely.
    if (!value) return report;
    if (stored.kind != FloatClass::Zero) {
        report.significand = UpperHex(SignificandOf(stored), 0);
        // The scale is the place of the last bit; precision - 1 more gives the leading place. For
        // 1.0 in binary64 that is -52 + 52 = 0.
        report.exponent = ScaleOf(stored) + shape.precision - 1;
        if (stored.kind == FloatClass::Subnormal) report.exponent = shape.MinExponent();
    }
    // Writing in the target radix may be refused. That costs just this part: the ratio, the
    // shortest decimal and the neighbours are still given.
    std::variant<std::string, Message> exact = WrittenValue(query, *value, ResultForm::Exact);
    if (auto* text = std::get_if<std::string>(&exact))
        // A zero keeps its sign, as the float does.
        report.exact = stored.kind == FloatClass::Zero && stored.sign == Sign::Minus ? "-" + *text : std::move(*text);
    else
        report.exactStopped = std::get<Message>(exact);
    report.numerator = value->get_num().get_str();
    report.denominator = value->get_den().get_str();
    report.shortest = DecimalText(stored.sign, ShortestDecimal(stored));
    const Neighbours around = NeighboursOf(stored);
    report.below = HexFloat(around.below);
    report.above = HexFloat(around.above);
    return report;
}

}  // namespace

std::variant<FloatReport, ReportFailure> ReportFloat(const ReportQuery& query, const FloatRequest& request,
                                                     std::string_view number)
{
    const bool explain = query.working == ShowWorking::Yes;
    const FloatShape shape = ShapeOf(request.format);
    const TypedText typed(number);
    if (typed.Text().empty()) return ReportFailure{{MessageId::EmptyNumber, {}}, std::nullopt};
    if (request.input == FloatInput::Bits) {
        const std::variant<mpz_class, Message> bits = PatternOf(typed.Text(), shape);
        if (const auto* wrong = std::get_if<Message>(&bits)) return ReportFailure{*wrong, std::nullopt};
        FloatReport report = Describe(query, FloatFromBits(std::get<mpz_class>(bits), request.format));
        if (explain) report.working = ExplainBits(number, report.stored, query.language);
        return report;
    }
    // Read as P/Q: the value is all that is kept of it.
    Writing writing;
    writing.form = ResultForm::Ratio;
    writing.keeping = Keeping::All;
    Conversion read = Convert(query.mode, query.radices, number, writing);
    // Other errors skip this block and are returned below it.
    if (read.error && read.error->id == MessageId::ExponentTooLarge) {
        // 1e99999999999999999999 is an infinity, 1e-99999999999999999999 a
        // zero, whatever the cap: decided from the lengths, no power formed.
        // Nearer, the power is bounded by the format's range, and formed.
        const std::optional<PastTheCap> past = BeyondTheCap(number, query.radices, shape);
        if (past && past->standIn) {
            const mpq_class& standIn = *past->standIn;
            const FloatRounding rounding = RoundToFloat(read.read.sign, standIn, request.format, request.rule);
            FloatReport report = Describe(query, rounding.stored);
            report.rounded = rounding.rounded;
            report.range = rounding.range;
            if (explain) report.working = ExplainRounding(number, read.read.sign, standIn, rounding, request.rule, query.language);
            // A nonzero substitute has no error to report, because its distance to the stored
            // float is not that of the typed number.
            if (standIn == 0) {
                report.error = "0";
                report.errorUlps = "+0";
            }
            return report;
        }
        // Same mode and cap name, with just the limit raised. The result replaces the first one,
        // so the check below judges the second try.
        if (past) read = Convert(AnySizeMode(DigitCap{past->cap, query.mode.cap.name}, query.mode.unusable), query.radices,
                                 number, writing);
    }
    if (read.error) return ReportFailure{*read.error, read.errorColumn};
    const mpq_class typedValue = ValueOf(*read.value);
    // A ratio has no negative zero, so for "-0" the sign must come from the text as read.
    const Sign sign = typedValue < 0 || (typedValue == 0 && read.read.sign == Sign::Minus) ? Sign::Minus : Sign::Plus;
    const FloatRounding rounding = RoundToFloat(sign, abs(typedValue), request.format, request.rule);
    FloatReport report = Describe(query, rounding.stored);
    report.rounded = rounding.rounded;
    report.range = rounding.range;
    if (explain) report.working = ExplainRounding(number, sign, abs(typedValue), rounding, request.rule, query.language);
    const std::optional<mpq_class> stored = FloatValue(rounding.stored);
    // An overflow to infinity has no value, and both error parts stay empty.
    if (stored) {
        const mpq_class error = *stored - typedValue;
        // A minus comes with the number, so just the plus is added. For 0.1 in binary64 the error
        // is +1/180143985094819840; divided by the last place, 2^-56, it is +0.4.
        report.error = (error > 0 ? "+" : "") + error.get_str();
        report.errorUlps = Approximately(error / UnitInTheLastPlace(rounding.stored));
    }
    return report;
}

}  // namespace zunabi
