#include "datafile/apply_case.h"

#include "calc/area_change.h"

#include "calc/numeric_text.h"

#include <algorithm>

namespace datafile {
namespace {

// A value that ReadCase has checked to round to a whole number in range.
int Checked(const QString& text)
{
    const std::optional<std::int16_t> value = calc::RoundToInteger(text);
    Q_ASSERT(value.has_value());
    return value.value_or(0);
}

// Moves a spinner to the number that number text gives (times scale),
// clamped to the spinner's range, so that its handler writes its field as
// the spinner would; a text that is not a number leaves the spinner alone.
// Then the field gets the exact text back: a rounded or clamped number is
// not what was saved.
void SetSpinnerThenText(CaseFields& fields, SpinnerId spinner, const QString& numberText, double scale, Field field,
                        const QString& exactText)
{
    if (const std::optional<double> number = calc::ParseNumber(numberText)) {
        const double clamped = std::clamp(scale * *number, double(fields.spinnerMinimum(spinner)),
                                          double(fields.spinnerMaximum(spinner)));
        if (const std::optional<std::int16_t> value = calc::RoundToInteger(clamped))
            fields.setSpinner(spinner, *value);
    }
    fields.setText(field, exactText);
}

}  // namespace

void ApplyCase(const CaseFile& file, CaseFields& fields)
{
    // 1. The nominal size list, unless the file leaves it empty.
    if (!file.value(Field::Combo1).isEmpty())
        fields.setText(Field::Combo1, file.value(Field::Combo1));
    // 2. The inner diameter; its handler recomputes the effective length.
    fields.setText(Field::TextD, file.value(Field::TextD));
    // 3. The roughness.
    fields.setText(Field::Combo2, file.value(Field::Combo2));
    // 4.–7. Density, viscosity, flow (in tenths) and height.
    SetSpinnerThenText(fields, SpinnerId::Density, file.value(Field::Textden), 1, Field::Textden, file.value(Field::Textden));
    SetSpinnerThenText(fields, SpinnerId::Viscosity, file.value(Field::Textvis), 1, Field::Textvis, file.value(Field::Textvis));
    SetSpinnerThenText(fields, SpinnerId::Flow, file.value(Field::TextV), 10, Field::TextV, file.value(Field::TextV));
    SetSpinnerThenText(fields, SpinnerId::Height, file.value(Field::TextH), 1, Field::TextH, file.value(Field::TextH));
    // 8. The number of tubes, through its spinner only.
    fields.setSpinner(SpinnerId::Tubes, Checked(file.value(Field::honsu)));
    // 9.–10. The two options; their click handlers show and hide controls.
    fields.setCheck(Field::Check1_0, Checked(file.value(Field::Check1_0)));
    fields.setCheck(Field::Check1_1, Checked(file.value(Field::Check1_1)));
    // 11. The fitting counts, through their spinners.
    for (int i = 0; i < 8; ++i) {
        const auto spinner = static_cast<SpinnerId>(static_cast<int>(SpinnerId::Fitting0) + i);
        fields.setSpinner(spinner, Checked(file.value(ArrayField(Field::PartsLabel2_0, i))));
    }
    // 12. The straight length; its handler may put "0" into an empty field.
    fields.setText(Field::Text9, file.value(Field::Text9));
    // 13. The straight length's spinner from what the field holds now, then
    //     the file's exact text once more.
    SetSpinnerThenText(fields, SpinnerId::StraightLength, fields.text(Field::Text9), 1, Field::Text9, file.value(Field::Text9));
    // 14. The effective-length display, after every recomputation.
    fields.setText(Field::Label12, file.value(Field::Label12));
    // 15. The expansion and contraction rows, row by row.
    const auto setRow = [&](calc::DiameterPair pair) {
        for (const int index : {pair.before, pair.after}) {
            const Field field = ArrayField(Field::KakudaiText1_0, index);
            fields.setText(field, file.value(field));
        }
    };
    for (int i = 0; i < calc::AreaChangeRows; ++i) {
        setRow(calc::ExpansionFields(i));
        setRow(calc::ContractionFields(i));
    }
    // 16. The static mixer values.
    for (int i = 0; i < 5; ++i)
        fields.setText(ArrayField(Field::FrmsttikText1_0, i), file.value(ArrayField(Field::FrmsttikText1_0, i)));
    // 17. The effective length, after everything that recomputes it.
    fields.setText(Field::Text2, file.value(Field::Text2));
    // 18. The windows' buttons as after a fresh start of their editing.
    fields.setEnabled(ButtonId::PartsCancel, false);
    fields.setEnabled(ButtonId::PartsEnter, true);
    fields.setEnabled(ButtonId::KakudaiCancel, false);
}

}  // namespace datafile
