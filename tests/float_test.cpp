// The floats module against the machine's own floats: every binary16
// pattern read back, decimals of every range rounded by the four rules the
// hardware has (strtof, strtod, strtold and strtof128 honour the rounding
// mode), exact midpoints and quarter points around the edges of each
// format, and bfloat16 against the rounding of binary32's bits.
#include "floats/float_neighbours.h"
#include "floats/float_rounding.h"
#include "generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zunabi {
namespace {

using testing_support::Generator;

// The exact value of a decimal written as [-]DIGITSe[-]EXPONENT.
mpq_class DecimalValue(const std::string& digits, long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    mpq_class value = exponent >= 0 ? mpq_class(mpz_class(digits, 10) * power) : mpq_class(mpz_class(digits, 10), power);
    value.canonicalize();
    return value;
}

// A dyadic value's decimal, exactly, as the machine's readers take it.
std::string ExactDecimal(const mpq_class& value)
{
    // value = n / 2^k = n × 5^k / 10^k.
    const std::size_t k = mpz_sizeinbase(value.get_den().get_mpz_t(), 2) - 1;
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, k);
    return mpz_class(value.get_num() * five).get_str() + "e-" + std::to_string(k);
}

mpz_class BitsOf(const void* data, std::size_t bytes)
{
    mpz_class bits;
    mpz_import(bits.get_mpz_t(), bytes, -1, 1, 0, 0, data);
    return bits;
}

struct MachineFormat {
    FloatFormat format;
    // The machine's reading of a decimal under the current rounding mode,
    // as its bits.
    std::function<mpz_class(const char*)> read;
};

std::vector<MachineFormat> MachineFormats()
{
    std::vector<MachineFormat> formats = {
        {FloatFormat::Binary32,
         [](const char* s) {
             const float f = std::strtof(s, nullptr);
             return BitsOf(&f, sizeof f);
         }},
        {FloatFormat::Binary64,
         [](const char* s) {
             const double d = std::strtod(s, nullptr);
             return BitsOf(&d, sizeof d);
         }},
    };
#if LDBL_MANT_DIG == 64
    formats.push_back({FloatFormat::X87, [](const char* s) {
                           const long double l = std::strtold(s, nullptr);
                           return BitsOf(&l, 10);  // the rest of its 16 bytes is padding
                       }});
#endif
#if defined(__FLT128_MANT_DIG__) && !defined(__clang__)
    formats.push_back({FloatFormat::Binary128, [](const char* s) {
                           const _Float128 q = strtof128(s, nullptr);
                           return BitsOf(&q, sizeof q);
                       }});
#endif
    return formats;
}

struct HardwareRule {
    Rounding rule;
    int mode;
    const char* name;
};

constexpr HardwareRule kHardwareRules[] = {
    {Rounding::NearestEven, FE_TONEAREST, "nearest_even"},
    {Rounding::Up, FE_UPWARD, "up"},
    {Rounding::Down, FE_DOWNWARD, "down"},
    {Rounding::Zero, FE_TOWARDZERO, "toward_zero"},
};

// The float of the machine's reading of text, under rule.
mpz_class MachineBits(const MachineFormat& machine, const HardwareRule& rule, const std::string& text)
{
    std::fesetround(rule.mode);
    mpz_class bits = machine.read(text.c_str());
    std::fesetround(FE_TONEAREST);
    return bits;
}

Sign SignOf(const mpq_class& value) { return value < 0 ? Sign::Minus : Sign::Plus; }

FloatRounding Round(const mpq_class& value, FloatFormat format, Rounding rule)
{
    return RoundToFloat(SignOf(value), abs(value), format, rule);
}

TEST(FloatFormats, ShapesAndNames)
{
    const struct {
        const char* name;
        const char* other;
        int totalBits;
        std::int64_t minExponent;
    } cases[] = {
        {"binary16", "half", 16, -14},      {"bfloat16", nullptr, 16, -126}, {"binary32", "single", 32, -126},
        {"binary64", "double", 64, -1022}, {"binary128", "quad", 128, -16382}, {"x87", nullptr, 80, -16382},
    };
    ASSERT_EQ(FloatFormats().size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        const std::optional<FloatFormat> format = FloatFormatNamed(c.name);
        ASSERT_TRUE(format) << c.name;
        EXPECT_EQ(*format, FloatFormats()[k]) << c.name;
        EXPECT_EQ(ShapeOf(*format).name, c.name);
        EXPECT_EQ(ShapeOf(*format).TotalBits(), c.totalBits) << c.name;
        EXPECT_EQ(ShapeOf(*format).MinExponent(), c.minExponent) << c.name;
        if (c.other) {
            EXPECT_EQ(FloatFormatNamed(c.other), format) << c.other;
        }
    }
    for (const char* name : {"", "Binary64", "float", "binary", "x86"}) EXPECT_FALSE(FloatFormatNamed(name)) << name;
}

constexpr Rounding kRules[] = {Rounding::NearestEven, Rounding::NearestAway, Rounding::Up, Rounding::Down,
                               Rounding::Zero};

#ifdef __FLT16_MANT_DIG__
// Every pattern: its class and exact value as the machine's _Float16 holds
// them, and each value rounded back to its own bits under every rule.
TEST(FloatBits, EveryBinary16PatternAsTheMachineReadsIt)
{
    for (std::uint32_t pattern = 0; pattern < 0x10000; ++pattern) {
        const auto half = static_cast<std::uint16_t>(pattern);
        _Float16 machine;
        std::memcpy(&machine, &half, sizeof machine);
        const double wide = static_cast<double>(machine);
        const StoredFloat stored = FloatFromBits(mpz_class(static_cast<unsigned long>(pattern)), FloatFormat::Binary16);
        SCOPED_TRACE(pattern);
        EXPECT_EQ(stored.kind == FloatClass::NaN, std::isnan(wide));
        EXPECT_EQ(stored.kind == FloatClass::Infinity, std::isinf(wide));
        EXPECT_EQ(stored.kind == FloatClass::Subnormal, wide != 0 && std::fabs(wide) < std::ldexp(1.0, -14));
        EXPECT_EQ(stored.sign == Sign::Minus, std::signbit(wide));
        const std::optional<mpq_class> value = FloatValue(stored);
        ASSERT_EQ(value.has_value(), std::isfinite(wide));
        if (!value) continue;
        EXPECT_EQ(*value, mpq_class(wide));
        for (const Rounding rule : kRules) {
            const FloatRounding back = RoundToFloat(stored.sign, abs(*value), FloatFormat::Binary16, rule);
            EXPECT_EQ(back.stored.bits, stored.bits);
            EXPECT_EQ(back.rounded, Rounded::Exact);
        }
    }
}
#endif

// Decimals of up to 40 digits and of every magnitude, from far below the
// smallest subnormal to far past the largest finite, either sign.
TEST(FloatRounding, GeneratedDecimalsAsTheMachineRoundsThem)
{
    for (const MachineFormat& machine : MachineFormats()) {
        const FloatShape shape = ShapeOf(machine.format);
        // The decimal exponents that reach past both ends of the range.
        const long span = static_cast<long>(static_cast<double>(shape.MaxExponent() + shape.precision) * 0.30103) + 30;
        Generator gen(7 + static_cast<std::uint32_t>(machine.format));
        for (int k = 0; k < 3000; ++k) {
            std::string digits = gen.Digits(10, 1 + gen.Below(40));
            if (digits.find_first_not_of('0') == std::string::npos) digits.back() = '1';
            const long exponent = static_cast<long>(gen.Below(static_cast<std::uint32_t>(2 * span))) - span;
            const bool negative = gen.Below(2) == 1;
            const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
            const mpq_class magnitude = DecimalValue(digits, exponent);
            for (const HardwareRule& rule : kHardwareRules) {
                const FloatRounding ours =
                    RoundToFloat(negative ? Sign::Minus : Sign::Plus, magnitude, machine.format, rule.rule);
                EXPECT_EQ(ours.stored.bits, MachineBits(machine, rule, text))
                    << shape.name << " " << rule.name << " " << text;
            }
        }
    }
}

// The hard cases of every reader: the exact midpoint between two adjacent
// normal floats anywhere in the range, written out in full, and the same
// decimal nudged by one unit of a further digit either way. The answer is
// known by construction (the even one at the midpoint, the lower or the
// upper off it) and checked against the machine's readers too.
TEST(FloatRounding, NearHalfwayDecimalsAcrossTheRange)
{
    for (const MachineFormat& machine : MachineFormats()) {
        const FloatShape shape = ShapeOf(machine.format);
        Generator gen(41 + static_cast<std::uint32_t>(machine.format));
        const mpz_class one = 1;
        for (int k = 0; k < 400; ++k) {
            // A normal float short of the largest, and the one above it.
            mpz_class fraction = 0;
            for (int word = 0; word < shape.FractionBits(); word += 16) fraction = (fraction << 16) + gen.Below(0x10000);
            mpz_fdiv_r_2exp(fraction.get_mpz_t(), fraction.get_mpz_t(), static_cast<mp_bitcnt_t>(shape.FractionBits()));
            if (shape.leading == LeadingBit::Stored) fraction |= one << (shape.precision - 1);
            const auto field = 1 + gen.Below(static_cast<std::uint32_t>((1 << shape.exponentBits) - 3));
            const mpz_class lower = (mpz_class(field) << shape.FractionBits()) + fraction;
            const StoredFloat below = FloatFromBits(lower, machine.format);
            const StoredFloat above = NeighboursOf(below).above;
            if (above.kind != FloatClass::Normal) continue;
            const mpq_class midpoint = (*FloatValue(below) + *FloatValue(above)) / 2;
            const std::string digits = ExactDecimal(midpoint);  // DIGITSe-K
            const std::size_t e = digits.find('e');
            const long places = std::stol(digits.substr(e + 2));
            const std::string mantissa = digits.substr(0, e);
            const mpz_class even = mpz_even_p(lower.get_mpz_t()) ? lower : above.bits;
            const struct {
                const char* name;
                std::string text;
                mpz_class expected;
            } cases[] = {
                {"midpoint_to_even", mantissa + "e-" + std::to_string(places), even},
                {"a_digit_below", mpz_class(mpz_class(mantissa) * 10 - 1).get_str() + "e-" + std::to_string(places + 1),
                 lower},
                {"a_digit_above", mpz_class(mpz_class(mantissa) * 10 + 1).get_str() + "e-" + std::to_string(places + 1),
                 above.bits},
            };
            for (const auto& c : cases) {
                const std::size_t at = c.text.find('e');
                const mpq_class value = DecimalValue(c.text.substr(0, at), std::stol(c.text.substr(at + 1)));
                EXPECT_EQ(RoundToFloat(Sign::Plus, value, machine.format, Rounding::NearestEven).stored.bits, c.expected)
                    << shape.name << " " << c.name << " " << c.text;
                EXPECT_EQ(MachineBits(machine, kHardwareRules[0], c.text), c.expected)
                    << shape.name << " " << c.name << " the machine's reader, " << c.text;
            }
        }
    }
}

// What a rule gives for a magnitude strictly between two adjacent floats,
// from the distances alone; the bits with the sign's.
mpz_class Bracketed(FloatFormat format, Rounding rule, Sign sign, const mpq_class& magnitude, const mpz_class& lowerBits,
                    const mpz_class& upperBits)
{
    const mpq_class below = magnitude - *FloatValue(FloatFromBits(lowerBits, format));
    const mpq_class above = *FloatValue(FloatFromBits(upperBits, format)) - magnitude;
    bool upper = false;
    switch (rule) {
    case Rounding::NearestEven:
        upper = above < below || (above == below && mpz_even_p(upperBits.get_mpz_t()));
        break;
    case Rounding::NearestAway:
        upper = above <= below;
        break;
    case Rounding::Up:
        upper = sign == Sign::Plus;
        break;
    case Rounding::Down:
        upper = sign == Sign::Minus;
        break;
    case Rounding::Zero:
        break;
    }
    mpz_class bits = upper ? upperBits : lowerBits;
    if (sign == Sign::Minus) bits += mpz_class(1) << (ShapeOf(format).TotalBits() - 1);
    return bits;
}

// Around each edge of each format: the exact midpoints between a float and
// its neighbours, and the points a quarter of the way, under every rule;
// ties to even against the machine, ties away from zero against the
// larger neighbour. Around the largest subnormal, glibc 2.36's readers are
// a unit off (the largest subnormal less a quarter of a unit becomes the
// float below it, and more a quarter rounded up stays), so there the
// neighbours' distances decide.
TEST(FloatRounding, MidpointsAndQuarterPointsAtTheEdges)
{
    for (const MachineFormat& machine : MachineFormats()) {
        const FloatShape shape = ShapeOf(machine.format);
        const FloatFormat format = machine.format;
        mpz_class one = 1;
        const auto bitsOf = [&](const mpz_class& exponentField, const mpz_class& significandField) {
            return mpz_class((exponentField << shape.FractionBits()) + significandField);
        };
        const mpz_class integerBit = shape.leading == LeadingBit::Stored ? mpz_class(one << (shape.precision - 1)) : 0;
        const mpz_class maxExponentField = (one << shape.exponentBits) - 2;
        const mpz_class allFraction = (one << shape.FractionBits()) - 1;
        const struct {
            const char* name;
            mpz_class bits;
        } edges[] = {
            {"smallest_subnormal", bitsOf(0, 1)},
            {"second_subnormal", bitsOf(0, 2)},
            {"largest_subnormal", bitsOf(0, (one << (shape.precision - 1)) - 1)},
            {"smallest_normal", bitsOf(1, integerBit)},
            {"one", bitsOf(shape.Bias(), integerBit)},
            {"just_above_one", bitsOf(shape.Bias(), integerBit + 1)},
            {"largest_finite", bitsOf(maxExponentField, allFraction)},
        };
        const mpz_class smallestNormal = edges[3].bits;
        for (const auto& edge : edges) {
            const mpq_class value = *FloatValue(FloatFromBits(edge.bits, format));
            // The neighbours, from the unit in the last place where value lies.
            const StoredFloat stored = FloatFromBits(edge.bits, format);
            mpq_class ulp = 1;
            const std::int64_t scale = ScaleOf(stored);
            if (scale >= 0)
                mpq_mul_2exp(ulp.get_mpq_t(), ulp.get_mpq_t(), static_cast<mp_bitcnt_t>(scale));
            else
                mpq_div_2exp(ulp.get_mpq_t(), ulp.get_mpq_t(), static_cast<mp_bitcnt_t>(-scale));
            for (const mpq_class& offset : {mpq_class(ulp / 2), mpq_class(ulp / 4), mpq_class(3 * ulp / 4),
                                            mpq_class(-ulp / 4)}) {
                for (const int sign : {1, -1}) {
                    const mpq_class point = sign * (value + offset);
                    const std::string text = (point < 0 ? "-" : "") + ExactDecimal(abs(point));
                    if (std::string_view(edge.name) == "largest_subnormal") {
                        const mpz_class lower = offset > 0 ? edge.bits : mpz_class(edge.bits - 1);
                        const mpz_class upper = offset > 0 ? smallestNormal : edge.bits;
                        for (const Rounding rule : kRules)
                            EXPECT_EQ(Round(point, format, rule).stored.bits,
                                      Bracketed(format, rule, SignOf(point), abs(point), lower, upper))
                                << shape.name << " " << edge.name << " " << static_cast<int>(rule) << " " << offset;
                        continue;
                    }
                    for (const HardwareRule& rule : kHardwareRules)
                        EXPECT_EQ(Round(point, format, rule.rule).stored.bits, MachineBits(machine, rule, text))
                            << shape.name << " " << edge.name << " " << rule.name << " " << offset;
                    // Ties away from zero: the larger magnitude at a midpoint,
                    // the nearest elsewhere.
                    const FloatRounding away = Round(point, format, Rounding::NearestAway);
                    const FloatRounding even = Round(point, format, Rounding::NearestEven);
                    if (offset == ulp / 2) {
                        EXPECT_EQ(away.stored.bits,
                                  Round(point, format, point > 0 ? Rounding::Up : Rounding::Down).stored.bits)
                            << shape.name << " " << edge.name << " " << offset;
                        EXPECT_EQ(away.rounded, point > 0 ? Rounded::Up : Rounded::Down);
                    } else {
                        EXPECT_EQ(away.stored.bits, even.stored.bits) << shape.name << " " << edge.name << " " << offset;
                    }
                }
            }
        }
    }
}

// bfloat16 is binary32's upper half: a binary32 value rounded to nearest,
// ties to even, is that half after adding 0x7FFF and the half's last bit.
TEST(FloatRounding, Bfloat16IsTheRoundedUpperHalfOfBinary32)
{
    Generator gen(11);
    for (int k = 0; k < 20000; ++k) {
        const std::uint32_t bits = (gen.Below(0x10000) << 16) | gen.Below(0x10000);
        const StoredFloat single = FloatFromBits(mpz_class(static_cast<unsigned long>(bits)), FloatFormat::Binary32);
        const std::optional<mpq_class> value = FloatValue(single);
        if (!value) continue;
        const std::uint32_t expected = (bits + 0x7FFF + ((bits >> 16) & 1)) >> 16;
        const FloatRounding half = RoundToFloat(single.sign, abs(*value), FloatFormat::Bfloat16, Rounding::NearestEven);
        EXPECT_EQ(half.stored.bits, static_cast<unsigned long>(expected)) << std::hex << bits;
    }
}

// Far outside the range, the answer comes from the numbers' lengths: zero or
// the smallest subnormal below, infinity or the largest finite above, as
// the rule says, with the direction of the error.
TEST(FloatRounding, FarOutsideTheRangeByRule)
{
    const mpq_class tiny = DecimalValue("1", -400);
    const mpq_class huge = DecimalValue("1", 5000);
    const struct {
        const char* name;
        const mpq_class& magnitude;
        Sign sign;
        Rounding rule;
        FloatClass kind;
        const char* bits;
        Rounded rounded;
    } cases[] = {
        {"tiny_nearest_is_zero", tiny, Sign::Plus, Rounding::NearestEven, FloatClass::Zero, "0", Rounded::Down},
        {"tiny_up_is_the_smallest_subnormal", tiny, Sign::Plus, Rounding::Up, FloatClass::Subnormal, "1", Rounded::Up},
        {"negative_tiny_down_is_minus_the_smallest", tiny, Sign::Minus, Rounding::Down, FloatClass::Subnormal,
         "8000000000000001", Rounded::Down},
        {"negative_tiny_toward_zero_is_minus_zero", tiny, Sign::Minus, Rounding::Zero, FloatClass::Zero,
         "8000000000000000", Rounded::Up},
        {"huge_nearest_is_infinity", huge, Sign::Plus, Rounding::NearestAway, FloatClass::Infinity, "7ff0000000000000",
         Rounded::Up},
        {"huge_toward_zero_is_the_largest", huge, Sign::Plus, Rounding::Zero, FloatClass::Normal, "7fefffffffffffff",
         Rounded::Down},
        {"negative_huge_up_is_minus_the_largest", huge, Sign::Minus, Rounding::Up, FloatClass::Normal,
         "ffefffffffffffff", Rounded::Up},
        {"negative_huge_down_is_minus_infinity", huge, Sign::Minus, Rounding::Down, FloatClass::Infinity,
         "fff0000000000000", Rounded::Down},
    };
    for (const auto& c : cases) {
        const FloatRounding r = RoundToFloat(c.sign, c.magnitude, FloatFormat::Binary64, c.rule);
        EXPECT_EQ(r.stored.kind, c.kind) << c.name;
        EXPECT_EQ(r.stored.bits.get_str(16), c.bits) << c.name;
        EXPECT_EQ(r.rounded, c.rounded) << c.name;
    }
}

// The x87's own patterns: the integer bit stored, and the patterns it
// refuses; NaNs quiet or signalling in every format.
TEST(FloatBits, ClassesOfSpecialPatterns)
{
    const struct {
        const char* name;
        FloatFormat format;
        const char* hex;
        FloatClass kind;
        bool quiet;
    } cases[] = {
        {"x87_infinity", FloatFormat::X87, "7fff8000000000000000", FloatClass::Infinity, false},
        {"x87_pseudo_infinity", FloatFormat::X87, "7fff0000000000000000", FloatClass::Invalid, false},
        {"x87_quiet_nan", FloatFormat::X87, "7fffc000000000000000", FloatClass::NaN, true},
        {"x87_signalling_nan", FloatFormat::X87, "7fff8000000000000001", FloatClass::NaN, false},
        {"x87_unnormal", FloatFormat::X87, "3fff0000000000000000", FloatClass::Invalid, false},
        {"x87_one", FloatFormat::X87, "3fff8000000000000000", FloatClass::Normal, false},
        {"x87_subnormal", FloatFormat::X87, "00000000000000000001", FloatClass::Subnormal, false},
        {"binary64_quiet_nan", FloatFormat::Binary64, "7ff8000000000000", FloatClass::NaN, true},
        {"binary64_signalling_nan", FloatFormat::Binary64, "7ff0000000000001", FloatClass::NaN, false},
        {"binary16_minus_zero", FloatFormat::Binary16, "8000", FloatClass::Zero, false},
        {"bfloat16_quiet_nan", FloatFormat::Bfloat16, "7fc0", FloatClass::NaN, true},
    };
    for (const auto& c : cases) {
        const StoredFloat stored = FloatFromBits(mpz_class(c.hex, 16), c.format);
        EXPECT_EQ(stored.kind, c.kind) << c.name;
        EXPECT_EQ(IsQuietNaN(stored), c.quiet) << c.name;
    }
    // The x87's 1 is its integer bit alone.
    EXPECT_EQ(FloatValue(FloatFromBits(mpz_class("3fff8000000000000000", 16), FloatFormat::X87)), mpq_class(1));
}

// Doubles and floats of every kind: the neighbours as nextafter finds them,
// the hexadecimal form as printf writes it, and a shortest decimal that
// strtod reads back, no longer than the first precision of printf's %e
// that does.
template <typename Machine>
void CheckAgainstTheMachine(FloatFormat format, std::uint32_t seed)
{
    const FloatShape shape = ShapeOf(format);
    Generator gen(seed);
    std::vector<mpz_class> patterns;
    const mpz_class sign = mpz_class(1) << (shape.TotalBits() - 1);
    const mpz_class infinity = mpz_class((mpz_class(1) << shape.exponentBits) - 1) << shape.FractionBits();
    for (const mpz_class& edge : {mpz_class(0), mpz_class(1), mpz_class(2), mpz_class((mpz_class(1) << shape.FractionBits()) - 1),
                                  mpz_class(mpz_class(1) << shape.FractionBits()), mpz_class(infinity - 1),
                                  mpz_class(mpz_class(shape.Bias()) << shape.FractionBits())}) {
        patterns.push_back(edge);
        patterns.push_back(edge + sign);
    }
    for (int k = 0; k < 3000; ++k) {
        mpz_class bits = 0;
        for (int word = 0; word < shape.TotalBits(); word += 16) bits = (bits << 16) + gen.Below(0x10000);
        mpz_fdiv_r_2exp(bits.get_mpz_t(), bits.get_mpz_t(), static_cast<mp_bitcnt_t>(shape.TotalBits()));
        patterns.push_back(bits);
    }
    for (const mpz_class& bits : patterns) {
        const StoredFloat stored = FloatFromBits(bits, format);
        if (!FloatValue(stored)) continue;
        Machine machine;
        const unsigned long long raw = bits.get_ui();
        std::memcpy(&machine, &raw, sizeof machine);
        SCOPED_TRACE(bits.get_str(16));
        const Neighbours around = NeighboursOf(stored);
        const Machine below = std::nextafter(machine, -INFINITY), above = std::nextafter(machine, INFINITY);
        EXPECT_EQ(around.below.bits, BitsOf(&below, sizeof below));
        EXPECT_EQ(around.above.bits, BitsOf(&above, sizeof above));
        if (stored.kind != FloatClass::Subnormal || sizeof(Machine) == sizeof(double)) {
            char printed[64];
            std::snprintf(printed, sizeof printed, "%a", static_cast<double>(machine));
            EXPECT_EQ(HexFloat(stored), printed);
        }
        const ShortDecimal shortest = ShortestDecimal(stored);
        const std::string text = (stored.sign == Sign::Minus ? "-" : "") + shortest.digits + "e" +
                                 std::to_string(shortest.exponent);
        const Machine back = sizeof(Machine) == sizeof(float) ? static_cast<Machine>(std::strtof(text.c_str(), nullptr))
                                                              : static_cast<Machine>(std::strtod(text.c_str(), nullptr));
        EXPECT_EQ(BitsOf(&back, sizeof back), bits) << text;
        for (int precision = 1; precision <= 17; ++precision) {
            char printed[64];
            std::snprintf(printed, sizeof printed, "%.*e", precision - 1, static_cast<double>(machine));
            const Machine read = sizeof(Machine) == sizeof(float) ? static_cast<Machine>(std::strtof(printed, nullptr))
                                                                  : static_cast<Machine>(std::strtod(printed, nullptr));
            if (BitsOf(&read, sizeof read) != bits) continue;
            EXPECT_LE(shortest.digits.size(), static_cast<std::size_t>(precision)) << text << " against " << printed;
            break;
        }
    }
}

TEST(FloatNeighbours, Binary64AgainstTheMachine) { CheckAgainstTheMachine<double>(FloatFormat::Binary64, 3); }

TEST(FloatNeighbours, Binary32AgainstTheMachine) { CheckAgainstTheMachine<float>(FloatFormat::Binary32, 4); }

// The formats the machine has no reader for here: the shortest decimal
// rounds back to the float, and the nearest decimal with one digit fewer
// does not; the neighbours are the float's own value plus or minus a unit
// of the right binade.
TEST(FloatNeighbours, ShortestDecimalsOfTheOtherFormats)
{
    for (const FloatFormat format : {FloatFormat::Binary16, FloatFormat::Bfloat16, FloatFormat::Binary128, FloatFormat::X87}) {
        const FloatShape shape = ShapeOf(format);
        Generator gen(20 + static_cast<std::uint32_t>(format));
        for (int k = 0; k < 1500; ++k) {
            mpz_class bits = 0;
            for (int word = 0; word < shape.TotalBits(); word += 16) bits = (bits << 16) + gen.Below(0x10000);
            mpz_fdiv_r_2exp(bits.get_mpz_t(), bits.get_mpz_t(), static_cast<mp_bitcnt_t>(shape.TotalBits()));
            const StoredFloat stored = FloatFromBits(bits, format);
            const std::optional<mpq_class> value = FloatValue(stored);
            if (!value || *value == 0) continue;
            SCOPED_TRACE(std::string(shape.name) + " " + bits.get_str(16));
            const ShortDecimal shortest = ShortestDecimal(stored);
            const mpq_class decimal = DecimalValue(shortest.digits, static_cast<long>(shortest.exponent));
            EXPECT_EQ(RoundToFloat(stored.sign, decimal, format, Rounding::NearestEven).stored.bits, bits)
                << shortest.digits << "e" << shortest.exponent;
            if (shortest.digits.size() > 1) {
                // The value to one digit fewer, to nearest.
                const std::int64_t place = shortest.exponent + 1;
                mpq_class scaled = abs(*value) / DecimalValue("1", static_cast<long>(place));
                mpz_class rounded;
                mpq_class half = scaled + mpq_class(1, 2);
                mpz_fdiv_q(rounded.get_mpz_t(), half.get_num_mpz_t(), half.get_den_mpz_t());
                const mpq_class shorter = rounded * DecimalValue("1", static_cast<long>(place));
                EXPECT_NE(RoundToFloat(stored.sign, shorter, format, Rounding::NearestEven).stored.bits, bits)
                    << shortest.digits << "e" << shortest.exponent;
            }
            // No float lies between the float and either neighbour: the
            // midpoint rounds down to the lower and up to the upper.
            const Neighbours around = NeighboursOf(stored);
            for (const StoredFloat* neighbour : {&around.below, &around.above}) {
                const std::optional<mpq_class> other = FloatValue(*neighbour);
                if (!other) {
                    EXPECT_EQ(neighbour->kind, FloatClass::Infinity);
                    continue;
                }
                const mpq_class lower = std::min(*value, *other), upper = std::max(*value, *other);
                ASSERT_LT(lower, upper);
                const mpq_class middle = (lower + upper) / 2;
                EXPECT_EQ(*FloatValue(Round(middle, format, Rounding::Down).stored), lower);
                EXPECT_EQ(*FloatValue(Round(middle, format, Rounding::Up).stored), upper);
            }
            EXPECT_LT(*FloatValue(around.below), *value);
        }
    }
}

}  // namespace
}  // namespace zunabi
