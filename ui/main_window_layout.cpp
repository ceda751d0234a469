// The window's description: every control with its parent, place, size,
// caption and colour, in the order of creation.
#include "ui/app_title.h"
#include "ui/main_window.h"
#include "ui/panel.h"
#include "ui/qt_text.h"
#include "ui/zunabi_icon.xpm"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace zunabi::ui {

namespace {

// The outer size, and the client area it leaves inside an ordinary title bar
// (31 pixels) and sizeable border (8 pixels).
constexpr QSize kOuterSize{626, 396};
constexpr QSize kClientSize{610, 357};
// Beyond this the controls are cut off, so the window scrolls.
constexpr QSize kControlsExtent{597, 332};

const QColor kMainColour{255, 192, 192};
const QColor kRowColour{192, 192, 255};
const QColor kExplanationColour{170, 136, 170};

// The Japanese monospaced font the window was laid out in, else its
// metric-compatible substitute, so that the full-width captions line up with
// the fields; a generic monospace as the last resort. Choosing the one family
// here, rather than handing Qt the list, spares it a fallback search for the
// missing first family on every text: a fifth of the start-up.
QString WindowFontFamily()
{
    // VL Gothic draws the apostrophe straight, as the notation wants it;
    // IPAGothic curls it like a closing quote.
    for (const QString& family :
         {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("VL Gothic"), QStringLiteral("IPAGothic")})
        if (QFontDatabase::hasFamily(family)) return family;
    return QStringLiteral("monospace");
}

QFont WindowFont()
{
    QFont font(WindowFontFamily());
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(16);
    return font;
}

QFont WithPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// "１０進法" and its kind: the label, two ideographic spaces and 27
// full-width stops, of which the fields leave one showing between them.
QString RowCaption(const QString& label)
{
    return label + QStringLiteral("　　") + QString(27, QChar(0xFF0E));
}

QLineEdit* MakeEdit(QWidget* parent, const QRect& geometry, Field field)
{
    auto* edit = new QLineEdit(ToQString(StartUpText(field)), parent);
    edit->setGeometry(geometry);
    // QLineEdit would cut a text at 32,767 characters; a result can have
    // 65,447, and a pasted text any length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const QRect& geometry, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);  // the window chooses its default button itself
    return button;
}

Panel* MakePanel(QWidget* parent, const QRect& geometry, const QString& caption, const QColor& colour,
                 bool raisedBevel)
{
    auto* panel = new Panel(caption, colour, raisedBevel, parent);
    panel->setGeometry(geometry);
    return panel;
}

}  // namespace

void TFormMain::CreateControls()
{
    setObjectName("FormMain");
    setWindowTitle(QStringLiteral("　Zunabi　１０進法 <=> ｎ進法　　（ｎ＝２～36）"));
    // The taskbar button's caption.
    setWindowIconText(ApplicationTitle());
    setWindowIcon(QIcon(QPixmap(zunabi_icon_xpm)));
    setFont(WindowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    auto* client = new QWidget;
    client->setMinimumSize(kControlsExtent);
    scroll->setWidget(client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    PanelMain = MakePanel(client, {17, 12, 580, 231}, {}, kMainColour, true);
    Panel10shin = MakePanel(PanelMain, {1, 1, 578, 67}, RowCaption(QStringLiteral("１０進法")), kRowColour, false);
    Edit10Seisuu = MakeEdit(Panel10shin, {100, 20, 192, 24}, Field::Edit10Seisuu);
    Edit10Syousuu = MakeEdit(Panel10shin, {306, 20, 240, 24}, Field::Edit10Syousuu);
    Panel16shin = MakePanel(PanelMain, {1, 163, 578, 67}, RowCaption(QStringLiteral("１６進法")), kRowColour, false);
    Edit16Seisuu = MakeEdit(Panel16shin, {100, 20, 192, 24}, Field::Edit16Seisuu);
    Edit16Syousuu = MakeEdit(Panel16shin, {306, 20, 240, 24}, Field::Edit16Syousuu);
    EditBase = MakeEdit(Panel16shin, {19, 19, 34, 27}, Field::EditBase);
    EditBase->setFont(WithPixelSize(font(), 19));
    EditBase->setFocusPolicy(Qt::ClickFocus);  // reached with the mouse, skipped by Tab
    Button10To16 = MakeButton(PanelMain, {67, 96, 70, 50}, QStringLiteral("↓"));
    Button10To16->setFont(Bold(font()));
    Button16To10 = MakeButton(PanelMain, {202, 96, 70, 48}, QStringLiteral("↑"));
    Button16To10->setFont(Bold(font()));
    ButtonClose = MakeButton(PanelMain, {440, 99, 75, 25}, QStringLiteral("終了　(&X)"));
    ButtonClose->setFont(WithPixelSize(font(), 12));
    PanelSetsumei = MakePanel(client, {26, 279, 571, 53}, QStringLiteral("循環小数は循環節の前に ' をつけて表します"),
                              kExplanationColour, true);

    PanelMain->setObjectName("PanelMain");
    Panel10shin->setObjectName("Panel10shin");
    Panel16shin->setObjectName("Panel16shin");
    PanelSetsumei->setObjectName("PanelSetsumei");
    Edit10Seisuu->setObjectName("Edit10Seisuu");
    Edit10Syousuu->setObjectName("Edit10Syousuu");
    Edit16Seisuu->setObjectName("Edit16Seisuu");
    Edit16Syousuu->setObjectName("Edit16Syousuu");
    EditBase->setObjectName("EditBase");
    Button10To16->setObjectName("Button10To16");
    Button16To10->setObjectName("Button16To10");
    ButtonClose->setObjectName("ButtonClose");

    // The captions are painted, so nothing else tells a screen reader what
    // each field holds and what each arrow does.
    Edit10Seisuu->setAccessibleName(QStringLiteral("１０進法 整数部"));
    Edit10Syousuu->setAccessibleName(QStringLiteral("１０進法 小数部"));
    Edit16Seisuu->setAccessibleName(QStringLiteral("ｎ進法 整数部"));
    Edit16Syousuu->setAccessibleName(QStringLiteral("ｎ進法 小数部"));
    EditBase->setAccessibleName(QStringLiteral("基数 ｎ"));
    Panel10shin->setAccessibleName(QStringLiteral("１０進法"));
    Panel16shin->setAccessibleName(QStringLiteral("ｎ進法"));
    Button10To16->setAccessibleName(QStringLiteral("１０進法 → ｎ進法 に変換"));
    Button16To10->setAccessibleName(QStringLiteral("ｎ進法 → １０進法 に変換"));

    QWidget::setTabOrder(Edit10Seisuu, Edit10Syousuu);
    QWidget::setTabOrder(Edit10Syousuu, Edit16Seisuu);
    QWidget::setTabOrder(Edit16Seisuu, Edit16Syousuu);
    QWidget::setTabOrder(Edit16Syousuu, Button10To16);
    QWidget::setTabOrder(Button10To16, Button16To10);
    QWidget::setTabOrder(Button16To10, ButtonClose);

    resize(kClientSize);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    move(desktop.left() + std::max(0, (desktop.width() - kOuterSize.width()) / 2),
         desktop.top() + std::max(0, (desktop.height() - kOuterSize.height()) / 2));

    // Entering the first field by keyboard selects its text.
    Edit10Seisuu->selectAll();
    Edit10Seisuu->setFocus(Qt::TabFocusReason);
}

}  // namespace zunabi::ui
