#include "modal_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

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
    if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
        seen.text = messageBox->text();
        seen.icon = messageBox->icon();
    } else if (auto* label = box->findChild<QLabel*>("NoticeText")) {
        seen.text = label->text();
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) seen.buttons << button->text();
    if (during) during();
    answer(box);
}

}  // namespace

void AnswerNextModal(ModalSeen& seen, std::function<void(QWidget*)> answer, std::function<void()> during)
{
    seen = ModalSeen{};
    QTimer::singleShot(0, [&seen, answer, during] { Poll(seen, answer, during, 300); });
}
