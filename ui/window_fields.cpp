#include "ui/window_fields.h"

#include "ui/qt_text.h"

namespace zunabi::ui {

std::string WindowFields::Text(Field field) const
{
    return FromQString(Edit(field)->text());
}

void WindowFields::SetText(Field field, const std::string& text)
{
    const QString shown = ToQString(text);
    if (Edit(field)->text() != shown) Edit(field)->setText(shown);
}

}  // namespace zunabi::ui
