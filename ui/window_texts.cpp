/*
 * Looks up each window text in one switch and builds a QString for it. Texts with markers come
 * back unfilled, so an id's markers and its callers' arguments must change together.
 */
#include "ui/window_texts.h"

namespace zunabi::ui {

QString Text(WindowText id)
{
    switch (id) {
    case WindowText::Title: return QStringLiteral("　Zunabi　１０進法 <=> ｎ進法　　（ｎ＝２～36）");
    // Filling %1 puts the label first, then two wide spaces and the 27 full-width stops.
    case WindowText::RowCaption: return QStringLiteral("%1　　") + QString(27, QChar(0xFF0E));
    case WindowText::DecimalRowLabel: return QStringLiteral("１０進法");
    case WindowText::RadixRowLabel: return QStringLiteral("１６進法");
    case WindowText::RadixRowName: return QStringLiteral("ｎ進法");
    case WindowText::RowName: return QStringLiteral("%1進法");
    case WindowText::WholePartName: return QStringLiteral("%1 整数部");
    case WindowText::FractionPartName: return QStringLiteral("%1 小数部");
    case WindowText::RadixFieldName: return QStringLiteral("基数 ｎ");
    case WindowText::DownArrow: return QStringLiteral("↓");
    case WindowText::DownArrowName: return QStringLiteral("１０進法 → ｎ進法 に変換");
    case WindowText::UpArrow: return QStringLiteral("↑");
    case WindowText::UpArrowName: return QStringLiteral("ｎ進法 → １０進法 に変換");
    case WindowText::CloseButton: return QStringLiteral("終了　(&X)");
    case WindowText::Explanation: return QStringLiteral("循環小数は循環節の前に ' をつけて表します");
    case WindowText::CopyRow: return QStringLiteral("整数.小数 としてコピー");
    case WindowText::PasteRow: return QStringLiteral("整数.小数 を貼り付け");
    case WindowText::NoticeOk: return QStringLiteral("OK");
    case WindowText::DigitCount: return QStringLiteral("%1 桁");
    case WindowText::RecurringDigitCounts: return QStringLiteral("循環節の前 %1、循環節 %2");
    case WindowText::ResultHeard: return QStringLiteral("%1 %2");
    // Chained single-argument calls of arg fill the lowest marker left, so the name goes first,
    // then the number, then the length.
    case WindowText::LongResultHeard: return QStringLiteral("%1 %2…、小数部 %3");
    }
    // Without a default case the compiler can warn of an id left out; only a value outside the
    // enum gets here.
    return {};
}

}  // namespace zunabi::ui
