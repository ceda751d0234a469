// The window driven as a person drives it: key presses and mouse clicks.
#include "modal_answer.h"
#include "ui/accessibility.h"
#include "ui/app_title.h"
#include "ui/main_window.h"
#include "ui/number_field_menu.h"
#include "ui/panel.h"
#include "ui/window_texts.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <memory>

using zunabi::ui::TFormMain;

namespace {

// The decimal 0.48'428571 is 339/700, which in radix 16 has one digit before the period, 7, and
// then a period of 15 digits. The apostrophe marks where the period starts.
const QString kStartUpFraction16 = "7'BFA2608C6F2D593";

// The usual answer handed to AnswerNextModal: Return sent to the box itself.
void PressEnter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c)
{
    // Undoes the sRGB transfer curve, linear near black and a power above it, because the weights
    // below apply to linear light only.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, and black on white gives 1.05 / 0.05 = 21.
double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The five fields in a fixed order: radix, decimal whole part, decimal fraction, radix-n whole
// part, radix-n fraction. The expected lists in the tests below follow it.
QStringList Texts(const TFormMain& f)
{
    return {f.EditBase->text(), f.Edit10Seisuu->text(), f.Edit10Syousuu->text(), f.Edit16Seisuu->text(),
            f.Edit16Syousuu->text()};
}

// The notifications the window shows, by the words a screen reader reads
// from them as each starts showing. (Qt hands its accessibility events to an
// update handler only while a platform bridge is active, which the offscreen
// platform never is; Qt sends a notification's ObjectShow as it is shown.)
class NotificationsShown : public QObject {
public:
    // Only widgets that exist under the window at this moment are watched, so the window must be
    // complete before this object is made. Qt drops the filters by itself when the object goes.
    explicit NotificationsShown(QWidget* window)
    {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (QAccessible::queryAccessibleInterface(w)->role() == QAccessible::Notification) w->installEventFilter(this);
    }
    QStringList words;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the event before the widget does. The name is read right here, so a text
        // set only after the notification was shown would be missed, and one still marked
        // invisible to a screen reader is recorded with a prefix that no expected list contains.
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
            words << (shown->state().invisible ? "invisible: " : "") + shown->text(QAccessible::Name);
        }
        // False lets the event go on to the widget, so watching does not change what the window
        // does.
        return false;
    }
};

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the slot with the same name and
// the ending _data. Around each run, init and cleanup make and destroy a window, so a test starts
// with the decimal whole part focused and its text selected, and can leave the fields in any
// state.
class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> form;

    // Null when no widget of the application has the focus, which is why init waits for the window
    // to become active.
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // Moves the focus as a person does: Tab, or a click for the radix field.
    void FocusByKeyboard(QWidget* target)
    {
        // The radix field is no stop of the Tab cycle, so no number of Tab presses would reach it.
        if (target == form->EditBase) {
            QTest::mouseClick(target, Qt::LeftButton);
            return;
        }
        // The cycle has seven stops, so eight presses reach a stop from anywhere, including from
        // the radix field outside the cycle. The loop gives up without a failure; a test that
        // depends on the focus compares it afterwards.
        for (int k = 0; k < 8 && Focused() != target; ++k) QTest::keyClick(Focused(), Qt::Key_Tab);
    }

    // Looks the control up by object name among all descendants of the window. The window itself
    // is not among them, and an unknown name gives null.
    QWidget* Control(const QString& name) const { return form->findChild<QWidget*>(name); }

    // Gives a list rather than one name, so that a comparison also fails when no button or more
    // than one is the default.
    QStringList DefaultFrames() const
    {
        QStringList shown;
        for (QPushButton* b : {form->Button10To16, form->Button16To10, form->ButtonClose})
            if (b->isDefault()) shown << b->objectName();
        return shown;
    }

    // Opens the field's context menu as a right click does, and triggers the
    // item with the caption.
    void TriggerMenuItem(QLineEdit* edit, const QString& caption)
    {
        emit edit->customContextMenuRequested(QPoint(5, 5));
        QMenu* menu = nullptr;
        // The popup may need some turns of the event loop to appear, so this retries. The steps
        // from here on run only because the signal's handler returns while the menu is still open.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == caption) found = action;
        // A failed check returns from this helper only; the calling test goes on to its next line.
        QVERIFY2(found, qPrintable(caption));
        found->trigger();
        // Triggering an action from code does not close its menu, and an open popup would keep
        // taking the input meant for the window.
        menu->close();
    }

private slots:
    // Runs once, before the first window is made.
    void initTestCase() { zunabi::ui::InstallAccessibility(); }

    void init()
    {
        form = std::make_unique<TFormMain>();
        form->show();
        // Without an active window there is no focus widget, and the tests send their keys to
        // Focused(). When this fails, Qt Test skips the test function.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Destroys the window before the next init makes another, so that two test windows do not
    // compete for activation and focus.
    void cleanup() { form.reset(); }

    void startUp()
    {
        QCOMPARE(Texts(*form), (QStringList{"16", "123456", "48'428571", "0", "0"}));
        QCOMPARE(Focused(), form->Edit10Seisuu);
        // The whole text is selected, so the first key typed replaces it. Later tests type
        // straight into this field and count on that.
        QCOMPARE(form->Edit10Seisuu->selectedText(), QString("123456"));
        QCOMPARE(DefaultFrames(), QStringList{"Button10To16"});
        QCOMPARE(form->windowTitle(), QString("　Zunabi　１０進法 <=> ｎ進法　　（ｎ＝２～36）"));
        QCOMPARE(zunabi::ui::ApplicationTitle(), QString("window_test"));
        QVERIFY(!form->windowIcon().pixmap(32, 32).isNull());
        // The Japanese monospaced font or its metric-compatible stand-in, which
        // the row captions are measured for.
        const QString family = QFontInfo(form->Edit10Seisuu->font()).family();
        // QFontInfo tells which font was really found, whereas the widget's QFont only tells which
        // one was asked for.
        QVERIFY2(family == "ＭＳ ゴシック" || family == "VL Gothic" || family == "IPAGothic", qPrintable(family));
    }

    void layout_data()
    {
        // Positions are relative to the parent widget. That is why the fields of the decimal row
        // and of the radix-n row have the same rectangles: each row is laid out inside its own
        // panel.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Edit10Seisuu") << "Edit10Seisuu" << QRect(100, 20, 192, 24) << 16 << false;
        QTest::newRow("Edit10Syousuu") << "Edit10Syousuu" << QRect(306, 20, 240, 24) << 16 << false;
        QTest::newRow("Edit16Seisuu") << "Edit16Seisuu" << QRect(100, 20, 192, 24) << 16 << false;
        QTest::newRow("Edit16Syousuu") << "Edit16Syousuu" << QRect(306, 20, 240, 24) << 16 << false;
        QTest::newRow("EditBase") << "EditBase" << QRect(19, 19, 34, 27) << 19 << false;
        QTest::newRow("Button10To16") << "Button10To16" << QRect(67, 96, 70, 50) << 16 << true;
        QTest::newRow("Button16To10") << "Button16To10" << QRect(202, 96, 70, 48) << 16 << true;
        QTest::newRow("ButtonClose") << "ButtonClose" << QRect(440, 99, 75, 25) << 12 << false;
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QWidget* control = Control(name);
        // The lookup gives null for a name that no control has, so this must stand before the uses
        // below.
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->font().bold(), bold);
    }

    void rowCaptionsLeaveOneStopBetweenTheFields()
    {
        auto* row = static_cast<zunabi::ui::Panel*>(form->Edit10Seisuu->parentWidget());
        const QString caption = row->Caption();
        QCOMPARE(caption.size(), 33);
        QVERIFY(caption.startsWith("１０進法　　．"));
        // The caption is centred in the row; the stops it puts in the gap
        // between the whole-part and the fraction field stay visible.
        const QFontMetrics metrics(row->font());
        // Repeats the centring in whole pixels, in the panel's own coordinates, which are also
        // those of the fields' geometry.
        const int left = (row->width() - metrics.horizontalAdvance(caption)) / 2;
        int inGap = 0;
        for (int k = 0; k < caption.size(); ++k) {
            // The place where character k starts, from the width of the text before it. The
            // whole-part field covers 100 to 291 and the fraction starts at 306, so a character
            // counts when it starts from 291 to 305.
            const int x = left + metrics.horizontalAdvance(caption.left(k));
            if (x >= form->Edit10Seisuu->geometry().right() && x < form->Edit10Syousuu->x()) ++inGap;
        }
        QCOMPARE(inGap, 1);
    }

    // An empty typed text leaves the field as it is. The expected texts follow from the field's
    // row: Enter in the decimal row converts down to radix n, Enter in the radix-n row converts
    // up.
    void enterConverts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("at start-up, down") << "Edit10Seisuu" << ""
                                           << QStringList{"16", "123456", "48'428571", "1E240", kStartUpFraction16};
        // 0.5 is 8/16, hence the fraction "8"; the whole part of the same row is converted along
        // with it.
        QTest::newRow("decimal fraction, down") << "Edit10Syousuu" << "5"
                                                << QStringList{"16", "123456", "5", "1E240", "8"};
        // A period of 5 in radix 16 is 5/15 = 1/3, in decimal a period of 3. The untouched whole
        // part "0" gives "0".
        QTest::newRow("radix fraction, up") << "Edit16Syousuu" << "'5"
                                            << QStringList{"16", "0", "'3", "0", "'5"};
        QTest::newRow("radix whole part, up") << "Edit16Seisuu" << "FF"
                                              << QStringList{"16", "255", "0", "FF", "0"};
    }

    void enterConverts()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, texts);
        // Tab selects the text of the field it enters, and the field that has the focus from the
        // start is selected already, so the typing below replaces the text in either case.
        FocusByKeyboard(Control(field));
        QCOMPARE(Focused(), Control(field));
        if (!typed.isEmpty()) QTest::keyClicks(Focused(), typed);  // replaces the selected text
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(Texts(*form), texts);
        // Converting with Enter leaves the focus where it was, so a person can go on typing.
        QCOMPARE(Focused(), Control(field));
    }

    void enterInRadixFieldFollowsLastRow()
    {
        FocusByKeyboard(form->Edit16Syousuu);
        QTest::keyClicks(Focused(), "8");
        // The radix field belongs to neither row. Coming from the radix-n fraction, the default
        // stays with that row's button, so Enter here converts upwards.
        FocusByKeyboard(form->EditBase);
        QCOMPARE(DefaultFrames(), QStringList{"Button16To10"});
        // Selects the old radix so that "2" replaces it instead of being added to "16".
        QTest::keyClick(form->EditBase, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->EditBase, "2");
        ModalSeen seen;
        // Has to be set up before the key press: the box is modal, and the key press returns only
        // after the box was answered.
        AnswerNextModal(seen, PressEnter);
        // The Enter of the number pad is a key of its own in Qt, so it is tried here besides
        // Return.
        QTest::keyClick(form->EditBase, Qt::Key_Enter, Qt::KeypadModifier);
        // "8" is no binary digit, so the fraction reads as 0.
        QCOMPARE(seen.text, QString("8 は使えません"));
        QCOMPARE(Texts(*form), (QStringList{"2", "0", "0", "0", "8"}));
        // The focus returns through window activation events after the box has closed, so the
        // check retries.
        QTRY_COMPARE(Focused(), form->EditBase);
    }

    void enterWithModifierDoesNothing_data()
    {
        QTest::addColumn<int>("modifier");
        QTest::newRow("Shift") << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl") << int(Qt::ControlModifier);
        QTest::newRow("Alt") << int(Qt::AltModifier);
    }

    void enterWithModifierDoesNothing()
    {
        QFETCH(int, modifier);
        QTest::keyClick(Focused(), Qt::Key_Return, Qt::KeyboardModifiers(modifier));
        // Both result fields still hold their start-up "0", so nothing was converted, and the
        // selection below shows that nothing was typed over the text either.
        QCOMPARE(Texts(*form), (QStringList{"16", "123456", "48'428571", "0", "0"}));
        QCOMPARE(form->Edit10Seisuu->selectedText(), QString("123456"));
    }

    void defaultFrameFollowsFocus()
    {
        // One step for each Tab press, starting from the decimal whole part and ending there
        // again. A field gives the default to its row's arrow button, and a button takes it for
        // itself while it has the focus.
        const QList<QPair<QString, QStringList>> steps{
            {"Edit10Syousuu", {"Button10To16"}}, {"Edit16Seisuu", {"Button16To10"}},
            {"Edit16Syousuu", {"Button16To10"}}, {"Button10To16", {"Button10To16"}},
            {"Button16To10", {"Button16To10"}},  {"ButtonClose", {"ButtonClose"}},
            {"Edit10Seisuu", {"Button10To16"}}};
        for (const auto& [name, frames] : steps) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(Focused()->objectName(), name);
            QCOMPARE(DefaultFrames(), frames);
        }
        // Back in a field after the buttons, the row last entered has it again.
        FocusByKeyboard(form->Edit16Seisuu);
        // On the way to the close button Tab passes both arrow buttons. They take the default only
        // while focused and do not change which row counts as last entered.
        FocusByKeyboard(form->ButtonClose);
        QTest::mouseClick(form->EditBase, Qt::LeftButton);
        QCOMPARE(DefaultFrames(), QStringList{"Button16To10"});
    }

    void tabCyclesBothWays()
    {
        // The order after the start field, with the start field itself last, so seven presses come
        // full circle. The radix field is absent, since Tab skips it.
        const QStringList order{"Edit10Syousuu", "Edit16Seisuu", "Edit16Syousuu", "Button10To16",
                                "Button16To10",  "ButtonClose",  "Edit10Seisuu"};
        QStringList forward, backward;
        for (int k = 0; k < order.size(); ++k) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            forward << Focused()->objectName();
        }
        for (int k = 0; k < order.size(); ++k) {
            QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << Focused()->objectName();
        }
        QCOMPARE(forward, order);
        // Going back from the start field, the first stop is the one before it in the cycle. So
        // the reversed list leaves out its first entry, the start field, which is added at the end
        // instead.
        QStringList reversed(order.rbegin() + 1, order.rend());
        reversed << "Edit10Seisuu";
        QCOMPARE(backward, reversed);
    }

    void focusedButtonAnswersEnterAndSpace()
    {
        FocusByKeyboard(form->Button10To16);
        QTest::keyClick(Focused(), Qt::Key_Space);
        QCOMPARE(form->Edit16Seisuu->text(), QString("1E240"));
        // FF.8 in radix 16 is 255 and 8/16, so the decimal row must read 255 and 5.
        form->Edit16Seisuu->setText("FF");
        form->Edit16Syousuu->setText("8");
        FocusByKeyboard(form->Button16To10);
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(form->Edit10Seisuu->text(), QString("255"));
        QCOMPARE(form->Edit10Syousuu->text(), QString("5"));
    }

    // The click gives the button the focus first, and the conversion runs from there with the
    // start-up values.
    void clickMovesFocusThenConverts()
    {
        QTest::mouseClick(form->Button10To16, Qt::LeftButton);
        QCOMPARE(Focused(), form->Button10To16);
        QCOMPARE(form->Edit16Syousuu->text(), kStartUpFraction16);
    }

    void closing_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<bool>("closes");
        // X with Alt closes from anywhere, while plain X closes only when a button has the focus,
        // because in a field it is ordinary input. Escape closes nothing, neither from a field nor
        // from the close button.
        QTest::newRow("Alt+X in a field") << "Edit10Syousuu" << int(Qt::Key_X) << int(Qt::AltModifier) << true;
        QTest::newRow("Alt+X on a button") << "Button16To10" << int(Qt::Key_X) << int(Qt::AltModifier) << true;
        QTest::newRow("X on a button") << "Button10To16" << int(Qt::Key_X) << int(Qt::NoModifier) << true;
        QTest::newRow("X in a field is typed") << "Edit16Seisuu" << int(Qt::Key_X) << int(Qt::NoModifier) << false;
        QTest::newRow("Enter on the close button") << "ButtonClose" << int(Qt::Key_Return) << int(Qt::NoModifier)
                                                   << true;
        QTest::newRow("Escape in a field") << "Edit10Seisuu" << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("Escape on a button") << "ButtonClose" << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    }

    void closing()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifier);
        QFETCH(bool, closes);
        FocusByKeyboard(Control(focus));
        QTest::keyClick(Focused(), Qt::Key(key), Qt::KeyboardModifiers(modifier));
        if (closes) {
            // A shortcut presses the button with an animated click, so the window can still be
            // visible just after the key; the check therefore retries.
            QTRY_VERIFY(!form->isVisible());
        } else {
            QTest::qWait(200);  // longer than a shortcut's animated click
            QVERIFY(form->isVisible());
        }
    }

    void typedXStaysInField()
    {
        FocusByKeyboard(form->Edit16Seisuu);
        QTest::keyClick(Focused(), Qt::Key_X);
        // The letter arrives as typed, in lower case, although reading accepts only capitals as
        // digits.
        QCOMPARE(form->Edit16Seisuu->text(), QString("x"));
    }

    void noticeBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        // Key 0 is no key press: the answer below closes the box as its title bar would.
        QTest::newRow("close box") << 0;
    }

    void noticeBox()
    {
        QFETCH(int, key);
        // Replaces the selected start-up text. Reading takes 12, stops at x and shows one notice.
        QTest::keyClicks(Focused(), "12x34");
        ModalSeen seen;
        AnswerNextModal(seen, [key](QWidget* box) {
            // The key goes to the widget inside the box that holds the focus, as a real key press
            // would, and to the box itself when there is none.
            if (key == 0)
                box->close();
            else
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
        });
        QTest::keyClick(Focused(), Qt::Key_Return);
        QVERIFY(seen.opened);
        QCOMPARE(seen.objectName, QString("NoticeBox"));
        QCOMPARE(seen.title, QString("window_test"));
        QCOMPARE(seen.text, QString("x は使えません"));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        // This value, the object name and the missing point at the end of the text tell a notice
        // from an error report, which has the critical icon.
        QCOMPARE(seen.icon, -1);
        // The command went on with 12 once the notice was answered.
        QCOMPARE(form->Edit16Seisuu->text(), QString("C"));
        QTRY_COMPARE(Focused(), form->Edit10Seisuu);
        QCOMPARE(DefaultFrames(), QStringList{"Button10To16"});
    }

    // The focus coming back from a box is no move between controls: the
    // field's enter handler must not run again.
    void enterHandlerDoesNotRunAgainAfterABox()
    {
        // Calls the handler directly, which separates the default button from the focus. Without
        // this the two would agree, and a second run of an enter handler could not be seen.
        form->Edit16SeisuuEnter();  // the radix-n row's default, focus still above
        QCOMPARE(DefaultFrames(), QStringList{"Button16To10"});
        ModalSeen seen;
        AnswerNextModal(seen, PressEnter);
        zunabi::ui::ShowNotice("x は使えません", form.get());
        QVERIFY(seen.opened);
        QTRY_COMPARE(Focused(), form->Edit10Seisuu);
        // Had the decimal field's enter handler run when the focus came back, the default would
        // have moved to Button10To16.
        QCOMPARE(DefaultFrames(), QStringList{"Button16To10"});
    }

    void noticeWrapsAtHalfTheScreen()
    {
        // Long enough that the text on a single line would be far wider than the screen.
        const QString text = QString("x は使えません ").repeated(200);
        ModalSeen seen;
        QRect boxGeometry;
        QRect screen;
        AnswerNextModal(seen, [&](QWidget* box) {
            // The geometry has to be taken while the box is open, so before Enter is pressed. The
            // box is measured with its frame.
            boxGeometry = box->frameGeometry();
            screen = box->screen()->geometry();
            PressEnter(box);
        });
        zunabi::ui::ShowNotice(text, form.get());
        QVERIFY(seen.opened);
        // The text may take up half the screen; the 60 pixels are allowed for the box's margins
        // and frame.
        QVERIFY(boxGeometry.width() <= screen.width() / 2 + 60);
        QVERIFY(boxGeometry.height() > 100);  // wrapped into many lines
        // The box is centred on the screen and not on the window that was given as its parent. Two
        // pixels are allowed for rounding.
        QVERIFY(qAbs(boxGeometry.center().x() - screen.center().x()) <= 2);
        QVERIFY(qAbs(boxGeometry.center().y() - screen.center().y()) <= 2);
    }

    void errorReport()
    {
        // The text is no integer, so the command fails on the radix before it writes a field, as
        // the comparison with the earlier texts shows.
        form->EditBase->setText("abc");
        const QStringList before = Texts(*form);
        ModalSeen seen;
        AnswerNextModal(seen, PressEnter);
        QTest::keyClick(Focused(), Qt::Key_Return);
        QVERIFY(seen.opened);
        QCOMPARE(seen.objectName, QString("ErrorReport"));
        QCOMPARE(seen.title, QString("window_test"));
        QCOMPARE(seen.text, QString("'abc' は整数ではありません."));
        QCOMPARE(seen.icon, int(QMessageBox::Critical));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QCOMPARE(Texts(*form), before);
        // The window goes on.
        QTRY_COMPARE(Focused(), form->Edit10Seisuu);
        // A valid radix is enough to convert again, so the failed command left nothing behind that
        // blocks the next one.
        form->EditBase->setText("16");
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(form->Edit16Seisuu->text(), QString("1E240"));
    }

    void rangeErrorKeepsWholePartWritten()
    {
        form->Edit10Syousuu->setText("12341");
        ModalSeen seen;
        QStringList during;
        // The last argument runs while the box is still open, so during holds what a person sees
        // behind the error.
        AnswerNextModal(seen, PressEnter, [&] { during = Texts(*form); });
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(seen.text, QString("範囲チェックエラー."));
        // The whole part is converted and written first, as 1E240. The fraction then fails and its
        // field keeps "0", and the part already written is not taken back.
        QCOMPARE(during, (QStringList{"16", "123456", "12341", "1E240", "0"}));
        QCOMPARE(Texts(*form), during);
    }

    void radixResetShowsDuringNotice()
    {
        // 40 lies outside 2 to 36. The radix field is set back to 16 before the whole part is
        // read, so the new radix already shows when the notice about x appears.
        form->EditBase->setText("40");
        QTest::keyClicks(Focused(), "1x");
        ModalSeen seen;
        QString radixDuring;
        AnswerNextModal(seen, PressEnter, [&] { radixDuring = form->EditBase->text(); });
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(seen.text, QString("x は使えません"));
        QCOMPARE(radixDuring, QString("16"));
        QCOMPARE(form->Edit16Seisuu->text(), QString("1"));
    }

    void fieldSetToSameTextKeepsCursorAndUndo()
    {
        // A first conversion fills the field with 1E240; the second one below writes the same text
        // again.
        QTest::keyClick(Focused(), Qt::Key_Return);
        form->Edit16Seisuu->setFocus();
        form->Edit16Seisuu->setCursorPosition(2);
        // Typing a digit and deleting it leaves the text as it was but gives the field an undo
        // history.
        QTest::keyClicks(form->Edit16Seisuu, "7");
        QTest::keyClick(form->Edit16Seisuu, Qt::Key_Backspace);
        QVERIFY(form->Edit16Seisuu->isUndoAvailable());
        FocusByKeyboard(form->Edit10Seisuu);
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(form->Edit16Seisuu->text(), QString("1E240"));
        // QLineEdit::setText moves the cursor to the end and clears the undo history even when the
        // text is the same. The result must therefore not be set again when it is already there.
        QCOMPARE(form->Edit16Seisuu->cursorPosition(), 2);
        QVERIFY(form->Edit16Seisuu->isUndoAvailable());
    }

    // The longest result a user can type: radix 33, "'000U2" is 1/39451.
    void longResultIsShownWhole()
    {
        form->EditBase->setText("33");
        // The period 000U2 has the value 30 * 33 + 2 = 992 over 33^5 - 1 = 39135392, which reduces
        // to 1/39451.
        form->Edit16Syousuu->setText("'000U2");
        QTest::mouseClick(form->Button16To10, Qt::LeftButton);
        // One apostrophe and a period of 39450 digits. A QLineEdit holds 32767 characters unless
        // told otherwise, so the default limit would cut this result.
        QCOMPARE(form->Edit10Syousuu->text().size(), 39451);
        QVERIFY(form->Edit10Syousuu->text().startsWith("'000025347899926491"));
        const QString pasted(1'000'000, QChar('7'));
        form->Edit10Seisuu->setText(pasted);
        QCOMPARE(form->Edit10Seisuu->text().size(), 1'000'000);
    }

    void scrollsWhenSmallerThanControls()
    {
        auto* scroll = form->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        // Smaller than the controls need in both directions, so both scroll bars have to appear.
        form->resize(300, 200);
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        // The controls keep their size and place and are scrolled, not squeezed into the smaller
        // window.
        QCOMPARE(form->Edit10Seisuu->geometry(), QRect(100, 20, 192, 24));
    }

    void accessibleNamesAndRoles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("label");
        QTest::newRow("FormMain") << "FormMain" << int(QAccessible::Window)
                                  << "　Zunabi　１０進法 <=> ｎ進法　　（ｎ＝２～36）";
        QTest::newRow("Edit10Seisuu") << "Edit10Seisuu" << int(QAccessible::EditableText) << "１０進法 整数部";
        // The labels of a field join its row's name and its part. The radix-n row is named by the
        // radix in force, here 16, while the arrow buttons speak of n.
        QTest::newRow("Edit10Syousuu") << "Edit10Syousuu" << int(QAccessible::EditableText) << "１０進法 小数部";
        QTest::newRow("Edit16Seisuu") << "Edit16Seisuu" << int(QAccessible::EditableText) << "１６進法 整数部";
        QTest::newRow("Edit16Syousuu") << "Edit16Syousuu" << int(QAccessible::EditableText) << "１６進法 小数部";
        QTest::newRow("EditBase") << "EditBase" << int(QAccessible::EditableText) << "基数 ｎ";
        QTest::newRow("Button10To16") << "Button10To16" << int(QAccessible::Button) << "１０進法 → ｎ進法 に変換";
        QTest::newRow("Button16To10") << "Button16To10" << int(QAccessible::Button) << "ｎ進法 → １０進法 に変換";
        QTest::newRow("ButtonClose") << "ButtonClose" << int(QAccessible::Button) << "終了　(X)";
        QTest::newRow("Panel10shin") << "Panel10shin" << int(QAccessible::Pane) << "１０進法";
        QTest::newRow("Panel16shin") << "Panel16shin" << int(QAccessible::Pane) << "１６進法";
        QTest::newRow("PanelSetsumei") << "PanelSetsumei" << int(QAccessible::Pane) << "循環小数は循環節の前に ' をつけて表します";
    }

    void accessibleNamesAndRoles()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, label);
        // Control searches only the descendants of the window, so the window itself has to be
        // taken directly.
        QObject* control = name == "FormMain" ? form.get() : Control(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), label);
    }

    void boxesAreAlertsNamedByTheirMessage_data()
    {
        QTest::addColumn<QString>("radix");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("message");
        // Each row opens one kind of box: a character that is no digit brings a notice, a radix
        // that is no integer brings an error report.
        QTest::newRow("notice") << "16" << "1x" << "x は使えません";
        QTest::newRow("error report") << "abc" << "1" << "'abc' は整数ではありません.";
    }

    void boxesAreAlertsNamedByTheirMessage()
    {
        QFETCH(QString, radix);
        QFETCH(QString, whole);
        QFETCH(QString, message);
        // Setting the texts from code leaves the focus in the decimal whole part, so the Enter
        // below starts the conversion down.
        form->EditBase->setText(radix);
        form->Edit10Seisuu->setText(whole);
        ModalSeen seen;
        int role = -1;
        QString label;
        // Role and name have to be read while the box is open, since afterwards there is no active
        // modal widget.
        AnswerNextModal(seen, PressEnter, [&] {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget());
            role = int(box->role());
            label = box->text(QAccessible::Name);
        });
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(role, int(QAccessible::AlertMessage));
        QCOMPARE(label, message);
    }

    void altNFocusesTheRadixField_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("rowDefault");
        // Tab reaches the buttons through the radix-n row, whose arrow is then
        // the default one.
        for (const char* name : {"Edit10Seisuu", "Edit10Syousuu"}) QTest::newRow(name) << name << "Button10To16";
        for (const char* name : {"Edit16Seisuu", "Edit16Syousuu", "EditBase", "Button10To16", "Button16To10", "ButtonClose"})
            QTest::newRow(name) << name << "Button16To10";
    }

    void altNFocusesTheRadixField()
    {
        QFETCH(QString, from);
        QFETCH(QString, rowDefault);
        // Entering the radix-n row first gives all rows with this default the same history. The
        // radix field needs it most: it is reached by a click, which would leave the decimal row
        // as the last one entered.
        if (rowDefault == "Button16To10") FocusByKeyboard(form->Edit16Seisuu);
        FocusByKeyboard(Control(from));
        QCOMPARE(Focused(), Control(from));
        QTest::keyClick(Focused(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(Focused(), form->EditBase);
        // The text is selected in full even when the radix field already had the focus, so a new
        // radix can be typed at once.
        QCOMPARE(form->EditBase->selectedText(), QString("16"));
        // Alt+N counts as no entry into a row, so the default stays with the row last entered.
        QCOMPARE(DefaultFrames(), QStringList{rowDefault});
        QCOMPARE(Texts(*form), (QStringList{"16", "123456", "48'428571", "0", "0"}));
    }

    void captionsReadOnTheirPanelsInADarkTheme()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(50, 50, 50));
        // The change affects the whole application, not just this test's windows, so it is undone
        // further down.
        QApplication::setPalette(dark);
        // The panel alone, without its fields, and inside its bevel: what is
        // left of another colour than the ground is the caption.
        auto render = [](zunabi::ui::Panel* panel) {
            QImage image(panel->size(), QImage::Format_RGB32);
            // Passing only DrawWindowBackground leaves out DrawChildren, so the fields on the
            // panel are not painted into the image.
            panel->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            return image.copy(panel->contentsRect().adjusted(2, 2, -2, -2));
        };
        // This panel belongs to the window that init made under the default palette. Its image is
        // what a window made after the palette is put back must match.
        const QImage light = render(form->PanelSetsumei);
        // A theme's palette is the application's before the window exists.
        TFormMain darkForm;
        for (zunabi::ui::Panel* panel : {darkForm.Panel10shin, darkForm.Panel16shin, darkForm.PanelSetsumei}) {
            const QImage image = render(panel);
            // The corner lies inside the bevel and away from the centred caption, so it shows the
            // plain ground.
            const QColor ground = image.pixelColor(0, 0);
            // 1 is the ratio of two equal colours, so a caption that cannot be seen stays at 1 and
            // fails.
            double best = 1;
            // Smoothed letter edges mix the text colour with the ground, so the pixel with the
            // strongest contrast stands for the caption's own colour.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) best = std::max(best, Contrast(ground, image.pixelColor(x, y)));
            // 4.5 to 1 is the least contrast WCAG asks for normal text at level AA.
            QVERIFY2(best >= 4.5, qPrintable(QString("%1: %2:1").arg(panel->Caption()).arg(best)));
        }
        // An empty palette brings back the style's own colours, which the window made next picks
        // up.
        QApplication::setPalette(QPalette());
        TFormMain lightForm;
        QCOMPARE(render(lightForm.PanelSetsumei), light);
    }

    void longResultShownFromItsStartWithItsLength()
    {
        form->EditBase->setText("33");
        form->Edit16Syousuu->setText("'000U2");
        QTest::mouseClick(form->Button16To10, Qt::LeftButton);
        // QLineEdit::setText leaves the cursor at the end, which would scroll the first digits of
        // a long result out of sight.
        QCOMPARE(form->Edit10Syousuu->cursorPosition(), 0);
        QVERIFY(!form->Edit10Syousuu->hasSelectedText());
        // The text counts the digits before the period and in the period separately, without the
        // apostrophe: 39451 characters are 0 and 39,450 digits.
        QCOMPARE(form->Edit10Syousuu->toolTip(), QString("循環節の前 0 桁、循環節 39,450 桁"));
        QCOMPARE(form->Edit10Seisuu->toolTip(), QString());
        // A long whole part gets a plain count of digits. The tip follows the text of the field,
        // also when no conversion set it, and is empty for short texts such as "12" below.
        form->Edit10Seisuu->setText(QString(40, QChar('7')));
        QCOMPARE(form->Edit10Seisuu->toolTip(), QString("40 桁"));
        form->Edit10Syousuu->setText("12");
        QCOMPARE(form->Edit10Syousuu->toolTip(), QString());
    }

    void rowCopiedAndPastedAsOneNumber_data()
    {
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("fraction");
        QTest::newRow("decimal row") << "Edit10Seisuu" << "Edit10Syousuu";
        QTest::newRow("radix-n row") << "Edit16Seisuu" << "Edit16Syousuu";
    }

    void rowCopiedAndPastedAsOneNumber()
    {
        QFETCH(QString, whole);
        QFETCH(QString, fraction);
        // The cast is unchecked, so the data rows may name only line edits.
        auto* wholeEdit = static_cast<QLineEdit*>(Control(whole));
        auto* fractionEdit = static_cast<QLineEdit*>(Control(fraction));
        wholeEdit->setText("255");
        fractionEdit->setText("1'6");
        TriggerMenuItem(fractionEdit, zunabi::ui::Text(zunabi::ui::WindowText::CopyRow));
        // The two parts are joined with a point, in the order of the row, although the menu was
        // opened on the fraction field.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("255.1'6"));

        // The text is split at its first point only, so the second one stays in the fraction. The
        // split does not judge the digits; that is left to the conversion.
        QGuiApplication::clipboard()->setText("1E240.7'B.C");
        TriggerMenuItem(wholeEdit, zunabi::ui::Text(zunabi::ui::WindowText::PasteRow));
        QCOMPARE(wholeEdit->text(), QString("1E240"));
        QCOMPARE(fractionEdit->text(), QString("7'B.C"));

        QGuiApplication::clipboard()->setText("42");
        TriggerMenuItem(fractionEdit, zunabi::ui::Text(zunabi::ui::WindowText::PasteRow));
        QCOMPARE(wholeEdit->text(), QString("42"));
        // Without a point the whole text is the whole part, and the fraction is emptied so that no
        // old digits stay behind it.
        QCOMPARE(fractionEdit->text(), QString());
        // The paste counts as an edit that can be undone, whereas QLineEdit::setText would have
        // cleared the history.
        QVERIFY(fractionEdit->isUndoAvailable());
    }

    void conversionIsHeardWithoutMovingTheFocus_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("radix");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("at start-up, down") << "Edit10Seisuu" << "16" << ""
                                           << QStringList{"１６進法 1E240.7'BFA2608C6F2D593"};
        QTest::newRow("up, to the decimal row") << "Edit16Syousuu" << "16" << "'5" << QStringList{"１０進法 0.'3"};
        // 1E240 is 1 1110 0010 0100 0000 in binary, and 0.5 is 0.1.
        QTest::newRow("down in radix 2") << "Edit10Syousuu" << "2" << "5" << QStringList{"２進法 11110001001000000.1"};
        // The spoken fraction ends after 24 characters, the apostrophe among them, and the digit
        // counts follow in its place.
        QTest::newRow("a long fraction is cut and counted")
            << "Edit16Syousuu" << "33" << "'000U2"
            << QStringList{"１０進法 0.'00002534789992649109021…、小数部 循環節の前 0 桁、循環節 39,450 桁"};
        // The notice is a box and not a notification. What is heard is the result of the 12 read
        // before x, which is C.
        QTest::newRow("after a notice") << "Edit10Seisuu" << "16" << "12x34"
                                        << QStringList{"１６進法 C.7'BFA2608C6F2D593"};
        QTest::newRow("not after an error") << "Edit10Seisuu" << "abc" << "" << QStringList{};
    }

    void conversionIsHeardWithoutMovingTheFocus()
    {
        QFETCH(QString, field);
        QFETCH(QString, radix);
        QFETCH(QString, typed);
        QFETCH(QStringList, heard);
        form->EditBase->setText(radix);
        FocusByKeyboard(Control(field));
        if (!typed.isEmpty()) QTest::keyClicks(Focused(), typed);
        // Made after the typing and just before Enter, so the list holds only what the conversion
        // itself shows.
        NotificationsShown shown(form.get());
        ModalSeen seen;
        // An answer is prepared only for the rows that open a box: the x in the typed text or the
        // radix that is no integer.
        if (typed.contains('x') || radix == "abc") AnswerNextModal(seen, PressEnter);
        QTest::keyClick(Focused(), Qt::Key_Return);
        // The lists must match in full, so a result announced twice fails as well as one not
        // announced.
        QCOMPARE(shown.words, heard);
        QTRY_COMPARE(Focused(), Control(field));
    }

    void radixRowNamedByItsRadix_data()
    {
        QTest::addColumn<QString>("radix");
        QTest::addColumn<QString>("row");
        QTest::newRow("2") << "2" << "２進法";
        QTest::newRow("36") << "36" << "３６進法";
        QTest::newRow("outside 2 to 36, read as 16") << "40" << "１６進法";
        // A leading $ marks hexadecimal digits, so 0A is the radix 10. The name shows the radix
        // that a conversion would use, also for 40, which counts as 16.
        QTest::newRow("hexadecimal text") << "$0A" << "１０進法";
        QTest::newRow("no integer") << "abc" << "ｎ進法";
        QTest::newRow("empty") << "" << "ｎ進法";
    }

    void radixRowNamedByItsRadix()
    {
        QFETCH(QString, radix);
        QFETCH(QString, row);
        QTest::mouseClick(form->EditBase, Qt::LeftButton);
        QTest::keyClick(form->EditBase, Qt::Key_A, Qt::ControlModifier);
        // With the old text selected, Delete leaves the field empty. No Enter follows in any of
        // the rows: the name has to follow the text while it is typed.
        if (radix.isEmpty())
            QTest::keyClick(form->EditBase, Qt::Key_Delete);
        else
            QTest::keyClicks(form->EditBase, radix);
        // The name is asked from the accessibility interface at the time of the call, so it is
        // what a screen reader would get after the typing.
        auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(name(form->Panel16shin), row);
        QCOMPARE(name(form->Edit16Seisuu), row + " 整数部");
        QCOMPARE(name(form->Edit16Syousuu), row + " 小数部");
        // The decimal row does not depend on the radix and keeps its name.
        QCOMPARE(name(form->Edit10Seisuu), QString("１０進法 整数部"));
    }

    void radixSetBackRenamesTheRow()
    {
        form->EditBase->setText("abc");
        QCOMPARE(form->Edit16Seisuu->accessibleName(), QString("ｎ進法 整数部"));
        form->EditBase->setText("99");
        // The conversion puts 16 in place of 99, and the row's name must agree with the new text,
        // not with the old one.
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(form->EditBase->text(), QString("16"));
        QCOMPARE(form->Edit16Seisuu->accessibleName(), QString("１６進法 整数部"));
    }

    void longFieldEnteredByKeyboardShowsItsStart_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
    }

    void longFieldEnteredByKeyboardShowsItsStart()
    {
        QFETCH(int, key);
        // An apostrophe and 40000 digits, far more than the field can show.
        const QString digits = "'" + QString("0123456789").repeated(4000);
        form->Edit16Syousuu->setText(digits);
        form->Edit16Syousuu->setCursorPosition(digits.size());  // scrolled to its end before
        // Starts at the neighbour from which the key under test leads into the fraction: the whole
        // part for Tab, the first arrow button for Shift+Tab.
        FocusByKeyboard(key == Qt::Key_Tab ? static_cast<QWidget*>(form->Edit16Seisuu) : form->Button10To16);
        QTest::keyClick(Focused(), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(Focused(), form->Edit16Syousuu);
        QCOMPARE(form->Edit16Syousuu->selectedText(), digits);
        // All the text is selected and yet the cursor stands at 0, so the selection runs from the
        // end back to the start. A selection made the usual way would leave the cursor, and with
        // it the view, at the end.
        QCOMPARE(form->Edit16Syousuu->cursorPosition(), 0);
        // The first digit is drawn at the field's left edge.
        const QRect cursor = form->Edit16Syousuu->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.x() < 10, qPrintable(QString::number(cursor.x())));
    }

    void pastedTextEndsAtItsFirstLineBreak_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("field");
        // The text is cut at the first line feed, CR LF pair or U+2028. What stands before it goes
        // in unchanged, blanks and points included, and a break at the very start leaves nothing
        // to paste.
        QTest::newRow("LF at the end, Ctrl+V") << "255.5\n" << "Ctrl+V" << "255.5";
        QTest::newRow("CR LF, Shift+Insert") << "12\r\n34" << "Shift+Insert" << "12";
        QTest::newRow("line separator, menu") << "7\u20288" << "menu" << "7";
        QTest::newRow("a break first, Ctrl+V") << "\n5" << "Ctrl+V" << "";
        QTest::newRow("no break, blanks kept") << " 1 2 " << "Ctrl+V" << " 1 2 ";
        QTest::newRow("no break, menu") << "'3" << "menu" << "'3";
    }

    void pastedTextEndsAtItsFirstLineBreak()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, how);
        QFETCH(QString, field);
        QGuiApplication::clipboard()->setText(clipboard);
        FocusByKeyboard(form->Edit10Syousuu);  // its text selected, so the paste replaces it
        // Each way of pasting must give the same cut: the two key combinations and the Paste item
        // of the context menu.
        if (how == "Ctrl+V") {
            QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
        } else if (how == "Shift+Insert") {
            QTest::keyClick(Focused(), Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            emit form->Edit10Syousuu->customContextMenuRequested(QPoint(5, 5));
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
            QAction* paste = nullptr;
            for (QAction* action : menu->actions())
                if (zunabi::ui::IsPasteItem(action)) paste = action;
            QVERIFY(paste);
            paste->trigger();
            menu->close();
        }
        QCOMPARE(form->Edit10Syousuu->text(), field);
        QVERIFY(form->Edit10Syousuu->isUndoAvailable());
        // Even with a point in the text, as in "255.5", an ordinary paste stays in its own field
        // and leaves the whole part alone. Only the row's paste item splits.
        QCOMPARE(form->Edit10Seisuu->text(), QString("123456"));
    }

    void rowPasteTakesTheFirstLineWithoutBlanks_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("fraction");
        QTest::newRow("blanks and LF around") << "  255.5 \n" << "255" << "5";
        // Empty lines at the start are skipped and the first line with content is taken. The line
        // after it, 3.4, is ignored.
        QTest::newRow("blank lines before, CR LF") << "\r\n\t1E240.7'B\r\n3.4" << "1E240" << "7'B";
        QTest::newRow("whole part only") << "42\n" << "42" << "";
        // U+3000, the full-width blank of Japanese text, is trimmed like an ordinary one.
        QTest::newRow("ideographic spaces") << "\u30001.5\u3000" << "1" << "5";
    }

    void rowPasteTakesTheFirstLineWithoutBlanks()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, whole);
        QFETCH(QString, fraction);
        QGuiApplication::clipboard()->setText(clipboard);
        // Opened on the fraction field, the item still fills both fields of that field's row.
        TriggerMenuItem(form->Edit16Syousuu, zunabi::ui::Text(zunabi::ui::WindowText::PasteRow));
        QCOMPARE(form->Edit16Seisuu->text(), whole);
        QCOMPARE(form->Edit16Syousuu->text(), fraction);
    }

    void startUpStateWithoutActivation()
    {
        // Never shown, so it gets neither activation nor focus events. The default button and the
        // texts must therefore come from its construction.
        TFormMain hidden;
        QVERIFY(hidden.Button10To16->isDefault());
        QVERIFY(!hidden.Button16To10->isDefault());
        // The key is sent straight to the radix field, which needs no focus for that. With no row
        // entered yet, Enter converts the decimal row.
        QTest::keyClick(hidden.EditBase, Qt::Key_Return);
        QCOMPARE(hidden.Edit16Seisuu->text(), QString("1E240"));
        QCOMPARE(hidden.Edit16Syousuu->text(), kStartUpFraction16);
    }

    void taskbarCaptionIsTheTitle() { QCOMPARE(form->windowIconText(), zunabi::ui::ApplicationTitle()); }

    void titleFromProgramName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/zunabi" << "zunabi";
        QTest::newRow("with extension") << "Zunabi.exe" << "Zunabi";
        // A name all in capitals is changed to one capital followed by small letters, while
        // "zunabi" and "Zunabi" keep their case. The directory is dropped, and so is everything
        // from the first point on.
        QTest::newRow("upper case") << "/opt/ZUNABI.EXE" << "Zunabi";
        QTest::newRow("up to the first point") << "zunabi.test.bin" << "zunabi";
    }

    void titleFromProgramName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(zunabi::ui::TitleFromProgramName(path), title);
    }
};

// Makes the QApplication and runs the slots. The class has Q_OBJECT and is defined in a source
// file, so the generated moc code has to be included after it.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
