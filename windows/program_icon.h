#pragma once
#include <QIcon>

namespace windows {

// The program's 48 × 48 picture of a pipe, shared by every window.
QIcon ProgramIcon();

}  // namespace windows
