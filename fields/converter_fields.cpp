/*
 * Looks up a field's name and its starting text in two tables indexed by the enumerator's value,
 * so both must keep the order of Field.
 */
#include "fields/converter_fields.h"

namespace zunabi {

std::string_view FieldName(Field field)
{
    static constexpr std::array<std::string_view, kFieldCount> kNames{"EditBase", "Edit10Seisuu", "Edit10Syousuu",
                                                                      "Edit16Seisuu", "Edit16Syousuu"};
    return kNames[FieldIndex(field)];
}

std::string StartUpText(Field field)
{
    static constexpr std::array<std::string_view, kFieldCount> kTexts{"16", "123456", "48'428571", "0", "0"};
    return std::string(kTexts[FieldIndex(field)]);
}

}  // namespace zunabi
