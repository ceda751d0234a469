// Where text crosses between the conversion code (UTF-8 std::string) and Qt.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zunabi::ui {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace zunabi::ui
