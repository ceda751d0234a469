#include "ui/main_window.h"

#include "fields/conversion_commands.h"
#include "fields/window_errors.h"
#include "text/numerals.h"
#include "ui/field_length_hint.h"
#include "ui/number_field_menu.h"
#include "ui/panel.h"
#include "ui/qt_text.h"
#include "ui/result_notice.h"
#include "ui/window_texts.h"

#include <QApplication>
#include <QKeyEvent>

#include <string>

namespace zunabi::ui {

namespace {

// The radix a conversion would read from the text; ｎ while it is no
// integer.
QString RadixRowName(const QString& radixText)
{
    const Expected<RadixChoice> choice = RadixFromText(FromQString(radixText));
    if (!choice) return Text(WindowText::RadixRowName);
    return Text(WindowText::RowName).arg(ToQString(FullWidthDigits(std::to_string(choice->radix))));
}

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QWidget(parent)
{
    CreateControls();
    resultNotice_ = new ResultNotice(this);
    defaults_ = std::make_unique<DefaultButtons>(Buttons());
    fields_ = std::make_unique<WindowFields>(FieldEdits());
    BindEvents();
    // The start-up state holds from creation, whether or not a window
    // manager ever activates the window and the focus arrives.
    activeControl_ = Edit10Seisuu;
    Edit10SeisuuEnter();
}

// The focus moves while the controls are destroyed; by then this is no
// longer a TFormMain to hear of it.
TFormMain::~TFormMain()
{
    disconnect(focusConnection_);
}

void TFormMain::BindEvents()
{
    connect(Button10To16, &QPushButton::clicked, this, &TFormMain::Button10To16Click);
    connect(Button16To10, &QPushButton::clicked, this, &TFormMain::Button16To10Click);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormMain::ButtonCloseClick);
    focusConnection_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    for (QWidget* control : KeyboardControls()) control->installEventFilter(this);

    // Alt+N, the "ｎ" of ｎ進法: the radix field, which Tab passes over.
    EditBase->SetFocusShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
    // As the radix is typed, and when a conversion puts it back to 16.
    connect(EditBase, &QLineEdit::textChanged, this, &TFormMain::NameRadixRow);
    NameRadixRow();

    for (const Row& row : {kDecimalRow, kRadixRow}) {
        auto* whole = static_cast<NumberEdit*>(fields_->Edit(row.whole));
        auto* fraction = static_cast<NumberEdit*>(fields_->Edit(row.fraction));
        AddRowActions(whole, fraction);
        KeepLengthHints(whole, fraction);
    }
}

void TFormMain::Button10To16Click()
{
    RunHandler(this, [this] {
        zunabi::Button10To16Click(*fields_, notices_);
        SayResult(kRadixRow);
    });
}

void TFormMain::Button16To10Click()
{
    RunHandler(this, [this] {
        zunabi::Button16To10Click(*fields_, notices_);
        SayResult(kDecimalRow);
    });
}

void TFormMain::NameRadixRow()
{
    const QString row = RadixRowName(EditBase->text());
    Panel16shin->setAccessibleName(row);
    Edit16Seisuu->setAccessibleName(Text(WindowText::WholePartName).arg(row));
    Edit16Syousuu->setAccessibleName(Text(WindowText::FractionPartName).arg(row));
}

void TFormMain::SayResult(const Row& row)
{
    const QString name = &row == &kDecimalRow ? Text(WindowText::DecimalRowLabel) : Panel16shin->accessibleName();
    resultNotice_->Say(ResultWords(name, fields_->Edit(row.whole)->text(), fields_->Edit(row.fraction)->text()));
}

void TFormMain::ButtonCloseClick()
{
    close();
}

void TFormMain::Edit10SeisuuEnter()
{
    defaults_->SetDefault(Button10To16);
}

void TFormMain::Edit16SeisuuEnter()
{
    defaults_->SetDefault(Button16To10);
}

// An enter handler runs when the focus moves from one control to another,
// not when the window gets the focus back, after a message box say.
void TFormMain::FocusChanged(QWidget* now)
{
    if (!now || now->window() != this || now == activeControl_) return;
    activeControl_ = now;
    if (now == Edit10Seisuu || now == Edit10Syousuu)
        Edit10SeisuuEnter();
    else if (now == Edit16Seisuu || now == Edit16Syousuu)
        Edit16SeisuuEnter();
    defaults_->FocusMovedTo(now);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);

    if (qobject_cast<QLineEdit*>(watched)) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (held == Qt::NoModifier) {
            if (QPushButton* button = defaults_->Acting()) button->click();
        }
        return true;
    }
    // On a button, the accelerator works without Alt, as nothing is typed there.
    if (key->key() == Qt::Key_X && !(held & (Qt::ControlModifier | Qt::AltModifier))) {
        ButtonClose->click();
        return true;
    }
    return false;
}

}  // namespace zunabi::ui
