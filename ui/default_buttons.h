// Which push button acts on Enter, and which shows the default frame.
//
// One button at a time is the default one; while a button of the window has the
// focus, that button alone acts as the default and shows the frame, and when
// the focus is back in a field the default one shows it again.
#pragma once

#include <QPushButton>

#include <vector>

namespace zunabi::ui {

class DefaultButtons {
public:
    explicit DefaultButtons(std::vector<QPushButton*> buttons) : buttons_(std::move(buttons)) {}

    // The button that acts on Enter from now on, in place of the one before.
    void SetDefault(QPushButton* button);

    // The focus is now on this control of the window.
    void FocusMovedTo(QWidget* control);

    // What Enter in a field clicks.
    QPushButton* Acting() const { return focused_ ? focused_ : default_; }

private:
    void ShowFrame();

    std::vector<QPushButton*> buttons_;
    QPushButton* default_ = nullptr;
    QPushButton* focused_ = nullptr;
};

}  // namespace zunabi::ui
