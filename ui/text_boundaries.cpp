/*
 * Finds the piece of a text at, before or after an offset. SegmentAt checks the offset and picks
 * the rule for the kind; the other two locate the piece there, then ask SegmentAt for its
 * neighbour.
 */
#include "ui/text_boundaries.h"

#include <QTextBoundaryFinder>

namespace zunabi::ui {

namespace {

// The grapheme cluster that holds the character at index, 0 <= index < size.
TextSegment ClusterHolding(const QString& text, int index)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(index);
    // An index inside a cluster steps back to its start: in "e", U+0301, "x", index 1 gives {0,
    // 2}.
    const int start = finder.isAtBoundary() ? index : static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(start);
    const auto end = finder.toNextBoundary();
    return {start < 0 ? 0 : start, end < 0 ? static_cast<int>(text.size()) : static_cast<int>(end)};
}

// The run of blanks, or of other characters, that holds index.
TextSegment RunHolding(const QString& text, int index)
{
    const int size = static_cast<int>(text.size());
    const bool blank = text[index].isSpace();
    int start = index;
    while (start > 0 && text[start - 1].isSpace() == blank) --start;
    int end = index + 1;
    while (end < size && text[end].isSpace() == blank) ++end;
    return {start, end};
}

bool IsWholeText(QAccessible::TextBoundaryType kind)
{
    return kind != QAccessible::CharBoundary && kind != QAccessible::WordBoundary;
}

}  // namespace

TextSegment SegmentAt(const QString& text, int offset, QAccessible::TextBoundaryType kind)
{
    const int size = static_cast<int>(text.size());
    if (offset < 0 || offset > size) return {};
    if (IsWholeText(kind)) return {0, size};
    if (kind == QAccessible::CharBoundary) return offset == size ? TextSegment{size, size} : ClusterHolding(text, offset);
    // RunHolding reads text[index], so empty text is answered before size - 1 could become -1.
    if (size == 0) return {0, 0};
    return RunHolding(text, offset == size ? size - 1 : offset);
}

TextSegment SegmentBefore(const QString& text, int offset, QAccessible::TextBoundaryType kind)
{
    const TextSegment at = SegmentAt(text, offset, kind);
    // Zero means the first piece, -1 an offset outside the text. In "12 34" the word before offset
    // 4 is the blank {2, 3}.
    if (at.start <= 0) return {};
    return SegmentAt(text, at.start - 1, kind);
}

TextSegment SegmentAfter(const QString& text, int offset, QAccessible::TextBoundaryType kind)
{
    const TextSegment at = SegmentAt(text, offset, kind);
    // Whole-text kinds stop here, since their piece reaches the end.
    if (at.start < 0 || at.end >= static_cast<int>(text.size())) return {};
    return SegmentAt(text, at.end, kind);
}

}  // namespace zunabi::ui
