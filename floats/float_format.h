// The binary floating-point formats machines store, each a value: its
// precision, its exponent's width, and whether the significand's leading
// bit is stored (the x87 extended format) or implied.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zunabi {

enum class FloatFormat : std::uint8_t { Binary16, Bfloat16, Binary32, Binary64, Binary128, X87 };

enum class LeadingBit : std::uint8_t { Implied, Stored };

struct FloatShape {
    std::string_view name;  // as zunabi-cli names it: "binary64"
    int precision;          // significand bits, the leading one included
    int exponentBits;
    LeadingBit leading;

    // The exponent field's bias, and the unbiased range of normal numbers.
    std::int64_t Bias() const { return (std::int64_t{1} << (exponentBits - 1)) - 1; }
    std::int64_t MaxExponent() const { return Bias(); }
    std::int64_t MinExponent() const { return 1 - Bias(); }
    // The significand's field: precision - 1 bits, or all of them when the
    // leading bit is stored.
    int FractionBits() const { return leading == LeadingBit::Stored ? precision : precision - 1; }
    int TotalBits() const { return 1 + exponentBits + FractionBits(); }
};

FloatShape ShapeOf(FloatFormat format);

// Every format, in the order above.
std::span<const FloatFormat> FloatFormats();

// The format a name stands for: its own name or the usual other one
// ("half", "single", "double", "quad"); nothing for any other text.
std::optional<FloatFormat> FloatFormatNamed(std::string_view name);

}  // namespace zunabi
