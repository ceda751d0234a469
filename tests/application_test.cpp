// The application object as the program makes it: Qt's own texts in the
// system's language, and no command-line options for Qt.
#include "ui/application.h"

#include <QtTest>

int main(int, char** argv)
{
    // What main() does: only the program's name reaches Qt.
    zunabi::ui::Application application(argv[0]);
    int failures = 0;
    auto expect = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "FAIL: %s\n", what);
            ++failures;
        }
    };
    expect(QCoreApplication::arguments() == QStringList{QString::fromLocal8Bit(argv[0])}, "Qt got more than the name");
    // The test runs under LANG=ja_JP.UTF-8; the fields' context menu says 元に戻す for Undo.
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    expect(undo.startsWith(QStringLiteral("元に戻す")), qPrintable("QLineEdit's Undo reads " + undo));
    std::printf("%s\n", failures ? "application: failed" : "application: ok");
    return failures ? 1 : 0;
}
