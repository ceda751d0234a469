#include "floats/float_neighbours.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zunabi {

namespace {

mpq_class PowerOfTwo(std::int64_t exponent)
{
    mpq_class power = 1;
    if (exponent >= 0)
        mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    return power;
}

mpq_class PowerOfTen(std::int64_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent >= 0 ? mpq_class(power) : mpq_class(mpz_class(1), power);
}

// The neighbours in magnitude of a positive magnitude's float: the next
// smaller (a zero at the smallest subnormal) and the next larger (infinity
// past the largest finite).
Neighbours OfMagnitude(FloatFormat format, Sign sign, const mpq_class& magnitude, const mpq_class& ulp)
{
    // Past the bottom of a binade the gap below is half the gap above:
    // half a unit down, rounded down, is the float below either way.
    return {RoundToFloat(sign, magnitude - ulp / 2, format, Rounding::Zero).stored,
            RoundToFloat(sign, magnitude + ulp, format, Rounding::NearestEven).stored};
}

mpz_class Ceiling(const mpq_class& q)
{
    mpz_class c;
    mpz_cdiv_q(c.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return c;
}

mpz_class Floor(const mpq_class& q)
{
    mpz_class f;
    mpz_fdiv_q(f.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return f;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// The C++ library's shortest form of the machine's own float of the same
// bits (its digits are worked out in integers), taken apart into digits
// and exponent; nothing where the machine has no such float.
template <typename Machine, typename Raw>
ShortDecimal LibraryShortest(const StoredFloat& stored)
{
    const Machine machine = std::bit_cast<Machine>(static_cast<Raw>(stored.bits.get_ui()));
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, machine < 0 ? -machine : machine,
                                       std::chars_format::scientific);
    // d.ddde±x: the digits without the point, then the exponent.
    const std::string_view form(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = form.find('e');
    std::string digits(form.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);
    std::int64_t exponent = 0;
    const std::string_view power = form.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), exponent);
    return {digits, exponent - static_cast<std::int64_t>(digits.size() - 1)};
}

std::optional<ShortDecimal> MachineShortest(const StoredFloat& stored)
{
    if (stored.format == FloatFormat::Binary64) return LibraryShortest<double, std::uint64_t>(stored);
    if (stored.format == FloatFormat::Binary32) return LibraryShortest<float, std::uint32_t>(stored);
    return std::nullopt;
}
#else
std::optional<ShortDecimal> MachineShortest(const StoredFloat&) { return std::nullopt; }
#endif

}  // namespace

mpq_class UnitInTheLastPlace(const StoredFloat& stored) { return PowerOfTwo(ScaleOf(stored)); }

Neighbours NeighboursOf(const StoredFloat& stored)
{
    const FloatShape shape = ShapeOf(stored.format);
    if (stored.kind == FloatClass::Zero) {
        const mpz_class minus = mpz_class(1) << (shape.TotalBits() - 1);
        return {FloatFromBits(minus + 1, stored.format), FloatFromBits(1, stored.format)};
    }
    // With the leading bit implied, the patterns of one sign run in the
    // order of the magnitudes, from zero through the subnormals and the
    // binades to infinity: the neighbours are a pattern apart.
    const Neighbours inMagnitude =
        shape.leading == LeadingBit::Implied
            ? Neighbours{FloatFromBits(stored.bits - 1, stored.format), FloatFromBits(stored.bits + 1, stored.format)}
            : OfMagnitude(stored.format, stored.sign, abs(*FloatValue(stored)), UnitInTheLastPlace(stored));
    if (stored.sign == Sign::Plus) return inMagnitude;
    return {inMagnitude.above, inMagnitude.below};
}

std::string HexFloat(const StoredFloat& stored)
{
    const std::string sign = stored.sign == Sign::Minus ? "-" : "";
    switch (stored.kind) {
    case FloatClass::Infinity:
        return sign + "inf";
    case FloatClass::NaN:
        return sign + "nan";
    case FloatClass::Invalid:
        return "";
    case FloatClass::Zero:
        return sign + "0x0p+0";
    case FloatClass::Subnormal:
    case FloatClass::Normal:
        break;
    }
    const FloatShape shape = ShapeOf(stored.format);
    const int fractionBits = shape.precision - 1;
    const bool normal = stored.kind == FloatClass::Normal;
    // The bits after the leading one: the field, less the x87's integer bit.
    mpz_class fraction = stored.significandField;
    if (shape.leading == LeadingBit::Stored) mpz_clrbit(fraction.get_mpz_t(), static_cast<mp_bitcnt_t>(fractionBits));
    // In whole hexadecimal digits, then the trailing zeros dropped, as C
    // writes it.
    const int digits = (fractionBits + 3) / 4;
    fraction <<= static_cast<mp_bitcnt_t>(4 * digits - fractionBits);
    char hex[40];  // the widest fraction, binary128's, is 28 digits
    std::size_t length = 0;
    if (fraction != 0) {
        length = mpz_sizeinbase(fraction.get_mpz_t(), 16);
        const std::size_t zeros = static_cast<std::size_t>(digits) - length;
        std::fill_n(hex, zeros, '0');
        mpz_get_str(hex + zeros, 16, fraction.get_mpz_t());
        length = static_cast<std::size_t>(digits);
        while (length > 0 && hex[length - 1] == '0') --length;
    }
    const std::int64_t exponent = normal ? ScaleOf(stored) + fractionBits : shape.MinExponent();
    std::string text = sign;
    text += normal ? "0x1" : "0x0";
    if (length > 0) {
        text += '.';
        text.append(hex, length);
    }
    text += 'p';
    if (exponent >= 0) text += '+';
    text += std::to_string(exponent);
    return text;
}

ShortDecimal ShortestDecimal(const StoredFloat& stored)
{
    if (stored.kind == FloatClass::Zero) return {"0", 0};
    if (std::optional<ShortDecimal> machine = MachineShortest(stored)) return std::move(*machine);
    const mpq_class magnitude = abs(*FloatValue(stored));
    if (magnitude == 0) return {"0", 0};
    const mpq_class ulp = UnitInTheLastPlace(stored);
    const Neighbours around = OfMagnitude(stored.format, Sign::Plus, magnitude, ulp);
    // What reads back: up to halfway to either neighbour, the halfway
    // points themselves when ties go to this float's even significand.
    const mpq_class below = *FloatValue(around.below);
    const std::optional<mpq_class> aboveValue = FloatValue(around.above);
    const mpq_class above = aboveValue ? *aboveValue : mpq_class(magnitude + ulp);
    const mpq_class low = (below + magnitude) / 2, high = (magnitude + above) / 2;
    const bool closed = mpz_even_p(SignificandOf(stored).get_mpz_t()) != 0;
    // The first digit's place: 10^place <= magnitude < 10^(place + 1).
    const double bits = static_cast<double>(ScaleOf(stored)) +
                        static_cast<double>(mpz_sizeinbase(SignificandOf(stored).get_mpz_t(), 2)) - 1;
    auto place = static_cast<std::int64_t>(std::floor(bits * 0.30102999566398120));
    while (PowerOfTen(place) > magnitude) --place;
    while (PowerOfTen(place + 1) <= magnitude) ++place;
    for (std::int64_t count = 1;; ++count) {
        const std::int64_t exponent = place - (count - 1);
        const mpq_class scale = PowerOfTen(-exponent);
        const mpq_class lowScaled = low * scale, highScaled = high * scale;
        mpz_class first = Ceiling(lowScaled), last = Floor(highScaled);
        if (!closed && first == lowScaled) ++first;
        if (!closed && last == highScaled) --last;
        if (first > last) continue;
        // The nearest of those to the float, an even one at a tie.
        const mpq_class exact = magnitude * scale;
        mpz_class nearest = Floor(exact + mpq_class(1, 2));
        if (nearest == exact + mpq_class(1, 2) && mpz_odd_p(nearest.get_mpz_t())) --nearest;
        if (nearest < first) nearest = first;
        if (nearest > last) nearest = last;
        std::string digits = nearest.get_str();
        std::int64_t power = exponent;
        while (digits.size() > 1 && digits.back() == '0') {
            digits.pop_back();
            ++power;
        }
        return {digits, power};
    }
}

}  // namespace zunabi
