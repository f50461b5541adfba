#pragma once
#include <Qt>

// Secondary windows: a small title bar, no close, minimise or maximise box,
// no taskbar button. They are closed only by their own buttons.
inline constexpr Qt::WindowFlags ToolWindowFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
