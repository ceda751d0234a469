// A tooltip for a number field whose text is longer than the field can show:
// how many digits it holds, and for a fraction how many of them recur.
#pragma once

#include <QLineEdit>
#include <QString>

namespace zunabi::ui {

// Keeps each field's tooltip to its hint while its text overflows it, and
// empty otherwise: the count of digits, and for a fraction with a recurring
// part the counts before and in it.
void KeepLengthHints(QLineEdit* whole, QLineEdit* fraction);

// A fraction's hint: "循環節の前 1 桁、循環節 39,450 桁", or "12 桁" without a
// recurring part.
QString FractionLengthHint(const QString& fraction);

}  // namespace zunabi::ui
