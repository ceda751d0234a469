/*
 * Rounds an exact rational to a binary float and takes bit patterns apart, in GMP integers
 * throughout. RoundToFloat finds the power of two below the magnitude, divides to get a
 * significand and a remainder, asks Increments whether to step up, and has Encode and Assemble
 * build the fields. The other way, FloatFromBits splits and classifies a pattern, and FloatValue
 * combines SignificandOf and ScaleOf into a number. Both ways rest on magnitude = significand ×
 * 2^scale, the scale being the weight of the significand's last bit.
 */
#include "floats/float_rounding.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zunabi {

namespace {

constexpr std::array kRoundings = {Rounding::NearestEven, Rounding::NearestAway, Rounding::Up, Rounding::Down,
                                   Rounding::Zero};
// RoundingName indexes by the enumerator's value, so the names must keep the order of Rounding.
constexpr std::array<std::string_view, kRoundings.size()> kRoundingNames = {"nearest-even", "nearest-away", "up",
                                                                            "down", "zero"};

// The exponent must not be negative: the cast would make it a huge one.
mpz_class PowerOfTwo(std::int64_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, static_cast<unsigned long>(exponent));
    return power;
}

// Exact, not an estimate, because the base is a power of two; a zero counts as one bit.
std::int64_t BitLength(const mpz_class& n) { return static_cast<std::int64_t>(mpz_sizeinbase(n.get_mpz_t(), 2)); }

StoredFloat Assemble(FloatFormat format, Sign sign, FloatClass kind, std::uint32_t exponentField,
                     mpz_class significandField)
{
    const FloatShape shape = ShapeOf(format);
    StoredFloat stored{format, sign, kind, exponentField, std::move(significandField), 0};
    // Packed from the top: sign, exponent, significand. The fields are added, not masked, so one
    // too wide would spill into its neighbour. For 1.0 in binary32 this is 127 × 2^23, or
    // 0x3F800000.
    mpz_class bits = sign == Sign::Minus ? 1 : 0;
    bits <<= static_cast<mp_bitcnt_t>(shape.exponentBits);
    bits += exponentField;
    bits <<= static_cast<mp_bitcnt_t>(shape.FractionBits());
    bits += stored.significandField;
    stored.bits = std::move(bits);
    return stored;
}

std::uint32_t AllOnes(const FloatShape& shape) { return (std::uint32_t{1} << shape.exponentBits) - 1; }

StoredFloat Infinity(FloatFormat format, Sign sign)
{
    const FloatShape shape = ShapeOf(format);
    // The x87 keeps its integer bit set in an infinity.
    mpz_class field = shape.leading == LeadingBit::Stored ? PowerOfTwo(shape.precision - 1) : mpz_class(0);
    return Assemble(format, sign, FloatClass::Infinity, AllOnes(shape), std::move(field));
}

StoredFloat Largest(FloatFormat format, Sign sign)
{
    const FloatShape shape = ShapeOf(format);
    // All ones, which on the x87 includes the integer bit. In binary16 the result is 2047 × 2^5 =
    // 65504.
    mpz_class field = PowerOfTwo(shape.FractionBits()) - 1;
    return Assemble(format, sign, FloatClass::Normal, AllOnes(shape) - 1, std::move(field));
}

// The float of significand × 2^scale, significand below 2^precision and
// scale at least the subnormals' (emin - (precision - 1)).
StoredFloat Encode(FloatFormat format, Sign sign, const mpz_class& significand, std::int64_t scale)
{
    const FloatShape shape = ShapeOf(format);
    if (significand == 0) return Assemble(format, sign, FloatClass::Zero, 0, 0);
    const mpz_class leading = PowerOfTwo(shape.precision - 1);
    // The scale is not looked at here: the caller guarantees that a significand this short comes
    // with the lowest scale.
    if (significand < leading)
        return Assemble(format, sign, FloatClass::Subnormal, 0, significand);
    // For 1.5 in binary32 the significand is 12582912 and the scale -23: exponent 0, field 127,
    // and 4194304 stored once the leading bit is taken off.
    const std::int64_t exponent = scale + shape.precision - 1;
    const auto field = static_cast<std::uint32_t>(exponent + shape.Bias());
    return Assemble(format, sign, FloatClass::Normal, field,
                    shape.leading == LeadingBit::Stored ? significand : mpz_class(significand - leading));
}

// Whether the rule takes the magnitude up to the next float, given how the
// remainder compares with half a unit (-1, 0, 1) and the last bit kept.
bool Increments(Rounding rule, Sign sign, int half, bool odd)
{
    // To be asked only about inexact values: Up and Down step without looking at the remainder, so
    // an exact value would be moved.
    switch (rule) {
    case Rounding::NearestEven:
        return half > 0 || (half == 0 && odd);
    case Rounding::NearestAway:
        return half >= 0;
    case Rounding::Up:
        return sign == Sign::Plus;
    case Rounding::Down:
        return sign == Sign::Minus;
    case Rounding::Zero:
        return false;
    }
    return false;
}

Rounded Direction(Sign sign, bool larger)
{
    // The direction is that of the value, not of the magnitude: -2.5 taken to -3 is Down.
    return larger == (sign == Sign::Plus) ? Rounded::Up : Rounded::Down;
}

// Past the largest finite float: infinity or that float, as the rule goes.
FloatRounding Overflow(FloatFormat format, Sign sign, Rounding rule, const RoundingSteps& steps)
{
    const bool toInfinity = rule == Rounding::NearestEven || rule == Rounding::NearestAway ||
                            (rule == Rounding::Up && sign == Sign::Plus) ||
                            (rule == Rounding::Down && sign == Sign::Minus);
    if (toInfinity) return {Infinity(format, sign), Direction(sign, true), FloatRange::Overflow, steps};
    return {Largest(format, sign), Direction(sign, false), FloatRange::Overflow, steps};
}

}  // namespace

std::span<const Rounding> Roundings() { return kRoundings; }

std::string_view RoundingName(Rounding rule) { return kRoundingNames.at(static_cast<std::size_t>(rule)); }

std::optional<Rounding> RoundingNamed(std::string_view name)
{
    for (const Rounding rule : kRoundings)
        if (RoundingName(rule) == name) return rule;
    return std::nullopt;
}

FloatRounding RoundToFloat(Sign sign, const mpq_class& magnitude, FloatFormat format, Rounding rule)
{
    const FloatShape shape = ShapeOf(format);
    const mpz_class& n = magnitude.get_num();
    const mpz_class& d = magnitude.get_den();
    // A zero has to leave first: BitLength would count it as one bit and place it like a 1.
    if (n == 0) return {Assemble(format, sign, FloatClass::Zero, 0, 0), Rounded::Exact, FloatRange::Within, {Decided::Zero}};
    const std::int64_t p = shape.precision;
    // floor(log2 of the magnitude) is e0 or e0 - 1.
    const std::int64_t e0 = BitLength(n) - BitLength(d);
    // Even the lower candidate is too large, so the answer is known before any long shift.
    if (e0 - 1 > shape.MaxExponent()) return Overflow(format, sign, rule, {Decided::FarAbove, e0 - 1});
    const std::int64_t lowestScale = shape.MinExponent() - (p - 1);
    // The magnitude is below 2^(e0 + 1), here at most half of 2^lowestScale, so a tie cannot occur
    // and -1 is the right comparison.
    if (e0 < lowestScale - 1) {
        // Below half the smallest subnormal: zero, or that subnormal when
        // the rule rounds the magnitude up.
        const bool up = Increments(rule, sign, -1, false);
        return {Encode(format, sign, up ? mpz_class(1) : mpz_class(0), lowestScale), Direction(sign, up),
                FloatRange::Underflow, {Decided::FarBelow, e0 + 1}};
    }
    std::int64_t e = e0;
    {
        // Compares n/d with 2^e0 by shifting copies, since n and d are needed unshifted below. For
        // 5/3 that is 5 against 6, so e drops to 0.
        mpz_class a = n, b = d;
        if (e0 >= 0)
            b <<= static_cast<mp_bitcnt_t>(e0);
        else
            a <<= static_cast<mp_bitcnt_t>(-e0);
        if (a < b) --e;
    }
    // Needed again: e0 - 1 may have been just in range while e turned out to be e0.
    if (e > shape.MaxExponent()) return Overflow(format, sign, rule, {Decided::FarAbove, e});
    // Below the normal range the scale stops at the lowest, and the significand gets fewer than p
    // bits: a subnormal.
    std::int64_t scale = std::max(e, shape.MinExponent()) - (p - 1);
    mpz_class numerator = n, denominator = d;
    if (scale >= 0)
        denominator <<= static_cast<mp_bitcnt_t>(scale);
    else
        numerator <<= static_cast<mp_bitcnt_t>(-scale);
    mpz_class significand, remainder;
    // The quotient stays below 2^p. For 1/10 in binary32, e is -4 and the scale -27: 2^27 / 10
    // gives 13421772, remainder 8.
    mpz_tdiv_qr(significand.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    RoundingSteps steps{Decided::Exact, e, scale};
    if (remainder == 0) return {Encode(format, sign, significand, scale), Rounded::Exact, FloatRange::Within, steps};
    steps.decided = Decided::ByBits;
    // Doubling the remainder compares it with half a unit without a fraction: 16 against 10 in
    // that example, so nearest rounds up to 13421773.
    remainder <<= 1;
    const int half = cmp(remainder, denominator);
    steps.roundingBit = half >= 0;
    // Below the rounding bit is nothing only when what was cut is exactly half.
    steps.sticky = half != 0;
    const bool up = Increments(rule, sign, half < 0 ? -1 : half > 0 ? 1 : 0, mpz_odd_p(significand.get_mpz_t()) != 0);
    steps.incremented = up;
    if (up) {
        ++significand;
        // The + 1 ran through every bit: the leading 1 is a place up.
        steps.carried = significand > 1 && mpz_popcount(significand.get_mpz_t()) == 1;
        // One bit too many; halving a power of two loses nothing. A subnormal that grows to 2^(p -
        // 1) needs no such step, as Encode makes it the smallest normal.
        if (significand == PowerOfTwo(p)) {
            significand >>= 1;
            ++scale;
            if (scale + p - 1 > shape.MaxExponent()) return Overflow(format, sign, rule, steps);
        }
    }
    // Underflow goes by the exponent before rounding, so a value rounded up to the smallest normal
    // still reports it.
    return {Encode(format, sign, significand, scale), Direction(sign, up),
            e < shape.MinExponent() ? FloatRange::Underflow : FloatRange::Within, steps};
}

StoredFloat FloatFromBits(const mpz_class& bits, FloatFormat format)
{
    const FloatShape shape = ShapeOf(format);
    const auto fractionBits = static_cast<mp_bitcnt_t>(shape.FractionBits());
    StoredFloat stored;
    stored.format = format;
    stored.bits = bits;
    stored.sign = mpz_tstbit(bits.get_mpz_t(), static_cast<mp_bitcnt_t>(shape.TotalBits() - 1)) ? Sign::Minus : Sign::Plus;
    mpz_class exponent = bits >> fractionBits;
    // Drops the sign bit, still above the exponent after the shift: 0xC0000000 in binary32 gives
    // 384, then 128.
    mpz_fdiv_r_2exp(exponent.get_mpz_t(), exponent.get_mpz_t(), static_cast<mp_bitcnt_t>(shape.exponentBits));
    stored.exponentField = static_cast<std::uint32_t>(exponent.get_ui());
    mpz_fdiv_r_2exp(stored.significandField.get_mpz_t(), bits.get_mpz_t(), fractionBits);
    const mpz_class& field = stored.significandField;
    const bool maxExponent = stored.exponentField == AllOnes(shape);
    if (shape.leading == LeadingBit::Implied) {
        if (maxExponent)
            stored.kind = field == 0 ? FloatClass::Infinity : FloatClass::NaN;
        else if (stored.exponentField == 0)
            stored.kind = field == 0 ? FloatClass::Zero : FloatClass::Subnormal;
        else
            stored.kind = FloatClass::Normal;
        return stored;
    }
    const auto integerBit = static_cast<mp_bitcnt_t>(shape.precision - 1);
    const bool integer = mpz_tstbit(field.get_mpz_t(), integerBit) != 0;
    if (maxExponent) {
        mpz_class rest;
        mpz_fdiv_r_2exp(rest.get_mpz_t(), field.get_mpz_t(), integerBit);
        stored.kind = !integer ? FloatClass::Invalid : rest == 0 ? FloatClass::Infinity : FloatClass::NaN;
    } else if (stored.exponentField == 0) {
        // An integer bit set here (a pseudo-denormal) is read as the x87
        // reads it: a normal of the smallest exponent.
        stored.kind = field == 0 ? FloatClass::Zero : integer ? FloatClass::Normal : FloatClass::Subnormal;
    } else {
        // A nonzero exponent field without the integer bit has no value: FloatValue returns
        // nothing for it.
        stored.kind = integer ? FloatClass::Normal : FloatClass::Invalid;
    }
    return stored;
}

mpz_class SignificandOf(const StoredFloat& stored)
{
    const FloatShape shape = ShapeOf(stored.format);
    if (stored.kind == FloatClass::Normal && shape.leading == LeadingBit::Implied)
        return stored.significandField + PowerOfTwo(shape.precision - 1);
    return stored.significandField;
}

std::int64_t ScaleOf(const StoredFloat& stored)
{
    const FloatShape shape = ShapeOf(stored.format);
    // Field 0 shares the exponent of field 1, so subnormals continue the lowest binade's spacing:
    // scale -149 for both in binary32.
    const std::int64_t exponent = stored.exponentField == 0 ? shape.MinExponent()
                                                            : static_cast<std::int64_t>(stored.exponentField) - shape.Bias();
    return exponent - (shape.precision - 1);
}

std::optional<mpq_class> FloatValue(const StoredFloat& stored)
{
    if (stored.kind != FloatClass::Zero && stored.kind != FloatClass::Subnormal && stored.kind != FloatClass::Normal)
        return std::nullopt;
    mpq_class value(SignificandOf(stored));
    const std::int64_t scale = ScaleOf(stored);
    if (scale >= 0)
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(scale));
    else
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(-scale));
    // A negative zero comes out as plain 0, a rational having no signed zero; its sign remains
    // only in stored.
    if (stored.sign == Sign::Minus) value = -value;
    return value;
}

bool IsQuietNaN(const StoredFloat& stored)
{
    if (stored.kind != FloatClass::NaN) return false;
    const FloatShape shape = ShapeOf(stored.format);
    // The bit below the leading one, whether that is stored or not.
    return mpz_tstbit(stored.significandField.get_mpz_t(), static_cast<mp_bitcnt_t>(shape.precision - 2)) != 0;
}

}  // namespace zunabi
