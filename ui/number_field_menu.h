// The context menu of a row's number fields: the standard items, then copy
// the row as WHOLE.FRACTION and paste WHOLE.FRACTION into the row.
#pragma once

#include "ui/number_edit.h"

namespace zunabi::ui {

// Gives both fields of the row the menu.
void AddRowActions(NumberEdit* whole, NumberEdit* fraction);

// What the actions do, without the menu. The paste takes the clipboard's
// first line without the blanks around it.
void CopyRow(const QLineEdit* whole, const QLineEdit* fraction);
void PasteIntoRow(QLineEdit* whole, QLineEdit* fraction);

}  // namespace zunabi::ui
