#include "platform/errors.h"

namespace zunabi {

namespace {

std::string ConvertErrorMessage(std::string_view text)
{
    std::string message = "'";
    message += text;
    message += "' は整数ではありません";
    return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view text) : Exception(ConvertErrorMessage(text)) {}

EIntOverflow::EIntOverflow() : Exception("整数のオーバーフロー") {}

ERangeError::ERangeError() : Exception("範囲チェックエラー") {}

std::string ErrorReportText(std::string_view message)
{
    std::string report(message);
    // Bytes compare unsigned, so the last byte of any multi-byte UTF-8
    // character sorts after "." just as the character itself does.
    if (!report.empty() && static_cast<unsigned char>(report.back()) > '.')
        report += '.';
    return report;
}

}  // namespace zunabi
