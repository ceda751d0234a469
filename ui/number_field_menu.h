// The context menu of a row's number fields: the standard items, then copy
// the row as WHOLE.FRACTION and paste WHOLE.FRACTION into the row.
#pragma once

#include <QLineEdit>

namespace zunabi::ui {

inline constexpr const char* kCopyRowCaption = "整数.小数 としてコピー";
inline constexpr const char* kPasteRowCaption = "整数.小数 を貼り付け";

// Gives both fields of the row the menu.
void AddRowActions(QLineEdit* whole, QLineEdit* fraction);

// What the actions do, without the menu.
void CopyRow(const QLineEdit* whole, const QLineEdit* fraction);
void PasteIntoRow(QLineEdit* whole, QLineEdit* fraction);

}  // namespace zunabi::ui
