// The application title: the caption of the message boxes and the taskbar
// button.
#pragma once

#include <QString>

namespace zunabi::ui {

// The program file's name up to its first ".", every character after the
// first in lower case: "zunabi" for /usr/bin/zunabi.
QString TitleFromProgramName(const QString& programPath);

// The title of this program.
QString ApplicationTitle();

}  // namespace zunabi::ui
