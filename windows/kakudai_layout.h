#pragma once
#include "calc/area_change.h"
#include "windows/control_table.h"
#include "windows/controls/list_combo.h"
#include "windows/controls/text_box.h"

#include <QPushButton>

#include <array>

namespace windows {

// The expansion and contraction window's title, position, client size and controls.
extern const WindowLayout KakudaiLayout;

// The expansion and contraction window's controls that its code reaches.
struct KakudaiUi {
    std::array<TextBox*, calc::DiameterFieldCount> Text1;  // in the order of calc::DiameterTexts
    ListCombo* Combo1;                                     // the nominal sizes and the infinity marker
    QPushButton* Command1;                                 // OK
    QPushButton* Command2;                                 // キャンセル
};

KakudaiUi BindKakudaiUi(const Controls& controls);

}  // namespace windows
