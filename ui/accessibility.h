// What a screen reader is told of the window beyond what Qt says by itself:
// the main window is a frame, a notice is an alert, a field answers for its
// text itself, a conversion's result is a notification.
#pragma once

namespace zunabi::ui {

// Once, before the window is created.
void InstallAccessibility();

}  // namespace zunabi::ui
