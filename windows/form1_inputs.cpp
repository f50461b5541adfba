// The main window's input fields: the diameter and its nominal-size
// conversion, the effective length, and the five spinners.

#include "windows/form1.h"

#include "windows/frm_about.h"
#include "windows/window_case_fields.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"

#include "datafile/cascades.h"

#include "calc/bore_table.h"
#include "calc/effective_length.h"
#include "calc/numeric_text.h"
#include "windows/controls/list_combo.h"
#include "windows/controls/spinner.h"
#include "windows/controls/text_box.h"
#include "windows/parts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The field each main-window spinner writes.
const char* const spinnerFields[] = {"Textden", "Textvis", "TextV", "TextH", "honsu"};
constexpr int flowSpinner = 2;
constexpr int tubesSpinner = 4;

}  // namespace

void Form1::connectInputs()
{
    connect(controls_.get<TextBox>(QStringLiteral("TextD")), &QLineEdit::textChanged, this,
            &Form1::updateEffectiveLength);
    connect(controls_.get<QPushButton>(QStringLiteral("InpB")), &QPushButton::clicked, this,
            &Form1::convertNominalSize);
    for (int i = 0; i < static_cast<int>(std::size(spinnerFields)); ++i)
        connect(controls_.get<Spinner>(ArrayName("VScroll1", i)), &QScrollBar::valueChanged, this,
                [this, i] { spinnerChanged(i); });
    connect(controls_.get<QPushButton>(QStringLiteral("Calcb")), &QPushButton::clicked, this, &Form1::calculate);
}

void Form1::updateEffectiveLength()
{
    // The same cascade as quelmar-calc's in-memory case runs.
    WindowCaseFields fields(*this);
    datafile::UpdateEffectiveLength(fields);
}

void Form1::convertNominalSize()
{
    const int index = controls_.get<ListCombo>(QStringLiteral("Combo1"))->currentIndex();
    if (index < 0)
        return;
    controls_.get<TextBox>(QStringLiteral("TextD"))->setText(calc::BoreDiameter(index));
    // The text may not have changed, and then its change handler did not run.
    updateEffectiveLength();
}

void Form1::spinnerChanged(int index)
{
    const int value = controls_.get<Spinner>(ArrayName("VScroll1", index))->value();
    QString text;
    if (index == flowSpinner)
        text = calc::NumberText(static_cast<float>(value / 10.0));
    else
        text = calc::NumberText(static_cast<std::int16_t>(value));
    const QString field = QLatin1String(spinnerFields[index]);
    if (index == tubesSpinner)
        controls_.get<QLabel>(field)->setText(text);
    else
        controls_.get<TextBox>(field)->setText(text);
}
