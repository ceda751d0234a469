// What a screen reader hears when a conversion has written its row, while
// the focus stays where it is: a notification that shows itself anew with
// the words. It takes no room and draws nothing.
#pragma once

#include <QString>
#include <QWidget>

namespace zunabi::ui {

// "１６進法 1E240.7'BFA2608C6F2D593": the row's name and its number. A
// fraction too long to be heard whole is cut, and its length is said.
QString ResultWords(const QString& rowName, const QString& whole, const QString& fraction);

class ResultNotice : public QWidget {
public:
    explicit ResultNotice(QWidget* window);
    void Say(const QString& words);
};

}  // namespace zunabi::ui
