// The text of the error report: what the user reads when an error ends a
// conversion, in the window's message box, the page's and zunabi-cli's
// "error:" line.
#pragma once

#include "text/messages.h"

#include <string>
#include <string_view>

namespace zunabi {

// The message, with "." appended when its last character sorts after ".".
std::string ErrorReportText(std::string_view message);

// The report of an error, in the language.
std::string ErrorReportText(const Message& error, Language language = Language::Japanese);

}  // namespace zunabi
