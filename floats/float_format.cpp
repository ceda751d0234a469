/*
 * Holds the table of float formats and finds a shape by enumerator or a format by name.
 */
#include "floats/float_format.h"

#include <array>

namespace zunabi {

namespace {

struct Named {
    FloatFormat format;
    FloatShape shape;
    std::string_view otherName;
};

// ShapeOf indexes this table by the enumerator's value, so the rows must follow the order of
// FloatFormat. The numbers are precision and exponent bits: binary32 takes 1 + 8 + 23 = 32 bits in
// all, x87 with its stored leading bit 1 + 15 + 64 = 80.
constexpr std::array kFormats = {
    Named{FloatFormat::Binary16, {"binary16", 11, 5, LeadingBit::Implied}, "half"},
    Named{FloatFormat::Bfloat16, {"bfloat16", 8, 8, LeadingBit::Implied}, ""},
    Named{FloatFormat::Binary32, {"binary32", 24, 8, LeadingBit::Implied}, "single"},
    Named{FloatFormat::Binary64, {"binary64", 53, 11, LeadingBit::Implied}, "double"},
    Named{FloatFormat::Binary128, {"binary128", 113, 15, LeadingBit::Implied}, "quad"},
    Named{FloatFormat::X87, {"x87", 64, 15, LeadingBit::Stored}, ""},
};

constexpr std::array kFormatList = {FloatFormat::Binary16,  FloatFormat::Bfloat16,  FloatFormat::Binary32,
                                    FloatFormat::Binary64,  FloatFormat::Binary128, FloatFormat::X87};

}  // namespace

FloatShape ShapeOf(FloatFormat format) { return kFormats[static_cast<std::size_t>(format)].shape; }

std::span<const FloatFormat> FloatFormats() { return kFormatList; }

std::optional<FloatFormat> FloatFormatNamed(std::string_view name)
{
    // Without the check for an empty other name, an empty text would find bfloat16.
    for (const Named& named : kFormats)
        if (name == named.shape.name || (!named.otherName.empty() && name == named.otherName)) return named.format;
    return std::nullopt;
}

}  // namespace zunabi
