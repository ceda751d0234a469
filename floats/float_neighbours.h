// What is said of a float beside its value: the floats next to it, its
// unit in the last place, the C hexadecimal form that reads back to its
// bits, and the shortest decimal that does.
#pragma once

#include "floats/float_rounding.h"

#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace zunabi {

// 2^scale of the float's binade: the gap to the next float up in
// magnitude. Of a zero, subnormal or normal.
mpq_class UnitInTheLastPlace(const StoredFloat& stored);

// The floats just below and just above in value (of a zero, subnormal or
// normal; either zero's neighbours are the smallest subnormals, the largest
// finite's beyond it is infinity).
struct Neighbours {
    StoredFloat below;
    StoredFloat above;
};
Neighbours NeighboursOf(const StoredFloat& stored);

// C's %a form: "0x1.999999999999ap-4", "0x1p+0", "-0x0.0000000000001p-1022"
// for a subnormal, "0x0p+0" for zero; "inf", "nan" for the others.
std::string HexFloat(const StoredFloat& stored);

// The decimal with the fewest significant digits that reads back to the
// float under rounding to nearest with ties to even, the nearest to it of
// those: digits × 10^exponent, digits without leading or trailing zeros
// ("0" for a zero). Of a subnormal or normal, or a zero.
struct ShortDecimal {
    std::string digits;
    std::int64_t exponent;
};
ShortDecimal ShortestDecimal(const StoredFloat& stored);

}  // namespace zunabi
