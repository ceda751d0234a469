// What the window expects of the platform's application object: its title,
// and one handler that reports whatever error leaves an event handler.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace zunabi::ui {

// The program file's name up to its first ".", every character after the
// first in lower case: "zunabi" for /usr/bin/zunabi.
QString TitleFromProgramName(const QString& programPath);

// The title of this program, the caption of its message boxes.
QString ApplicationTitle();

// Shows the error report for an error that ended a command.
void ReportError(const std::exception& error, QWidget* parent);

// Runs an event handler; an error that leaves it is reported and the window
// goes on, so no exception crosses Qt's event loop.
void RunHandler(QWidget* parent, const std::function<void()>& handler);

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // A last guard for errors that leave a handler not run through RunHandler.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zunabi::ui
