#pragma once
#include "windows/control_table.h"

#include <span>

// The effective-length window's controls, client size and position in twips.
std::span<const ControlRow> PartsLayout();
inline constexpr int PartsLeft = 2490, PartsTop = 2985, PartsWidth = 5175, PartsHeight = 3345;
inline constexpr int StraightLengthRow = 8;  // VScroll1(8) steps Text9
