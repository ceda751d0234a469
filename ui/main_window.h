// The converter's one window: the decimal row above, the radix-n row below,
// the arrow buttons between them.
#pragma once

#include "ui/default_buttons.h"
#include "ui/message_boxes.h"
#include "ui/number_edit.h"
#include "ui/window_fields.h"

#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace zunabi::ui {

class Panel;
class ResultNotice;

class TFormMain : public QWidget {
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // The controls, as laid out in main_window_layout.cpp. "10" is the decimal
    // row and "16" the radix-n row whatever the radix; Seisuu is a whole part,
    // Syousuu a fraction.
    Panel* PanelMain;
    Panel* Panel10shin;
    NumberEdit* Edit10Seisuu;
    NumberEdit* Edit10Syousuu;
    Panel* Panel16shin;
    NumberEdit* Edit16Seisuu;
    NumberEdit* Edit16Syousuu;
    NumberEdit* EditBase;
    QPushButton* Button10To16;
    QPushButton* Button16To10;
    QPushButton* ButtonClose;
    Panel* PanelSetsumei;

    void Button10To16Click();
    void Button16To10Click();
    void ButtonCloseClick();
    void Edit10SeisuuEnter();
    void Edit16SeisuuEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // From the window's description: the controls other than panels, the
    // push buttons, and the edit fields in the order of Field.
    std::vector<QWidget*> KeyboardControls() const;
    std::vector<QPushButton*> Buttons() const;
    std::array<QLineEdit*, kFieldCount> FieldEdits() const;
    // The lower row's names carry the radix its field says.
    void NameRadixRow();
    // Lets a screen reader hear the row a conversion wrote.
    void SayResult(const Row& row);
    void BindEvents();
    void FocusChanged(QWidget* now);

    std::unique_ptr<DefaultButtons> defaults_;
    std::unique_ptr<WindowFields> fields_;
    NoticeBoxes notices_{this};
    ResultNotice* resultNotice_ = nullptr;
    QWidget* activeControl_ = nullptr;
    QMetaObject::Connection focusConnection_;
};

}  // namespace zunabi::ui
