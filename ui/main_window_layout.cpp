// The window's description: every control with its parent, place, size,
// caption, colour, name and place in the tab chain, in the order of creation.
#include "ui/app_title.h"
#include "ui/main_window.h"
#include "ui/panel.h"
#include "ui/qt_text.h"
#include "ui/window_texts.h"
#include "ui/zunabi_icon.xpm"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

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

// The window's twelve controls, one row each, in the order of creation.
struct ControlRow {
    std::variant<Panel* TFormMain::*, NumberEdit* TFormMain::*, QPushButton* TFormMain::*> member;
    const char* objectName;
    Panel* TFormMain::* parent = nullptr;  // none: the window's scrolled client area
    QRect rectangle;
    std::optional<QString> caption{};       // a panel's or a button's
    std::optional<Field> field{};           // an edit field's, with its start-up text
    std::optional<QString> accessibleName{};  // beyond what the caption says
    std::optional<int> tabPosition{};       // none: reached with the mouse only
    int pixelSize = 16;
    bool bold = false;
    QColor colour{};                        // a panel's
    Bevel bevel = Bevel::None;
};

QString RowCaption(WindowText label)
{
    return Text(WindowText::RowCaption).arg(Text(label));
}

QString PartName(WindowText part, WindowText row)
{
    return Text(part).arg(Text(row));
}

const std::vector<ControlRow>& Controls()
{
    using F = TFormMain;
    using T = WindowText;
    static const std::vector<ControlRow> rows{
        {.member = &F::PanelMain, .objectName = "PanelMain", .rectangle = {17, 12, 580, 231},
         .colour = kMainColour, .bevel = Bevel::Raised},
        {.member = &F::Panel10shin, .objectName = "Panel10shin", .parent = &F::PanelMain,
         .rectangle = {1, 1, 578, 67}, .caption = RowCaption(T::DecimalRowLabel),
         .accessibleName = Text(T::DecimalRowLabel), .colour = kRowColour},
        {.member = &F::Edit10Seisuu, .objectName = "Edit10Seisuu", .parent = &F::Panel10shin,
         .rectangle = {100, 20, 192, 24}, .field = Field::Edit10Seisuu,
         .accessibleName = PartName(T::WholePartName, T::DecimalRowLabel), .tabPosition = 0},
        {.member = &F::Edit10Syousuu, .objectName = "Edit10Syousuu", .parent = &F::Panel10shin,
         .rectangle = {306, 20, 240, 24}, .field = Field::Edit10Syousuu,
         .accessibleName = PartName(T::FractionPartName, T::DecimalRowLabel), .tabPosition = 1},
        {.member = &F::Panel16shin, .objectName = "Panel16shin", .parent = &F::PanelMain,
         .rectangle = {1, 163, 578, 67}, .caption = RowCaption(T::RadixRowLabel),
         .accessibleName = Text(T::RadixRowName), .colour = kRowColour},
        {.member = &F::Edit16Seisuu, .objectName = "Edit16Seisuu", .parent = &F::Panel16shin,
         .rectangle = {100, 20, 192, 24}, .field = Field::Edit16Seisuu,
         .accessibleName = PartName(T::WholePartName, T::RadixRowName), .tabPosition = 2},
        {.member = &F::Edit16Syousuu, .objectName = "Edit16Syousuu", .parent = &F::Panel16shin,
         .rectangle = {306, 20, 240, 24}, .field = Field::Edit16Syousuu,
         .accessibleName = PartName(T::FractionPartName, T::RadixRowName), .tabPosition = 3},
        {.member = &F::EditBase, .objectName = "EditBase", .parent = &F::Panel16shin, .rectangle = {19, 19, 34, 27},
         .field = Field::EditBase, .accessibleName = Text(T::RadixFieldName), .pixelSize = 19},
        {.member = &F::Button10To16, .objectName = "Button10To16", .parent = &F::PanelMain,
         .rectangle = {67, 96, 70, 50}, .caption = Text(T::DownArrow), .accessibleName = Text(T::DownArrowName),
         .tabPosition = 4, .bold = true},
        {.member = &F::Button16To10, .objectName = "Button16To10", .parent = &F::PanelMain,
         .rectangle = {202, 96, 70, 48}, .caption = Text(T::UpArrow), .accessibleName = Text(T::UpArrowName),
         .tabPosition = 5, .bold = true},
        {.member = &F::ButtonClose, .objectName = "ButtonClose", .parent = &F::PanelMain,
         .rectangle = {440, 99, 75, 25}, .caption = Text(T::CloseButton), .tabPosition = 6, .pixelSize = 12},
        {.member = &F::PanelSetsumei, .objectName = "PanelSetsumei", .rectangle = {26, 279, 571, 53},
         .caption = Text(T::Explanation), .colour = kExplanationColour, .bevel = Bevel::Raised},
    };
    return rows;
}

QWidget* MakeControl(const ControlRow& row, QWidget* parent)
{
    if (std::holds_alternative<Panel* TFormMain::*>(row.member))
        return new Panel(row.caption.value_or(QString()), row.colour, row.bevel, parent);
    if (std::holds_alternative<QPushButton* TFormMain::*>(row.member)) {
        auto* button = new QPushButton(*row.caption, parent);
        button->setAutoDefault(false);  // the window chooses its default button itself
        return button;
    }
    auto* edit = new NumberEdit(ToQString(StartUpText(*row.field)), parent);
    if (!row.tabPosition) edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

}  // namespace

void TFormMain::CreateControls()
{
    setObjectName("FormMain");
    setWindowTitle(Text(WindowText::Title));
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

    std::vector<std::pair<int, QWidget*>> tabChain;
    for (const ControlRow& row : Controls()) {
        QWidget* control = MakeControl(row, row.parent ? this->*row.parent : client);
        std::visit([&](auto member) { this->*member = static_cast<std::remove_reference_t<decltype(this->*member)>>(control); },
                   row.member);
        control->setObjectName(row.objectName);
        control->setGeometry(row.rectangle);
        QFont font = this->font();
        font.setPixelSize(row.pixelSize);
        font.setBold(row.bold);
        if (font != this->font()) control->setFont(font);
        // The captions are painted, so nothing else tells a screen reader
        // what each field holds and what each arrow does.
        if (row.accessibleName) control->setAccessibleName(*row.accessibleName);
        if (row.tabPosition) tabChain.emplace_back(*row.tabPosition, control);
    }
    std::sort(tabChain.begin(), tabChain.end());
    for (std::size_t k = 1; k < tabChain.size(); ++k) QWidget::setTabOrder(tabChain[k - 1].second, tabChain[k].second);

    resize(kClientSize);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    move(desktop.left() + std::max(0, (desktop.width() - kOuterSize.width()) / 2),
         desktop.top() + std::max(0, (desktop.height() - kOuterSize.height()) / 2));

    // Entering the first field by keyboard selects its text.
    Edit10Seisuu->SelectAllFromStart();
    Edit10Seisuu->setFocus(Qt::TabFocusReason);
}

std::vector<QWidget*> TFormMain::KeyboardControls() const
{
    std::vector<QWidget*> controls;
    for (const ControlRow& row : Controls())
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), Panel* TFormMain::*>) controls.push_back(this->*member);
            },
            row.member);
    return controls;
}

std::vector<QPushButton*> TFormMain::Buttons() const
{
    std::vector<QPushButton*> buttons;
    for (const ControlRow& row : Controls())
        if (const auto* member = std::get_if<QPushButton* TFormMain::*>(&row.member)) buttons.push_back(this->**member);
    return buttons;
}

std::array<QLineEdit*, kFieldCount> TFormMain::FieldEdits() const
{
    std::array<QLineEdit*, kFieldCount> edits{};
    for (const ControlRow& row : Controls())
        if (row.field) edits[FieldIndex(*row.field)] = this->*std::get<NumberEdit* TFormMain::*>(row.member);
    return edits;
}

}  // namespace zunabi::ui
