/*
 * Turns an error value into the exception of its class, and an exception into the text of its
 * report.
 */
#include "fields/window_errors.h"

namespace zunabi {

void ThrowError(const Message& error)
{
    switch (error.id) {
    case MessageId::NotAnInteger:
        // An error without arguments quotes an empty text, since front() needs an element.
        throw EConvertError(error.args.empty() ? std::string() : error.args.front());
    case MessageId::IntOverflow:
        throw EIntOverflow();
    case MessageId::RangeError:
        throw ERangeError();
    default:
        break;
    }
    throw Exception(error);
}

std::string ErrorReportText(const std::exception& error, Language language)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return ErrorReportText(own->Content(), language);
    return ErrorReportText(error.what());
}

}  // namespace zunabi
