#include "ui/default_buttons.h"

#include <algorithm>

namespace zunabi::ui {

void DefaultButtons::SetDefault(QPushButton* button)
{
    default_ = button;
    ShowFrame();
}

void DefaultButtons::FocusMovedTo(QWidget* control)
{
    const auto found = std::find(buttons_.begin(), buttons_.end(), control);
    focused_ = found == buttons_.end() ? nullptr : *found;
    ShowFrame();
}

void DefaultButtons::ShowFrame()
{
    // QPushButton's own default flag is what the style draws as the frame,
    // and makes Enter click a focused button.
    for (QPushButton* button : buttons_) button->setDefault(button == Acting());
}

}  // namespace zunabi::ui
