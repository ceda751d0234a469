// The context menu of a row's number fields: the standard items, then copy
// the row as WHOLE.FRACTION and paste WHOLE.FRACTION into the row.
#pragma once

#include <QLineEdit>

namespace zunabi::ui {

// Gives both fields of the row the menu.
void AddRowActions(QLineEdit* whole, QLineEdit* fraction);

// What the actions do, without the menu.
void CopyRow(const QLineEdit* whole, const QLineEdit* fraction);
void PasteIntoRow(QLineEdit* whole, QLineEdit* fraction);

}  // namespace zunabi::ui
