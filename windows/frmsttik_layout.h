#pragma once
#include "calc/mixer_entry.h"
#include "windows/control_table.h"
#include "windows/controls/text_box.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <array>

namespace windows {

// The static mixer window's title, client size and controls; it has no position of its own.
extern const WindowLayout FrmsttikLayout;

// The static mixer window's controls that its code reaches.
struct FrmsttikUi {
    std::array<QLabel*, 4> Label2;  // the catalogue's headings
    QListWidget* List1;             // the catalogue
    QPushButton* Command1;          // 入力
    QPushButton* Command2;          // ｷｬﾝｾﾙ
    std::array<QLabel*, calc::MixerEntryFieldCount> Label1;
    std::array<TextBox*, calc::MixerEntryFieldCount> Text1;
};

FrmsttikUi BindFrmsttikUi(const Controls& controls);

}  // namespace windows
