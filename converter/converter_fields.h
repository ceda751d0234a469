// The five texts of the window as the conversion commands see them.
#pragma once

#include <array>
#include <string>

namespace zunabi {

// "10" is the decimal row and "16" the radix-n row, whatever n is; Seisuu is
// a whole part and Syousuu a fraction.
enum class Field { EditBase, Edit10Seisuu, Edit10Syousuu, Edit16Seisuu, Edit16Syousuu };

// The texts the window starts with.
std::string StartUpText(Field field);

// Get and set, not a value copied in and out: a text set before a notice or
// an error is already in its field when the notice shows or the error stops
// the command, and a field that is not set is never touched.
class ConverterFields {
public:
    virtual ~ConverterFields() = default;
    virtual std::string Text(Field field) const = 0;
    virtual void SetText(Field field, const std::string& text) = 0;
};

// Fields held in memory, starting with the window's start-up texts.
class MemoryFields : public ConverterFields {
public:
    MemoryFields();
    std::string Text(Field field) const override;
    void SetText(Field field, const std::string& text) override;

private:
    std::array<std::string, 5> texts_;
};

}  // namespace zunabi
