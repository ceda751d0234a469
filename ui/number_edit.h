// The window's single-line edit field: a pasted text up to its first line
// break, a text entered by keyboard selected and shown from its start, and
// the key sequence that focuses it known to assistive technology.
#pragma once

#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>

class QAction;
class QMenu;

namespace zunabi::ui {

// The text before the first line break (LF, CR, VT, FF, NEL, U+2028,
// U+2029), all of it when there is none.
QString FirstLine(const QString& text);

// The paste item of QLineEdit's context menu.
bool IsPasteItem(const QAction* action);

class NumberEdit : public QLineEdit {
    Q_OBJECT

public:
    NumberEdit(const QString& text, QWidget* parent);

    // Selects the whole text with the cursor at its start, so that a text
    // longer than the field shows its first characters.
    void SelectAllFromStart();

    // Pastes the clipboard's text up to its first line break, through the
    // undo history as typing does.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

    // Qt's context menu, whose paste item pastes as Paste() does.
    QMenu* StandardMenu();

    // From now on the key sequence, anywhere in the window, focuses the field
    // and selects its text.
    void SetFocusShortcut(const QKeySequence& keys);
    QKeySequence FocusShortcut() const { return focusShortcut_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QKeySequence focusShortcut_;
};

}  // namespace zunabi::ui
