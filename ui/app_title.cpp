/*
 * Derives the caption from the path of the running executable.
 */
#include "ui/app_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zunabi::ui {

QString TitleFromProgramName(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    // Without a dot indexOf gives -1, and left(-1) keeps the whole name.
    const QString stem = name.left(name.indexOf('.'));
    if (stem.isEmpty()) return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle()
{
    return TitleFromProgramName(QCoreApplication::applicationFilePath());
}

}  // namespace zunabi::ui
