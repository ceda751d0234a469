#include "ui/number_edit.h"

#include <QAction>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

#include <algorithm>
#include <limits>

namespace zunabi::ui {

namespace {

bool IsLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\v': case u'\f': case u'\r': case 0x0085: case 0x2028: case 0x2029: return true;
    default: return false;
    }
}

}  // namespace

// Qt names the item from Qt 6.5 on; before, its caption (in the user's
// language, with the shortcut after a tab) says which it is.
bool IsPasteItem(const QAction* action)
{
    return action->objectName() == QLatin1String("edit-paste") ||
           action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

QString FirstLine(const QString& text)
{
    return text.left(std::find_if(text.cbegin(), text.cend(), IsLineBreak) - text.cbegin());
}

NumberEdit::NumberEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    // QLineEdit would cut a text at 32,767 characters; a result can have
    // 65,447, and a pasted text any length.
    setMaxLength(std::numeric_limits<int>::max());
}

void NumberEdit::SelectAllFromStart()
{
    setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size()));
}

void NumberEdit::Paste(QClipboard::Mode mode)
{
    if (isReadOnly()) return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const QString line = FirstLine(pasted);
    // Qt's own paste when there is nothing to cut, so that nothing else
    // changes (its undo step, the selection it replaces).
    if (line.size() == pasted.size() && mode == QClipboard::Clipboard)
        paste();
    else
        insert(line);
}

QMenu* NumberEdit::StandardMenu()
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (!IsPasteItem(action)) continue;
        action->disconnect(this);
        connect(action, &QAction::triggered, this, [this] { Paste(); });
    }
    return menu;
}

void NumberEdit::SetFocusShortcut(const QKeySequence& keys)
{
    focusShortcut_ = keys;
    auto* shortcut = new QShortcut(keys, window());
    connect(shortcut, &QShortcut::activated, this, [this] {
        setFocus(Qt::ShortcutFocusReason);
        SelectAllFromStart();
    });
}

void NumberEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // QLineEdit selects the text of a field entered by keyboard with the
    // cursor at its end, which scrolls a long text to its last characters.
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                            event->reason() == Qt::ShortcutFocusReason;
    if (byKeyboard && !text().isEmpty() && selectedText().size() == text().size()) SelectAllFromStart();
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        // As QLineEdit reads them: Ctrl+Shift+Insert pastes the selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace zunabi::ui
