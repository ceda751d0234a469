#include "platform/errors.h"

namespace zunabi {

void ThrowError(const Message& error)
{
    switch (error.id) {
    case MessageId::NotAnInteger:
        throw EConvertError(error.args.empty() ? std::string() : error.args.front());
    case MessageId::IntOverflow:
        throw EIntOverflow();
    case MessageId::RangeError:
        throw ERangeError();
    case MessageId::UnusableChar:
    case MessageId::MisplacedMark:
    case MessageId::DigitLimit:
        break;
    }
    throw Exception(error);
}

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

std::string ErrorReportText(const std::exception& error, Language language)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return ErrorReportText(MessageText(own->Content(), language));
    return ErrorReportText(error.what());
}

}  // namespace zunabi
