#pragma once
// Layout of the expansion and contraction window, in twips.

#include "windows/control_table.h"

#include <span>

inline constexpr int KakudaiLeft = 2955;
inline constexpr int KakudaiTop = 3210;
inline constexpr int KakudaiWidth = 5310;
inline constexpr int KakudaiHeight = 3045;
inline constexpr int KakudaiFieldCount = 20;

std::span<const ControlRow> KakudaiLayout();
