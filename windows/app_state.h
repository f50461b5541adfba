#pragma once
#include <QString>

namespace windows {

// Program-wide state beside the windows' controls.
struct AppState {
    QString currentPath;      // the current data file; set only by open and save
    bool modified = false;    // a calculation was made since the last save
    bool mixerReady = false;  // the static mixer window's values were entered
};

}  // namespace windows
