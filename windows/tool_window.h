#pragma once
#include <Qt>

class QAbstractButton;
class QCloseEvent;

namespace windows {

// Secondary windows: a small title bar, no close, minimise or maximise box,
// no taskbar button. They are closed only by their own buttons.
inline constexpr Qt::WindowFlags ToolWindowFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Window managers may draw a close box all the same. Its close request acts
// as the window's cancel button: a click on that button, which hides the
// window, or nothing while the button is disabled. The request itself is
// refused, so that the window is only ever hidden by its own button.
void CloseAsCancel(QCloseEvent* event, QAbstractButton* cancel);

}  // namespace windows
