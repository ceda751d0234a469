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
    QLineEdit* edit = Edit(field);
    if (edit->text() == shown) return;
    edit->setText(shown);
    // Qt leaves the cursor at the end, showing a long text's last digits.
    edit->setCursorPosition(0);
}

}  // namespace zunabi::ui
