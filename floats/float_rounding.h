// An exact value rounded to a binary floating-point format, and a bit
// pattern read back as the exact value it holds: pure functions on exact
// integers, with no floating-point arithmetic of the host.
#pragma once

#include "floats/float_format.h"
#include "notation/number_text.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zunabi {

// IEEE 754's rules: to nearest with ties to even or away from zero, toward
// +infinity (Up), toward -infinity (Down), toward zero.
enum class Rounding : std::uint8_t { NearestEven, NearestAway, Up, Down, Zero };

// Every rule, in the order above; a rule's name as zunabi-cli names it
// ("nearest-even", "nearest-away", "up", "down", "zero"), and the rule a
// name stands for.
std::span<const Rounding> Roundings();
std::string_view RoundingName(Rounding rule);
std::optional<Rounding> RoundingNamed(std::string_view name);

// Invalid: an x87 pattern no x87 produces or reads (an unnormal, a
// pseudo-infinity, a pseudo-NaN).
enum class FloatClass : std::uint8_t { Zero, Subnormal, Normal, Infinity, NaN, Invalid };

// The stored value against the exact one.
enum class Rounded : std::uint8_t { Exact, Up, Down };

// A float as its fields hold it.
struct StoredFloat {
    FloatFormat format = FloatFormat::Binary64;
    Sign sign = Sign::Plus;
    FloatClass kind = FloatClass::Zero;
    std::uint32_t exponentField = 0;  // biased, as stored
    mpz_class significandField;       // the significand's field, as stored
    mpz_class bits;                   // the whole pattern, sign first
};

// IEEE 754's exceptions of a rounding: overflow when the value, rounded
// as if the exponent had no bound, passes the largest finite float;
// underflow when it is below the smallest normal and not held exactly.
enum class FloatRange : std::uint8_t { Within, Overflow, Underflow };

// How a rounding was decided: nothing to decide (a zero; every bit kept),
// by the bits cut off, or from the numbers' lengths alone, the
// magnitude far below half the smallest subnormal or far past the largest
// finite float.
enum class Decided : std::uint8_t { Zero, Exact, ByBits, FarBelow, FarAbove };

// The steps of a rounding, for its working. Of Exact and ByBits: the
// magnitude is at least 2^leading and below 2^(leading + 1); the bits kept
// go down to 2^last (fewer than the precision below the smallest normal);
// the rounding bit is the one at 2^(last - 1), the sticky bits all those
// below it; incremented: the rule took the kept bits + 1, carried: which
// ran through every bit, so that the leading 1 is a place up (into the next
// binade, or from the subnormals into the normals). Of FarBelow and FarAbove:
// the magnitude is below 2^leading, or at least 2^leading.
struct RoundingSteps {
    Decided decided = Decided::Exact;
    std::int64_t leading = 0;
    std::int64_t last = 0;
    bool roundingBit = false;
    bool sticky = false;
    bool incremented = false;
    bool carried = false;
};

struct FloatRounding {
    StoredFloat stored;
    Rounded rounded;
    FloatRange range = FloatRange::Within;
    RoundingSteps steps = {};
};

// sign × magnitude (magnitude >= 0, in lowest terms) rounded to format by
// rule: a zero, a subnormal, a normal or an infinity, each with sign (a
// zero magnitude gives the zero of that sign). A magnitude far past the
// format's range either way is decided from the numbers' lengths, before
// any shift of them.
FloatRounding RoundToFloat(Sign sign, const mpq_class& magnitude, FloatFormat format, Rounding rule);

// The float bits hold (bits < 2^TotalBits of the format).
StoredFloat FloatFromBits(const mpz_class& bits, FloatFormat format);

// The exact value of a zero, subnormal or normal; nothing for the others.
std::optional<mpq_class> FloatValue(const StoredFloat& stored);

// The significand with its leading bit, and the exponent of that bit's
// place minus (precision - 1) less: the value is significand × 2^scale.
// Of a zero, subnormal or normal.
mpz_class SignificandOf(const StoredFloat& stored);
std::int64_t ScaleOf(const StoredFloat& stored);

// Whether a NaN is quiet: the first bit of its fraction (after the x87's
// integer bit) set.
bool IsQuietNaN(const StoredFloat& stored);

}  // namespace zunabi
