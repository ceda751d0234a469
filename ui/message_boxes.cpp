#include "ui/message_boxes.h"

#include "fields/window_errors.h"
#include "ui/app_title.h"
#include "ui/qt_text.h"
#include "ui/window_texts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace zunabi::ui {

namespace {

QScreen* ScreenOf(QWidget* widget)
{
    return widget ? widget->screen() : QGuiApplication::primaryScreen();
}

// The focus goes back where it was, whether or not a window manager
// activates the owner again by itself.
void ReturnToOwner(QWidget* parent)
{
    if (parent) parent->window()->activateWindow();
}

}  // namespace

void ShowNotice(const QString& text, QWidget* parent)
{
    QDialog box(parent);
    box.setObjectName("NoticeBox");
    box.setWindowTitle(ApplicationTitle());

    auto* label = new QLabel(text, &box);
    label->setObjectName("NoticeText");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const QRect screen = ScreenOf(parent)->geometry();
    label->setMaximumWidth(screen.width() / 2);
    // Wide enough that the window manager need not cut the caption short.
    label->setMinimumWidth(std::min(box.fontMetrics().horizontalAdvance(box.windowTitle()) + 100, screen.width() / 2));

    auto* ok = new QPushButton(Text(WindowText::NoticeOk), &box);
    ok->setDefault(true);
    // Escape and the close box reject the dialog, which closes it as OK does.
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    box.adjustSize();
    // move() places the frame, which the window manager adds only once the
    // box is shown; the owner's frame says how large it will be.
    QSize frame = box.size();
    if (parent) {
        const QWidget* owner = parent->window();
        frame += owner->frameGeometry().size() - owner->geometry().size();
    }
    box.move(screen.center() - QPoint(frame.width() / 2, frame.height() / 2));
    ok->setFocus();
    box.exec();
    ReturnToOwner(parent);
}

void ShowErrorReport(const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName("ErrorReport");
    box.setTextFormat(Qt::PlainText);
    box.exec();
    ReturnToOwner(parent);
}

void ReportError(const std::exception& error, QWidget* parent)
{
    ShowErrorReport(ToQString(ErrorReportText(error)), parent);
}

void RunHandler(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(error, parent);
    }
}

void NoticeBoxes::ShowMessage(const Message& notice) noexcept
{
    // A notice must not end the command; a failure to show one is not an
    // error of the conversion.
    try {
        ShowNotice(ToQString(MessageText(notice)), parent_);
    } catch (...) {
    }
}

}  // namespace zunabi::ui
