#include "text/error_report.h"

namespace zunabi {

std::string ErrorReportText(std::string_view message)
{
    std::string report;
    report.reserve(message.size() + 1);
    report += message;
    // Bytes compare unsigned, so the last byte of any multi-byte UTF-8
    // character sorts after "." just as the character itself does.
    if (!report.empty() && static_cast<unsigned char>(report.back()) > '.')
        report += '.';
    return report;
}

std::string ErrorReportText(const Message& error, Language language)
{
    return ErrorReportText(MessageText(error, language));
}

}  // namespace zunabi
