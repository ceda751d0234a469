// Numbers of any size in the notation, valued and written exactly with GMP:
// a sign, whole parts of any length, fractions with recurring parts of any
// length.
#pragma once

#include "any_size/big_ratio.h"
#include "conversion/conversion.h"
#include "notation/scan.h"
#include "notation/written_number.h"
#include "text/messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zunabi {

// The value of WHOLE.FRACTION from its scanned digits (either case): the
// factors of the radix's primes taken out, other common factors of the
// recurring part left in. Empty parts are 0.
BigRatio BigPointValue(std::int32_t radix, Sign sign, std::string_view whole, const FractionDigits& fraction);

// P/Q from their scanned digits, as they are; the denominator may be 0,
// which the reader refuses.
BigRatio BigQuotientValue(std::int32_t radix, Sign sign, std::string_view p, std::string_view q);

// value × base^exponent, or ÷ when divide.
void MultiplyByPower(BigRatio& value, std::uint32_t base, bool divide, std::uint64_t exponent);

// The value as P/Q in lowest terms in the radix's upper-case digits, a "-"
// in front when it is negative.
std::string BigRatioText(std::int32_t radix, const BigRatio& value);

// Into written: the whole part, with its sign, then the fraction's first
// count digits, cut when the expansion goes on past them; the exact
// fraction when it ends within them. Time and memory grow with count and
// the size of value, and no cap applies. The range error for a radix
// outside kMinRadix to kMaxRadix; the room's error, with the whole part
// written, when the fraction goes on past more digits than the room holds.
std::optional<Message> WriteBigDigits(std::int32_t radix, const BigRatio& value, std::uint64_t count,
                                      WrittenNumber& written, const std::optional<MemoryRoom>& room = std::nullopt);

// Into written: the whole part, with its sign, then the fraction, its
// shortest recurring part starting as early as it can. The digit-limit
// error, with the whole part already written, when the fraction would have
// more digits than the cap; time and memory then grow with the cap and the
// size of value, not with its period. The range error for a radix outside
// kMinRadix to kMaxRadix.
std::optional<Message> WriteBigNumber(std::int32_t radix, const BigRatio& value, const DigitCap& cap,
                                      WrittenNumber& written);

}  // namespace zunabi
