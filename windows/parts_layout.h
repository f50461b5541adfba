#pragma once
#include "calc/effective_length.h"
#include "windows/control_table.h"
#include "windows/controls/spinner.h"
#include "windows/controls/text_box.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace windows {

// The spinner VScroll1_8 steps the straight length Text9; VScroll1_0 … VScroll1_7 the fitting counts.
inline constexpr int StraightLengthRow = calc::FittingCount;

// The effective-length window's title, position, client size and controls.
extern const WindowLayout PartsLayout;

// The effective-length window's controls that its code reaches.
struct PartsUi {
    std::array<QLabel*, calc::FittingCount + 1> Label1;  // the fittings' names, then the straight length's
    std::array<QLabel*, calc::FittingCount> Label2;      // the counts
    std::array<Spinner*, calc::FittingCount + 1> VScroll1;
    TextBox* Text9;  // the straight length
    QLabel* Label11;
    QLabel* Label12;        // the effective length
    QPushButton* Command2;  // 入力
    QPushButton* Command3;  // キャンセル
};

PartsUi BindPartsUi(const Controls& controls);

}  // namespace windows
