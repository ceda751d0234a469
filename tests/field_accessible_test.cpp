// What a screen reader reads of an edit field: every kind of text piece,
// before, at and after offsets over the texts the notation allows, checked
// against a model of the pieces; and the radix field's key sequence.
#include "ui/accessibility.h"
#include "ui/number_edit.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using zunabi::ui::NumberEdit;

namespace {

// Ends the process with a message when a scope outlives its limit, so that a
// query that never returns fails the test instead of stalling it.
class Watchdog {
public:
    // The thread starts inside the initialiser list and sleeps until either the destructor disarms
    // it or the limit passes. A stuck query blocks the test's own thread, so only a second thread
    // can still report it.
    Watchdog(QString what, std::chrono::seconds limit)
        : what_(std::move(what)), thread_([this, limit] {
              std::unique_lock lock(mutex_);
              // The predicate is tested under the lock before sleeping and after each wake, so a
              // scope that ends before this thread gets here is still noticed, and a spurious wake
              // does not count as an answer.
              if (!done_.wait_for(lock, limit, [this] { return disarmed_; })) {
                  std::fprintf(stderr, "FAIL: no answer within %lld s: %s\n", static_cast<long long>(limit.count()),
                               qPrintable(what_));
                  // The blocked thread cannot be unwound, so the process ends at once, without
                  // running destructors or exit handlers.
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            // The lock covers the flag alone. Holding it through the join would deadlock, because
            // the waiting thread must take the mutex again before it can leave wait_for.
            std::lock_guard lock(mutex_);
            disarmed_ = true;
        }
        done_.notify_one();
        // The thread uses this object's members, so it has to finish before they are destroyed;
        // destroying a std::thread that is still joinable would also terminate the program.
        thread_.join();
    }

private:
    QString what_;
    std::mutex mutex_;
    std::condition_variable done_;
    // Read and written under mutex_ once the thread runs.
    bool disarmed_ = false;
    // Declared last because members are built in declaration order: the thread uses all the others
    // as soon as it starts.
    std::thread thread_;
};

// One answer of a text query, covering the half-open range [start, end). The default, empty with
// -1 and -1, stands for no piece at all.
struct Piece {
    QString text;
    int start = -1;
    int end = -1;
    bool operator==(const Piece&) const = default;
};

char* toString(const Piece& p) { return QTest::toString(QString("\"%1\" [%2, %3)").arg(p.text).arg(p.start).arg(p.end)); }

// The model: the pieces of a text in order. A character is one UTF-16 unit
// (the texts here have no clusters of more), a word a run of blanks or of
// anything else, and the longer pieces are the whole text.
QList<Piece> Pieces(const QString& text, QAccessible::TextBoundaryType kind)
{
    QList<Piece> pieces;
    if (kind == QAccessible::CharBoundary) {
        for (int k = 0; k < text.size(); ++k) pieces.append({text.mid(k, 1), k, k + 1});
    } else if (kind == QAccessible::WordBoundary) {
        // The two alternatives match every character between them, so the runs cover the text
        // without gaps: " 12 \t34  " gives [0,1), [1,3), [3,5), [5,7) and [7,9).
        static const QRegularExpression runs("\\s+|\\S+");
        for (const QRegularExpressionMatch& m : runs.globalMatch(text))
            pieces.append({m.captured(), int(m.capturedStart()), int(m.capturedEnd())});
    } else if (!text.isEmpty()) {
        pieces.append({text, 0, int(text.size())});
    }
    return pieces;
}

// Which piece holds the offset: at the end the last word, line and so on,
// but no character.
int PieceAt(const QList<Piece>& pieces, int offset, int size, QAccessible::TextBoundaryType kind)
{
    // For characters the index is one past the last, so a step of -1 lands on the last character.
    // For the other kinds it is the last piece, or -1 when the text is empty.
    if (offset == size) return kind == QAccessible::CharBoundary ? int(pieces.size()) : int(pieces.size()) - 1;
    for (int k = 0; k < pieces.size(); ++k)
        if (pieces[k].start <= offset && offset < pieces[k].end) return k;
    return -1;
}

// The answer the reader should give, with step -1 for the piece before the offset, 0 for the one
// at it and 1 for the one after. For the characters of "48'428571" at offset 9, these are "1" [8,
// 9), an empty text [9, 9) and no piece.
Piece Expected(const QString& text, int offset, QAccessible::TextBoundaryType kind, int step)
{
    const int size = int(text.size());
    if (offset < 0 || offset > size) return {};
    const QList<Piece> pieces = Pieces(text, kind);
    const int at = PieceAt(pieces, offset, size, kind);
    // At the end of the text, asking for the piece there gives an empty range at that position,
    // not -1 and -1; an empty text gives [0, 0) for every kind.
    if (step == 0 && (at < 0 || at == pieces.size())) return {QString(), offset == size ? size : 0, size};
    const int k = at + step;
    if (k < 0 || k >= pieces.size()) return {};
    return pieces[k];
}

}  // namespace

class FieldAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, so the interfaces they query are made after the
    // installation.
    void initTestCase() { zunabi::ui::InstallAccessibility(); }

    // Supplies the rows for textPieces, which Qt Test pairs with it by the _data suffix: 8 texts
    // by 6 kinds, 48 rows.
    void textPieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // The long text is 31 digits repeated 1291 times, 40,021 in all, cut to 39,999 and led by
        // an apostrophe. It has no blank, so it is a single word.
        const QList<QPair<const char*, QString>> texts{
            {"empty", ""},
            {"'3", "'3"},
            {"'0", "'0"},
            {"0'1", "0'1"},
            {"48'428571", "48'428571"},
            {"''", "''"},
            {"blanks from a paste", " 12 \t34  "},
            {"40,000-digit result", "'" + QString("0000253478999264919520417733264").repeated(1291).left(39999)},
        };
        const QList<QPair<const char*, QAccessible::TextBoundaryType>> kinds{
            {"character", QAccessible::CharBoundary}, {"word", QAccessible::WordBoundary},
            {"sentence", QAccessible::SentenceBoundary}, {"line", QAccessible::LineBoundary},
            {"paragraph", QAccessible::ParagraphBoundary}, {"whole text", QAccessible::NoBoundary}};
        for (const auto& [textName, text] : texts)
            for (const auto& [kindName, kind] : kinds)
                QTest::addRow("%s, %s", textName, kindName) << text << int(kind);
    }

    void textPieces()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        const auto type = QAccessible::TextBoundaryType(kind);
        NumberEdit edit(text, nullptr);
        QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&edit)->textInterface();
        QVERIFY(reader);
        QCOMPARE(reader->characterCount(), int(text.size()));
        const int size = int(text.size());
        // Both ends, one step outside each, and the middle. Short texts repeat some offsets, which
        // is harmless.
        for (int offset : {-1, 0, 1, size / 2, size - 1, size, size + 1}) {
            using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
            const QList<QPair<Query, int>> queries{{&QAccessibleTextInterface::textBeforeOffset, -1},
                                                   {&QAccessibleTextInterface::textAtOffset, 0},
                                                   {&QAccessibleTextInterface::textAfterOffset, 1}};
            for (const auto& [query, step] : queries) {
                Piece got;
                {
                    // Armed for this one query only, so each gets the full 20 seconds and the
                    // model's own work is not timed.
                    Watchdog watchdog(QString("%1 at %2 of %3 characters").arg(QTest::currentDataTag()).arg(offset).arg(size),
                                      std::chrono::seconds(20));
                    got.text = (reader->*query)(offset, type, &got.start, &got.end);
                }
                const Piece expected = Expected(text, offset, type, step);
                // Reported by hand to name the offset and step, which the row's tag does not
                // carry; QFAIL leaves the function, so a row stops at its first mismatch.
                if (got != expected)
                    QFAIL(qPrintable(QString("offset %1, step %2: got %3, expected %4")
                                         .arg(offset)
                                         .arg(step)
                                         .arg(toString(got), toString(expected))));
            }
        }
    }

    // Covers what the model leaves out: a digit with a combining accent takes two UTF-16 units but
    // is read as one character, [0, 2), even when asked from its middle.
    void aClusterIsOneCharacter()
    {
        NumberEdit edit(QString("1") + QChar(0x0301) + "2", nullptr);
        QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&edit)->textInterface();
        int start = 0, end = 0;
        QCOMPARE(reader->textAtOffset(1, QAccessible::CharBoundary, &start, &end), QString("1") + QChar(0x0301));
        QCOMPARE(start, 0);
        QCOMPARE(end, 2);
        QCOMPARE(reader->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), QString("2"));
        QCOMPARE(start, 2);
    }

    void fieldIsEditableTextWithItsValue()
    {
        NumberEdit edit("48'428571", nullptr);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&edit);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Value), QString("48'428571"));
        QVERIFY(field->state().editable);
        QVERIFY(field->editableTextInterface());
        field->editableTextInterface()->replaceText(0, 2, "5");
        QCOMPARE(edit.text(), QString("5'428571"));
        // setSelection takes a start and a length, while the accessible selection reports a start
        // and an end, hence 1 and 1 + 3 = 4.
        edit.setSelection(1, 3);
        int start = -1, end = -1;
        field->textInterface()->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(1, 4));
    }

    void focusShortcutIsTheFieldsKeyBinding()
    {
        QWidget window;
        auto* edit = new NumberEdit("16", &window);
        // A second field in the same window, to show that the shortcut is kept per field.
        auto* other = new NumberEdit("0", &window);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(field->text(QAccessible::Accelerator), QString());
        edit->SetFocusShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
        QCOMPARE(field->text(QAccessible::Accelerator), QString("Alt+N"));
        QVERIFY(field->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        QCOMPARE(field->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::setFocusAction()),
                 QStringList{"Alt+N"});
        QCOMPARE(QAccessible::queryAccessibleInterface(other)->text(QAccessible::Accelerator), QString());
    }
};

QTEST_MAIN(FieldAccessibleTest)
#include "field_accessible_test.moc"
