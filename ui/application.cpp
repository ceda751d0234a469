#include "ui/application.h"

#include "ui/accessibility.h"
#include "ui/message_boxes.h"

#include <QLibraryInfo>
#include <QLocale>

namespace zunabi::ui {

Application::Application(char* programName)
    : ProgramNameOnly(programName), QApplication(ProgramNameOnly::argc, ProgramNameOnly::argv)
{
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral(ZUNABI_APP_ID));
    // Qt's own texts (the fields' context menu) in the user's language.
    if (qtTranslator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTranslator_);
    InstallAccessibility();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error, activeWindow());
        return true;
    }
}

}  // namespace zunabi::ui
