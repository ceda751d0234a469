// Thousands of random key presses and clicks on the window, message boxes
// answered as they open: the window must stay up, every box must be a known
// notice or error report, and in a field there is always one default arrow.
#include "modal_answer.h"
#include "ui/main_window.h"

#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <random>

using zunabi::ui::TFormMain;

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomKeysAndClicks();
};

namespace {

bool IsKnownBoxText(const QString& objectName, const QString& text)
{
    static const QRegularExpression notice("^.{1,2} は使えません$");
    // The quoted text is whatever was in the field, so the dot has to match line breaks too.
    static const QRegularExpression notAnInteger("^'.*' は整数ではありません\\.$",
                                                 QRegularExpression::DotMatchesEverythingOption);
    if (objectName == "NoticeBox")
        return notice.match(text).hasMatch() || text == "' は循環節の直前にだけつけてください";
    if (objectName == "ErrorReport")
        return text == "整数のオーバーフロー." || text == "範囲チェックエラー." || notAnInteger.match(text).hasMatch();
    return false;
}

}  // namespace

void SoakTest::randomKeysAndClicks()
{
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    int notices = 0, errors = 0;
    QStringList unknownBoxes;
    // A modal box that runs its own event loop holds up the key click that opened it, so the steps
    // below cannot answer it. The timer still fires inside that loop and presses Return there.
    QTimer answerer;
    answerer.setInterval(1);
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        const QString text = ModalText(box);
        // Collected and judged after the run, since a failing QVERIFY in this lambda would return
        // from the lambda only. An unknown box is still answered, and counted as an error report
        // unless it is named NoticeBox, so the steps can go on.
        if (!IsKnownBoxText(box->objectName(), text)) unknownBoxes << box->objectName() + ": " + text;
        (box->objectName() == "NoticeBox" ? notices : errors) += 1;
        QTest::keyClick(box, Qt::Key_Return);
    });
    answerer.start();

    const QList<QWidget*> clickable{form.Edit10Seisuu, form.Edit10Syousuu, form.Edit16Seisuu, form.Edit16Syousuu,
                                    form.EditBase,     form.Button10To16,  form.Button16To10};
    const QList<QWidget*> fields{form.Edit10Seisuu, form.Edit10Syousuu, form.Edit16Seisuu, form.Edit16Syousuu,
                                 form.EditBase};
    // No x: on a button it closes the window, as it should.
    const QString typed = "0123456789012345ABCDEFGZabcf'''.-# ";
    std::mt19937 random(20261216);
    // mt19937 gives the same numbers for a seed on every platform, and a plain remainder keeps the
    // choices the same too, which a standard distribution does not promise. n must be above 0.
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    int brokenDefaults = 0;
    for (int step = 0; step < 4000; ++step) {
        if (!QApplication::focusWidget()) {
            form.activateWindow();
            QTRY_VERIFY(QApplication::focusWidget());
        }
        QWidget* focus = QApplication::focusWidget();
        // Enter, Space or a typed blank would click the close button.
        int action = below(100);
        // From 50 to 66 the action is Tab or Shift+Tab, and from 90 a mouse click on a widget from
        // the list, which leaves out the close button. With the focus on that button, any other
        // action is replaced by 55, a Tab.
        const bool movesFocusOnly = (action >= 50 && action < 67) || action >= 90;
        if (focus == form.ButtonClose && !movesFocusOnly) action = 55;
        if (action < 50) {
            const QChar c = typed[below(static_cast<int>(typed.size()))];
            QTest::keyClick(focus, c.toLatin1());
        } else if (action < 62) {
            QTest::keyClick(focus, Qt::Key_Tab);
        } else if (action < 67) {
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (action < 80) {
            QTest::keyClick(focus, below(2) ? Qt::Key_Return : Qt::Key_Enter);
        } else if (action < 84) {
            QTest::keyClick(focus, Qt::Key_Space);
        } else if (action < 90) {
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            // Asks for the focus again, as it may have moved since the step began.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        } else {
            QTest::mouseClick(clickable[below(static_cast<int>(clickable.size()))], Qt::LeftButton);
        }
        QVERIFY2(form.isVisible(), qPrintable(QString("closed at step %1").arg(step)));
        if (fields.contains(QApplication::focusWidget())) {
            // Checked only while a field has the focus. Failures are counted, so that one bad step
            // does not end the run, and the total must be 0 at the end.
            const int arrows = int(form.Button10To16->isDefault()) + int(form.Button16To10->isDefault());
            if (arrows != 1 || form.ButtonClose->isDefault()) ++brokenDefaults;
        }
    }
    answerer.stop();

    qInfo("%d notices and %d error reports answered", notices, errors);
    QVERIFY2(unknownBoxes.isEmpty(), qPrintable(unknownBoxes.join('\n')));
    QCOMPARE(brokenDefaults, 0);
    // The run reached both kinds of box.
    QVERIFY(notices > 0);
    QVERIFY(errors > 0);
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in a source file, not a header.
QTEST_MAIN(SoakTest)
#include "soak_test.moc"
