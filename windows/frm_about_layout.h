#pragma once
#include "windows/control_table.h"

#include <QLabel>
#include <QPushButton>

namespace windows {

// The About box's title, position, client size and controls.
extern const WindowLayout FrmAboutLayout;

// The About box's controls that its code reaches.
struct FrmAboutUi {
    QLabel* lblDescription;
    QPushButton* cmdOK;
};

FrmAboutUi BindFrmAboutUi(const Controls& controls);

}  // namespace windows
