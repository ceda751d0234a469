#include "ui/result_notice.h"

#include "notation/number_text.h"
#include "ui/field_length_hint.h"
#include "ui/window_texts.h"

namespace zunabi::ui {

QString ResultWords(const QString& rowName, const QString& whole, const QString& fraction)
{
    const auto heard = static_cast<qsizetype>(kHeardFractionDigits);
    if (fraction.size() <= heard)
        return Text(WindowText::ResultHeard).arg(rowName, whole + QLatin1Char('.') + fraction);
    return Text(WindowText::LongResultHeard)
        .arg(rowName, whole + QLatin1Char('.') + fraction.left(heard), FractionLengthHint(fraction));
}

ResultNotice::ResultNotice(QWidget* window) : QWidget(window)
{
    setObjectName("ResultNotice");
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Orca speaks a notification when it starts showing; a change of name alone
// reaches it without the new name.
void ResultNotice::Say(const QString& words)
{
    hide();
    setAccessibleName(words);
    show();
}

}  // namespace zunabi::ui
