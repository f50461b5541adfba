#pragma once
#include "datafile/case_fields.h"
#include "windows/control_table.h"
#include "windows/controls/check_box.h"
#include "windows/controls/list_combo.h"
#include "windows/controls/report_box.h"
#include "windows/controls/spinner.h"
#include "windows/controls/text_box.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <array>

namespace windows {

// The spinners VScroll1_0 … VScroll1_4 are the data file's spinners Density … Tubes.
inline constexpr int Form1SpinnerCount = static_cast<int>(datafile::SpinnerId::Tubes) + 1;
inline constexpr std::size_t TubesSpinner = static_cast<std::size_t>(datafile::SpinnerId::Tubes);

// The main window's title, screen position, client size and controls.
extern const WindowLayout Form1Layout;

// The main window's controls that its code reaches.
struct Form1Ui {
    std::array<QLabel*, 9> Label2;  // the captions of the main inputs
    TextBox* TextD;
    QPushButton* InpB;
    ListCombo* Combo1;
    TextBox* Text2;
    QPushButton* kantyouTool;
    QComboBox* Combo2;
    TextBox* Textden;
    TextBox* Textvis;
    TextBox* TextV;
    TextBox* TextH;
    std::array<Spinner*, Form1SpinnerCount> VScroll1;
    std::array<CheckBox*, 2> Check1;  // multi-tube, static mixer
    QLabel* honsu;
    QWidget* Frame1;
    QPushButton* kakudaiCB;
    QPushButton* Bsttik;
    ReportBox* Text3;
    QListWidget* List1;
    QPushButton* Command1;
    QPushButton* clsCB;
    QPushButton* alclsCB;
    QPushButton* Calcb;
    QPushButton* fileclose;
};

Form1Ui BindForm1Ui(const Controls& controls);

}  // namespace windows
