#include "platform/errors.h"

namespace zunabi {

std::string ErrorReportText(std::string_view message)
{
    std::string report(message);
    // Bytes compare unsigned, so the last byte of any multi-byte UTF-8
    // character sorts after "." just as the character itself does.
    if (!report.empty() && static_cast<unsigned char>(report.back()) > '.')
        report += '.';
    return report;
}

std::string ErrorReportText(const std::exception& error, Language language)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return ErrorReportText(MessageText(own->Content(), language));
    return ErrorReportText(error.what());
}

}  // namespace zunabi
