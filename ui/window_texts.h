// Every text the window shows or tells a screen reader, each under a name of
// its own. The texts are Japanese, in window_texts.json under these names,
// where the page takes those it shares with the window from; the build makes
// Text from that file. A text with %1 (and %2) takes arguments, filled in
// with QString::arg by the caller.
#pragma once

#include <QString>

namespace zunabi::ui {

enum class WindowText {
    Title,                // the window's caption
    RowCaption,           // %1: the row's label; the fields leave one of its stops showing
    DecimalRowLabel,      // the upper row, also its name for a screen reader
    RadixRowLabel,        // the lower row's label, "16" under the radix field
    RadixRowName,         // the lower row for a screen reader while its radix is unknown
    RowName,              // %1: a radix in full-width digits
    WholePartName,        // %1: the row's name
    FractionPartName,     // %1: the row's name
    RadixFieldName,
    DownArrow,
    DownArrowName,
    UpArrow,
    UpArrowName,
    CloseButton,          // & before the accelerator
    Explanation,
    CopyRow,              // context menu items of a number field
    PasteRow,
    NoticeOk,
    DigitCount,           // %1: a count of digits
    RecurringDigitCounts, // %1, %2: digits before and in the recurring part, as DigitCount
    ResultHeard,          // %1: the row's name, %2: WHOLE.FRACTION
    LongResultHeard,      // as ResultHeard with the fraction cut; %3: its length as RecurringDigitCounts
};

QString Text(WindowText id);

}  // namespace zunabi::ui
