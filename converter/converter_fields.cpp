#include "converter/converter_fields.h"

namespace zunabi {

MemoryFields::MemoryFields() : texts_{"16", "123456", "48'428571", "0", "0"} {}

std::string MemoryFields::Text(Field field) const
{
    return texts_[static_cast<std::size_t>(field)];
}

void MemoryFields::SetText(Field field, const std::string& text)
{
    texts_[static_cast<std::size_t>(field)] = text;
}

}  // namespace zunabi
