#include "ui/application.h"

#include "platform/errors.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

#include <QFileInfo>

namespace zunabi::ui {

QString TitleFromProgramName(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    const QString stem = name.left(name.indexOf('.'));
    if (stem.isEmpty()) return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle()
{
    return TitleFromProgramName(QCoreApplication::applicationFilePath());
}

void ReportError(const std::exception& error, QWidget* parent)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    const std::string message = own ? own->Message() : error.what();
    ShowErrorReport(ToQString(ErrorReportText(message)), parent);
}

void RunHandler(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(error, parent);
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral(ZUNABI_APP_ID));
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
