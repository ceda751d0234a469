// The two kinds of message box: the notice and the error report.
#pragma once

#include "text/notice_sink.h"

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace zunabi::ui {

// A modal box with no icon and one "OK" (Enter, Space, Escape and the close
// box all answer it), the text wrapped at half the screen width, centred on
// the screen.
void ShowNotice(const QString& text, QWidget* parent);

// A modal box with the stop icon and one OK.
void ShowErrorReport(const QString& text, QWidget* parent);

// Shows the error report for an error that ended a command.
void ReportError(const std::exception& error, QWidget* parent);

// Runs an event handler; an error that leaves it is reported and the window
// goes on, so no exception crosses Qt's event loop.
void RunHandler(QWidget* parent, const std::function<void()>& handler);

// Notices of the readers, shown as notice boxes over the window.
class NoticeBoxes : public NoticeSink {
public:
    explicit NoticeBoxes(QWidget* parent) : parent_(parent) {}
    void ShowMessage(const Message& notice) noexcept override;

private:
    QWidget* parent_;
};

}  // namespace zunabi::ui
