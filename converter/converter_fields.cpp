/*
 * Keeps the window's five texts in an array indexed by Field, so the start-up texts and the
 * constructor's list must both follow the enum's order.
 */
#include "converter/converter_fields.h"

namespace zunabi {

std::string StartUpText(Field field)
{
    // Edit10Seisuu has the value 1, for example, and so starts as 123456.
    static const std::array<const char*, 5> kTexts{"16", "123456", "48'428571", "0", "0"};
    return kTexts[static_cast<std::size_t>(field)];
}

MemoryFields::MemoryFields()
    : texts_{StartUpText(Field::EditBase), StartUpText(Field::Edit10Seisuu), StartUpText(Field::Edit10Syousuu),
             StartUpText(Field::Edit16Seisuu), StartUpText(Field::Edit16Syousuu)}
{
}

std::string MemoryFields::Text(Field field) const
{
    return texts_[static_cast<std::size_t>(field)];
}

void MemoryFields::SetText(Field field, const std::string& text)
{
    texts_[static_cast<std::size_t>(field)] = text;
}

}  // namespace zunabi
