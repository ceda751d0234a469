/*
 * Tells how long a number is when its field cannot show it whole. KeepLengthHints ties each field
 * to its own hint function, and every text change measures the text again and sets or clears the
 * tooltip.
 */
#include "ui/field_length_hint.h"

#include "notation/scan.h"
#include "text/numerals.h"
#include "ui/qt_text.h"
#include "ui/window_texts.h"

#include <algorithm>
#include <cstdint>

namespace zunabi::ui {

namespace {

QString Digits(qsizetype count)
{
    return Text(WindowText::DigitCount).arg(ToQString(GroupedCount(static_cast<std::uint64_t>(count))));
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

QString WholeHint(const QString& text)
{
    return Digits(text.size());
}

void KeepLengthHint(QLineEdit* edit, QString (*hint)(const QString&))
{
    auto update = [edit, hint] { edit->setToolTip(Overflows(edit) ? hint(edit->text()) : QString()); };
    QObject::connect(edit, &QLineEdit::textChanged, edit, update);
    // The signal comes with later changes alone; the text already there is handled here.
    update();
}

}  // namespace

QString FractionLengthHint(const QString& text)
{
    const std::string utf8 = FromQString(text);
    const MarkSplit split = SplitAtMark(utf8);
    if (!split.marked) return Digits(text.size());
    const qsizetype before = ToQString(split.before).size();
    // For 1'234 the part before the mark has 1 character, which leaves 5 - 1 - 1 = 3 recurring,
    // the last 1 being the mark itself. Sizes are taken from QStrings, as UTF-8 would count bytes.
    return Text(WindowText::RecurringDigitCounts).arg(Digits(before), Digits(text.size() - before - 1));
}

void KeepLengthHints(QLineEdit* whole, QLineEdit* fraction)
{
    KeepLengthHint(whole, WholeHint);
    KeepLengthHint(fraction, FractionLengthHint);
}

}  // namespace zunabi::ui
