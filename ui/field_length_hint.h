// A tooltip for a number field whose text is longer than the field can show:
// how many digits it holds, and for a fraction how many of them recur.
#pragma once

#include <QLineEdit>
#include <QString>

namespace zunabi::ui {

// "39,451 桁"; for a fraction with a recurring part
// "循環節の前 1 桁、循環節 39,450 桁".
QString LengthHint(const QString& text, bool isFraction);

// Keeps the field's tooltip to the hint while its text overflows it, and
// empty otherwise.
void KeepLengthHint(QLineEdit* edit, bool isFraction);

}  // namespace zunabi::ui
