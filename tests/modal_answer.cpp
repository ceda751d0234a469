/*
 * Polls from the event loop for an active modal widget, because code that opens a modal box
 * usually does not return until the box is closed. AnswerNextModal only queues the first look, so
 * it must be called before the command that opens the box. The caller's seen is held by reference
 * and must outlive the polling.
 */
#include "modal_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

QString ModalText(QWidget* box)
{
    if (auto* messageBox = qobject_cast<QMessageBox*>(box)) return messageBox->text();
    if (auto* label = box->findChild<QLabel*>("NoticeText")) return label->text();
    return {};
}

namespace {

void Poll(ModalSeen& seen, std::function<void(QWidget*)> answer, std::function<void()> during, int triesLeft)
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box) {
        if (triesLeft > 0)
            QTimer::singleShot(10, [&seen, answer, during, triesLeft] { Poll(seen, answer, during, triesLeft - 1); });
        return;
    }
    seen.opened = true;
    seen.objectName = box->objectName();
    seen.title = box->windowTitle();
    seen.text = ModalText(box);
    if (auto* messageBox = qobject_cast<QMessageBox*>(box)) seen.icon = messageBox->icon();
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) seen.buttons << button->text();
    // This runs after the recording and before the answer, while the box is still open.
    if (during) during();
    answer(box);
}

}  // namespace

void AnswerNextModal(ModalSeen& seen, std::function<void(QWidget*)> answer, std::function<void()> during)
{
    seen = ModalSeen{};
    // With 300 retries 10 ms apart, the wait lasts about three seconds; then polling stops, opened
    // stays false and answer is never called.
    QTimer::singleShot(0, [&seen, answer, during] { Poll(seen, answer, during, 300); });
}
