// Answers the next modal box that a command opens, from inside its event
// loop, after noting what it showed.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct ModalSeen {
    bool opened = false;
    QString objectName;
    QString title;
    QString text;
    QStringList buttons;
    int icon = -1;  // QMessageBox::Icon, or -1 for a box that is no QMessageBox
};

// The message a notice box or an error report shows.
QString ModalText(QWidget* box);

// Waits for the next modal box, records it into seen, runs during (to look at
// the window while the box is open), then closes it with answer.
void AnswerNextModal(ModalSeen& seen, std::function<void(QWidget*)> answer,
                     std::function<void()> during = {});
