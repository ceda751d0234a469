// The platform's application object for the converter.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace zunabi::ui {

// What Qt is given for its command line: the program's name alone, so that
// options such as -style or -stylesheet FILE change nothing.
struct ProgramNameOnly {
    explicit ProgramNameOnly(char* programName) : argv{programName, nullptr} {}
    int argc = 1;
    char* argv[2];
};

class Application : private ProgramNameOnly, public QApplication {
public:
    // The program takes no arguments; only argv[0] is read.
    explicit Application(char* programName);
    // A last guard for errors that leave a handler not run through RunHandler.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator qtTranslator_;
};

}  // namespace zunabi::ui
