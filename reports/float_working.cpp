/*
 * Writes the working of a float as a list of lines in the reader's language, either decoding a bit
 * pattern field by field or retelling a rounding already done. ExplainRounding does not round
 * again: it follows the steps recorded in the FloatRounding and recomputes from the magnitude just
 * the bits it displays. The magnitude, sign and rule must therefore be the ones that rounding was
 * made with, or the lines contradict the result. In both functions a local helper appends each
 * line as it is said, so the order of the calls is the order of the explanation.
 */
#include "reports/float_working.h"

#include "floats/float_neighbours.h"
#include "notation/written_fraction.h"
#include "text/working_texts.h"

namespace zunabi {

namespace {

// How many cut bits are displayed after the rounding bit. The scaling, the masks and the shift
// below are built on it, so it can be changed here alone.
constexpr int kStickyShown = 8;

std::string Binary(const mpz_class& bits, int width)
{
    std::string text = bits.get_str(2);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// p bits as one digit, the point, and the rest.
std::string WithPoint(const std::string& bits) { return bits.substr(0, 1) + "." + bits.substr(1); }

// The line that says what the rule did with what was cut.
WorkingLine Choice(Rounding rule, Sign sign, int half, bool lastBitOne)
{
    // half compares the part cut with half a unit of the last kept place: -1 below, 0 equal, 1
    // above. It counts for the two nearest rules; the last bit matters just for a tie to even. For
    // Up and Down the sign decides whether the magnitude grows or is cut.
    switch (rule) {
    case Rounding::NearestEven:
    case Rounding::NearestAway:
        if (half > 0) return WorkingLine::FloatNearerAbove;
        if (half < 0) return WorkingLine::FloatNearerBelow;
        if (rule == Rounding::NearestAway) return WorkingLine::FloatTieAway;
        return lastBitOne ? WorkingLine::FloatTieLastOne : WorkingLine::FloatTieLastZero;
    case Rounding::Up:
        return sign == Sign::Plus ? WorkingLine::FloatUpPositive : WorkingLine::FloatUpNegative;
    case Rounding::Down:
        return sign == Sign::Minus ? WorkingLine::FloatDownNegative : WorkingLine::FloatDownPositive;
    case Rounding::Zero:
        break;
    }
    return WorkingLine::FloatTowardZero;
}

// A significand with its point after the leading place, and its sign.
std::string SignedSignificand(const StoredFloat& stored)
{
    return (stored.sign == Sign::Minus ? "-" : "") +
           WithPoint(Binary(SignificandOf(stored), ShapeOf(stored.format).precision));
}

// The place of the digit before the point, even when that digit is 0 as in a subnormal, so that it
// matches what SignedSignificand prints.
std::int64_t ExponentOf(const StoredFloat& stored)
{
    return ScaleOf(stored) + ShapeOf(stored.format).precision - 1;
}

}  // namespace

// The tests run from the patterns without a value to those with one, and the first two return
// early.
FloatWorking ExplainBits(std::string_view input, const StoredFloat& stored, Language language)
{
    const FloatShape shape = ShapeOf(stored.format);
    FloatWorking working;
    const auto say = [&](WorkingLine line, std::vector<std::string> args = {}) {
        working.lines.push_back(WorkingText(line, args, language));
    };
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    say(WorkingLine::FloatReadBits, {std::string(input), std::string(shape.name), n(shape.exponentBits), n(shape.FractionBits())});
    say(stored.sign == Sign::Minus ? WorkingLine::FloatSignMinus : WorkingLine::FloatSignPlus);
    const std::string exponentBits = Binary(mpz_class(stored.exponentField), shape.exponentBits);
    const std::string fractionBits = Binary(stored.significandField, shape.FractionBits());
    // The highest value the exponent field can hold, 2047 for binary64's 11 bits.
    const std::uint32_t allOnes = (std::uint32_t{1} << shape.exponentBits) - 1;
    // Must come before the test for all ones: x87 has refused patterns with such an exponent,
    // which would otherwise be explained as NaNs.
    if (stored.kind == FloatClass::Invalid) {
        say(WorkingLine::FloatInvalidBits);
        return working;
    }
    if (stored.exponentField == allOnes) {
        say(WorkingLine::FloatExponentOnes);
        say(stored.kind == FloatClass::Infinity ? WorkingLine::FloatInfinityBits
            : IsQuietNaN(stored)                ? WorkingLine::FloatNaNQuiet
                                                : WorkingLine::FloatNaNSignalling);
        return working;
    }
    // An x87 pattern can have a zero exponent field and still store a leading one. It counts as
    // normal but is read at the lowest exponent, so it needs its own line. In the ordinary case
    // the bias is subtracted: 1019 - 1023 = -4 for 0.1 in binary64.
    if (stored.exponentField == 0 && stored.kind == FloatClass::Normal)
        say(WorkingLine::FloatPseudoDenormal, {n(shape.MinExponent())});
    else if (stored.exponentField == 0)
        say(WorkingLine::FloatExponentZero, {n(shape.MinExponent())});
    else
        say(WorkingLine::FloatExponentNormal, {exponentBits, n(stored.exponentField), n(shape.Bias()),
                                               n(static_cast<std::int64_t>(stored.exponentField) - shape.Bias())});
    const std::string significand = WithPoint(Binary(SignificandOf(stored), shape.precision));
    // With an implied leading bit the significand shown is one digit longer than the field; a
    // stored one is already part of it.
    say(shape.leading == LeadingBit::Implied ? WorkingLine::FloatSignificandImplied : WorkingLine::FloatSignificandStored,
        {fractionBits, significand});
    const std::optional<mpq_class> value = FloatValue(stored);
    // The value can be used unchecked because the patterns without one have returned above.
    say(WorkingLine::FloatValueIs, {SignedSignificand(stored), n(ExponentOf(stored)), value->get_str()});
    return working;
}

FloatWorking ExplainRounding(std::string_view input, Sign sign, const mpq_class& magnitude,
                             const FloatRounding& rounding, Rounding rule, Language language)
{
    const StoredFloat& stored = rounding.stored;
    const FloatShape shape = ShapeOf(stored.format);
    const RoundingSteps& steps = rounding.steps;
    // The kept and sticky bits start empty and are filled just where bits are shown; far values
    // and zeros leave them so.
    FloatWorking working{steps, std::nullopt, std::nullopt, {}};
    const auto say = [&](WorkingLine line, std::vector<std::string> args = {}) {
        working.lines.push_back(WorkingText(line, args, language));
    };
    const std::string ruleName(RoundingName(rule));
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    say(WorkingLine::FloatRoundingOf, {std::string(input), std::string(shape.name), n(shape.precision),
                                       n(shape.MinExponent()), n(shape.MaxExponent())});
    const std::int64_t lowestScale = shape.MinExponent() - (shape.precision - 1);
    const bool overflowed = rounding.range == FloatRange::Overflow;
    // The rest of the working is about the magnitude, so the sign is dealt with first.
    if (steps.decided != Decided::Zero && sign == Sign::Minus) say(WorkingLine::FloatNegative);
    // Shared by two paths: a value far above the range, and one near its top that rounding pushes
    // over.
    const auto overflow = [&] {
        say(stored.kind == FloatClass::Infinity ? WorkingLine::FloatOverflowInfinity : WorkingLine::FloatOverflowLargest,
            {ruleName, sign == Sign::Minus ? "-" : ""});
    };
    switch (steps.decided) {
    case Decided::Zero:
        say(WorkingLine::FloatZeroValue);
        // Returns instead of breaking, so a zero gets no closing line.
        return working;
    case Decided::FarAbove:
        say(WorkingLine::FloatFarAbove, {n(steps.leading), n(shape.MaxExponent() + 1)});
        overflow();
        break;
    case Decided::FarBelow:
        say(WorkingLine::FloatFarBelow, {n(steps.leading), n(lowestScale)});
        // The rule may lift even a tiny value to the smallest subnormal, so the stored class
        // decides the line.
        if (stored.kind == FloatClass::Zero)
            say(WorkingLine::FloatFarBelowZero, {ruleName});
        else
            say(WorkingLine::FloatFarBelowSmallest, {ruleName, n(lowestScale)});
        break;
    case Decided::Exact:
    case Decided::ByBits: {
        // The bits worked out again from the value: the kept ones, the
        // rounding bit, and the sticky ones shown.
        const std::int64_t shift = steps.last - 1 - kStickyShown;
        // Scales the value so that its integer part ends with the last sticky bit shown. For 0.1
        // in binary64 the last place is -56 and the shift -65, so it is multiplied by 2^65. GMP's
        // shift counts are unsigned, hence the two branches.
        mpq_class scaled = magnitude;
        if (shift >= 0)
            mpq_div_2exp(scaled.get_mpq_t(), scaled.get_mpq_t(), static_cast<mp_bitcnt_t>(shift));
        else
            mpq_mul_2exp(scaled.get_mpq_t(), scaled.get_mpq_t(), static_cast<mp_bitcnt_t>(-shift));
        mpz_class whole;
        mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
        // Tells whether anything nonzero lies beyond the bits shown. Without it, eight zero sticky
        // bits would pass for an exact tie.
        const bool more = mpq_class(whole) != scaled;
        mpz_class low;
        mpz_fdiv_r_2exp(low.get_mpz_t(), whole.get_mpz_t(), kStickyShown);
        const bool roundingBit = mpz_tstbit(whole.get_mpz_t(), kStickyShown) != 0;
        // The bits as cut, before any rounding up, so they may differ from the stored significand.
        // For 0.1 they are followed by the rounding bit 1 and the sticky bits 00110011.
        const mpz_class kept = whole >> (kStickyShown + 1);
        const bool subnormal = steps.leading < shape.MinExponent();
        // A subnormal has fewer bits; the padding keeps its point after the leading place of the
        // format.
        working.kept = WithPoint(Binary(kept, shape.precision));
        working.sticky = Binary(low, kStickyShown) + (more ? std::string(kGoesOn) : "");
        say(WorkingLine::FloatLeading, {n(steps.leading), n(steps.leading + 1)});
        // A subnormal keeps just the bits from its leading one down to the fixed last place: from
        // -1070 to -1074 that is 5.
        if (subnormal)
            say(WorkingLine::FloatKeepsSubnormal, {std::string(shape.name), n(shape.MinExponent()), n(steps.last),
                                                   n(steps.leading - steps.last + 1)});
        else
            say(WorkingLine::FloatKeepsNormal, {std::string(shape.name), n(shape.precision), n(steps.last)});
        say(WorkingLine::FloatBits, {*working.kept, roundingBit ? "1" : "0", *working.sticky});
        say(WorkingLine::FloatBitsLegend);
        if (steps.decided == Decided::Exact) {
            say(WorkingLine::FloatNothingCut);
            break;
        }
        // A rounding bit of 0 puts the cut below half whatever follows. With a 1, anything nonzero
        // after it means above half, and nothing means a tie. For 0.1 it is above.
        const int half = !roundingBit ? -1 : (low != 0 || more) ? 1 : 0;
        const std::string halfPlace = n(steps.last - 1);
        say(half < 0 ? WorkingLine::FloatCutBelowHalf : half > 0 ? WorkingLine::FloatCutAboveHalf : WorkingLine::FloatCutHalf,
            {halfPlace});
        // The parity is that of the bits before rounding, as the tie rule asks.
        say(Choice(rule, sign, half, mpz_odd_p(kept.get_mpz_t()) != 0), {ruleName});
        // Kept bits that are all ones overflow into a new leading place when raised, which moves
        // the exponent up by one.
        if (steps.carried) say(WorkingLine::FloatCarry, {n(steps.leading + 1)});
        if (overflowed) overflow();
        break;
    }
    }
    // Closes the working with the float reached; an infinity or a zero has been named by the lines
    // before.
    if (stored.kind == FloatClass::Normal || stored.kind == FloatClass::Subnormal)
        say(WorkingLine::FloatStored, {SignedSignificand(stored), n(ExponentOf(stored)), HexFloat(stored)});
    return working;
}

}  // namespace zunabi
