/*
 * Turns error messages into exceptions, and messages or exceptions into report text. ThrowError
 * picks the class to throw from the message's id. The report overloads for a message and for an
 * exception both end in the string_view one, which alone decides on the closing ".".
 */
#include "text/errors.h"

namespace zunabi {

Message DigitLimitError(const DigitCap& cap)
{
    return {MessageId::DigitLimit, {cap.name, std::to_string(cap.digits)}};
}

void ThrowError(const Message& error)
{
    switch (error.id) {
    case MessageId::NotAnInteger:
        // The exception builds its message anew from the quoted text, so a message without
        // arguments quotes an empty one.
        throw EConvertError(error.args.empty() ? std::string() : error.args.front());
    case MessageId::IntOverflow:
        throw EIntOverflow();
    case MessageId::RangeError:
        throw ERangeError();
    case MessageId::DigitLimit:
        throw EDigitLimit(error);
    case MessageId::UnusableChar:
    case MessageId::UnusableBlank:
    case MessageId::MisplacedMark:
    case MessageId::NotACount:
    case MessageId::CountTooLarge:
    case MessageId::ZeroDenominator:
    case MessageId::OutOfMemory:
        // These ids have no class of their own and leave the switch to be thrown as plain
        // Exception, message intact.
        break;
    }
    throw Exception(error);
}

// "bad" becomes "bad.", while "bad!" and "bad." stay as they are, "!" sorting before ".".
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

std::string ErrorReportText(const std::exception& error, Language language)
{
    // The cast also matches derived classes; other exceptions ignore the language.
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return ErrorReportText(own->Content(), language);
    return ErrorReportText(error.what());
}

}  // namespace zunabi
