/*
 * Gives the two fields of a row one context menu and carries the row through the clipboard as a
 * single number. Each request builds a fresh menu, whose two added items act on both fields
 * whichever was clicked. Copying joins the two texts; pasting splits one and replaces both.
 */
#include "ui/number_field_menu.h"

#include "notation/number_text.h"
#include "ui/qt_text.h"
#include "ui/window_texts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace zunabi::ui {

void CopyRow(const QLineEdit* whole, const QLineEdit* fraction)
{
    QGuiApplication::clipboard()->setText(
        ToQString(JoinNumber(FromQString(whole->text()), FromQString(fraction->text()))));
}

void PasteIntoRow(QLineEdit* whole, QLineEdit* fraction)
{
    // The outer trim comes first so that leading blank lines do not leave an empty first line: "\n
    // 12.5 \nabc" yields "12.5".
    const std::string text = FromQString(FirstLine(QGuiApplication::clipboard()->text().trimmed()).trimmed());
    const NumberParts parts = SplitNumber(text);
    // Through the undo history, as a typed text is.
    for (const auto& [edit, part] : {std::pair{whole, parts.whole}, std::pair{fraction, parts.fraction}}) {
        // insert() replaces the selection, so an empty part clears its field.
        edit->selectAll();
        edit->insert(ToQString(part));
        edit->setCursorPosition(0);
    }
}

void AddRowActions(NumberEdit* whole, NumberEdit* fraction)
{
    for (NumberEdit* edit : {whole, fraction}) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [=](const QPoint& at) {
            QMenu* menu = edit->StandardMenu();
            // popup() returns at once, so the menu has to outlive this handler; closing deletes
            // it.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addSeparator();
            QObject::connect(menu->addAction(Text(WindowText::CopyRow)), &QAction::triggered, edit,
                             [=] { CopyRow(whole, fraction); });
            QAction* paste = menu->addAction(Text(WindowText::PasteRow));
            paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
            QObject::connect(paste, &QAction::triggered, edit, [=] { PasteIntoRow(whole, fraction); });
            menu->popup(edit->mapToGlobal(at));
        });
    }
}

}  // namespace zunabi::ui
