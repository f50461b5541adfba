#pragma once
// The Qt application object of quelmar-calc: QtCore alone, unless a picture
// is drawn, which needs fonts and so a GUI application. That one uses the
// offscreen platform, since the tool never opens a window, and is given no
// argument of the user's, so that Qt interprets none of them.

#include <QCoreApplication>

#include <memory>

namespace batch {

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, bool painting);

}  // namespace batch
