#pragma once
#include "windows/control_table.h"

#include <span>

// The main window's controls, client size and screen position in twips.
std::span<const ControlRow> Form1Layout();
inline constexpr int Form1Left = 3225, Form1Top = 3060, Form1Width = 5730, Form1Height = 5370;
