#pragma once
// Layout of the static mixer window, in twips.

#include "windows/control_table.h"

#include <span>

inline constexpr int FrmsttikWidth = 4980;
inline constexpr int FrmsttikHeight = 3180;

std::span<const ControlRow> FrmsttikLayout();
