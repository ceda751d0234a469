// Radices as the front ends take them: the pair a conversion reads in and
// writes in, and the radix a radix field's text stands for.
#pragma once

#include "notation/alphabet.h"
#include "text/expected.h"

#include <cstdint>
#include <string_view>

namespace zunabi {

// Whether the radix a number is read in was given (zunabi-cli's --from),
// or is the decimal one taken when none was, which a radix prefix of the
// number ("0x") may stand for instead.
enum class RadixOrigin : std::uint8_t { Given, Default };

// The radix a number is read in and the one it is written in.
struct RadixPair {
    std::int32_t from;
    std::int32_t to;
    RadixOrigin fromOrigin = RadixOrigin::Given;
    friend bool operator==(const RadixPair&, const RadixPair&) = default;
};

inline constexpr std::int32_t kDecimalRadix = 10;

// What a radix outside the alphabet's range is put back to, as the window
// puts back its radix field.
inline constexpr std::int32_t kFallbackRadix = 16;

// Whether the radix is the one the text says, or the fallback put in place
// of a radix outside kMinRadix to kMaxRadix.
enum class RadixSource : std::uint8_t { AsTyped, PutBack };

struct RadixChoice {
    std::int32_t radix;
    RadixSource source;
};

// The radix a radix text stands for, as the window reads its radix field:
// a 32-bit integer text (StrToInt; the not-an-integer error otherwise), put
// back to the fallback when it is outside kMinRadix to kMaxRadix.
Expected<RadixChoice> RadixFromText(std::string_view text, std::int32_t fallback = kFallbackRadix);

}  // namespace zunabi
