// The five texts of the window as the conversion commands see them, and the
// two rows they form.
#pragma once

#include "notation/radix.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zunabi {

// "10" is the decimal row and "16" the radix-n row, whatever n is; Seisuu is
// a whole part and Syousuu a fraction.
enum class Field { EditBase, Edit10Seisuu, Edit10Syousuu, Edit16Seisuu, Edit16Syousuu };

inline constexpr std::size_t kFieldCount = 5;
inline constexpr std::array<Field, kFieldCount> kAllFields{Field::EditBase, Field::Edit10Seisuu, Field::Edit10Syousuu,
                                                           Field::Edit16Seisuu, Field::Edit16Syousuu};

constexpr std::size_t FieldIndex(Field field) { return static_cast<std::size_t>(field); }

// The field's name as the code spells it: "Edit10Seisuu".
std::string_view FieldName(Field field);

// The texts the window starts with.
std::string StartUpText(Field field);

// A row's two number fields.
struct Row {
    Field whole;
    Field fraction;
};

inline constexpr Row kDecimalRow{Field::Edit10Seisuu, Field::Edit10Syousuu};
inline constexpr Row kRadixRow{Field::Edit16Seisuu, Field::Edit16Syousuu};

// Which way a conversion goes: the down arrow, or the up arrow.
enum class Direction { DecimalToRadix, RadixToDecimal };

constexpr const Row& SourceRow(Direction d) { return d == Direction::DecimalToRadix ? kDecimalRow : kRadixRow; }
constexpr const Row& TargetRow(Direction d) { return d == Direction::DecimalToRadix ? kRadixRow : kDecimalRow; }

// The radices a conversion reads in and writes in, n being the lower row's.
// The upper row's radix m is 10 in the window; the page lets its user set it.
constexpr RadixPair Radices(Direction d, std::int32_t n, std::int32_t m = kDecimalRadix)
{
    return d == Direction::DecimalToRadix ? RadixPair{m, n} : RadixPair{n, m};
}

// Get and set, not a value copied in and out: a text set before a notice or
// an error is already in its field when the notice shows or the error stops
// the command, and a field that is not set is never touched.
class ConverterFields {
public:
    virtual ~ConverterFields() = default;
    virtual std::string Text(Field field) const = 0;
    virtual void SetText(Field field, const std::string& text) = 0;
};

}  // namespace zunabi
