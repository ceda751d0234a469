/*
 * Answers a screen reader's questions about an edit field from the live field, so no copy of the
 * text has to be kept in step. interface_cast hands out the two text interfaces, whose calls then
 * arrive with offsets in QString units, a range running from its start up to but not including its
 * end. Boundary queries take their bounds from the Segment functions, and Piece cuts the text at
 * them. Edits build a new string and go in through the field's setText.
 */
#include "ui/field_accessible.h"

#include "ui/number_edit.h"
#include "ui/text_boundaries.h"

#include <QFontMetrics>

namespace zunabi::ui {

namespace {

// A negative start means there is no such segment: the text is empty, and the offsets pass that on
// to the caller. A segment from 2 to 5 gives mid(2, 3).
QString Piece(const QString& text, TextSegment segment, int* startOffset, int* endOffset)
{
    *startOffset = segment.start;
    *endOffset = segment.end;
    return segment.start < 0 ? QString() : text.mid(segment.start, segment.end - segment.start);
}

}  // namespace

FieldAccessible::FieldAccessible(NumberEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

NumberEdit* FieldAccessible::Edit() const
{
    return static_cast<NumberEdit*>(widget());
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a separate base at its own address inside the object, so the static_cast
    // must come before the conversion to void*. A plain this would make the caller use the wrong
    // virtual table.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString FieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) return Edit()->text();
    if (t == QAccessible::Accelerator && !Edit()->FocusShortcut().isEmpty())
        return Edit()->FocusShortcut().toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value)
        Edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

// AT-SPI gives the key binding of the field's first action, focusing it.
QStringList FieldAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == setFocusAction() && !Edit()->FocusShortcut().isEmpty())
        return {Edit()->FocusShortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so index 0 is the sole valid one; others get 0, 0.
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int FieldAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) Edit()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a length: offsets 2 and 5 select 3 characters from 2.
    if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position)
{
    Edit()->setCursorPosition(position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    // Offsets 3 and 2 would make a length of -1, which mid takes as everything to the end.
    if (startOffset > endOffset) return {};
    return Edit()->text().mid(startOffset, endOffset - startOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    const QString text = Edit()->text();
    return Piece(text, SegmentBefore(text, offset, boundaryType), startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    const QString text = Edit()->text();
    return Piece(text, SegmentAfter(text, offset, boundaryType), startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const
{
    const QString text = Edit()->text();
    return Piece(text, SegmentAt(text, offset, boundaryType), startOffset, endOffset);
}

int FieldAccessible::characterCount() const
{
    return static_cast<int>(Edit()->text().size());
}

// From where the field draws its cursor, which knows how far the text is
// scrolled, and the advance between the cursor and the character.
QRect FieldAccessible::characterRect(int offset) const
{
    const QString text = Edit()->text();
    // The offset after the last character is a cursor position with no character to measure.
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(Edit()->font());
    const int cursor = Edit()->cursorPosition();
    const QRect cursorRect = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the cursor at 3, character 5 lies right of it by the widths of characters 3 and 4, and
    // character 1 left of it by those of 1 and 2.
    const int x = offset >= cursor ? cursorRect.x() + metrics.horizontalAdvance(text.mid(cursor, offset - cursor))
                                   : cursorRect.x() - metrics.horizontalAdvance(text.mid(offset, cursor - offset));
    const QRect local(x, cursorRect.y(), metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = Edit()->mapFromGlobal(point);
    if (!Edit()->rect().contains(local)) return -1;
    return Edit()->cursorPositionAt(local);
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is brought into view first, so that the start, moved to last, is the one left
    // visible when both do not fit; the cursor stays there.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

// The field draws its text in one font and colour: one run.
QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int size = characterCount();
    // Unlike characterRect, this accepts the offset just past the text, so an empty field answers
    // offset 0 with the run 0 to 0.
    if (offset < 0 || offset > size) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = size;
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void FieldAccessible::insertText(int offset, const QString& text)
{
    Edit()->setText(Edit()->text().insert(offset, text));
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Equal offsets replace nothing and so insert the text there.
    Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace zunabi::ui
