// The pieces of a field's text that a screen reader asks for: characters,
// words, and the sentence, line and paragraph, which in a single-line field
// holding one number are its whole text.
#pragma once

#include <QAccessible>
#include <QString>

namespace zunabi::ui {

// Characters from start up to end; both -1 when there is no such piece.
struct TextSegment {
    int start = -1;
    int end = -1;
    bool operator==(const TextSegment&) const = default;
};

// A character is a grapheme cluster; a word is a run of characters other
// than blanks, and a run of blanks is a piece of its own. At the end of the
// text the character is the empty one there, the word is the last one.
// Each takes time linear in the text, and none fails for an offset outside
// it (no piece).
TextSegment SegmentAt(const QString& text, int offset, QAccessible::TextBoundaryType kind);
TextSegment SegmentBefore(const QString& text, int offset, QAccessible::TextBoundaryType kind);
TextSegment SegmentAfter(const QString& text, int offset, QAccessible::TextBoundaryType kind);

}  // namespace zunabi::ui
