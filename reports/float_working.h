// The working of a rounding to a float (zunabi-cli --float --explain):
// where the value's leading 1 is, the bits the format keeps, the rounding
// bit and the sticky bits, and the choice the rule made, in the messages'
// language.
#pragma once

#include "floats/float_rounding.h"
#include "text/messages.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zunabi {

struct FloatWorking {
    std::optional<RoundingSteps> steps;  // of a rounding
    // Of a rounding by its bits or held exactly: the bits kept, in binary
    // with the point after the leading place ("1.1001…"), and the eight
    // bits after the rounding bit, "…" after them when more below are not 0.
    std::optional<std::string> kept;
    std::optional<std::string> sticky;
    std::vector<std::string> lines;  // the first says what is rounded to what
};

// The working of rounding (the magnitude of the number typed as input, with
// its sign) as the report's rounding went.
FloatWorking ExplainRounding(std::string_view input, Sign sign, const mpq_class& magnitude,
                             const FloatRounding& rounding, Rounding rule, Language language);

// The working of reading a bit pattern: the sign, the exponent less its
// bias, the significand with its leading bit, and the value.
FloatWorking ExplainBits(std::string_view input, const StoredFloat& stored, Language language);

}  // namespace zunabi
