#include "ui/field_length_hint.h"

#include "arith/notation.h"
#include "ui/qt_text.h"

#include <QLocale>

#include <algorithm>

namespace zunabi::ui {

namespace {

QString Digits(qsizetype count)
{
    return QLocale(QLocale::Japanese).toString(static_cast<qlonglong>(count)) + QStringLiteral(" 桁");
}

bool Overflows(const QLineEdit* edit)
{
    const QString& text = edit->text();
    const int room = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right();
    // Every character is at least a pixel wide, so a prefix as long as the
    // room decides it without measuring a text of a million characters.
    const QString measured = text.left(std::max(room, 0) + 1);
    return edit->fontMetrics().horizontalAdvance(measured) > room - 4;
}

}  // namespace

QString LengthHint(const QString& text, bool isFraction)
{
    if (!isFraction) return Digits(text.size());
    const std::string utf8 = FromQString(text);
    const MarkSplit split = SplitAtMark(utf8);
    if (!split.marked) return Digits(text.size());
    const qsizetype before = ToQString(split.before).size();
    return QStringLiteral("循環節の前 ") + Digits(before) + QStringLiteral("、循環節 ") + Digits(text.size() - before - 1);
}

void KeepLengthHint(QLineEdit* edit, bool isFraction)
{
    auto update = [edit, isFraction] { edit->setToolTip(Overflows(edit) ? LengthHint(edit->text(), isFraction) : QString()); };
    QObject::connect(edit, &QLineEdit::textChanged, edit, update);
    update();
}

}  // namespace zunabi::ui
