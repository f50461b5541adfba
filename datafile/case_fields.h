#pragma once
// The named fields that a data file reads and writes, and the seam through
// which the data file reaches them. The windows implement the seam over their
// controls; every assignment through it runs the controls' own change
// handlers, exactly as a user's change would.

#include <QString>
#include <QStringList>

namespace datafile {

enum class Field {
    // Form1
    Form1Label2_0,
    Form1Label2_1,
    Form1Label2_2,
    Form1Label2_3,
    Form1Label2_4,
    Form1Label2_5,
    Form1Label2_6,
    Form1Label2_7,
    Form1Label2_8,
    Combo1,
    TextD,
    Text2,
    Combo2,
    Textden,
    Textvis,
    TextV,
    TextH,
    honsu,
    Check1_0,
    Check1_1,  // values as NumberText: "0", "1", "2"
    Text3,     // the report, with its CR LF line breaks
    // parts
    PartsLabel1_0,
    PartsLabel1_1,
    PartsLabel1_2,
    PartsLabel1_3,
    PartsLabel1_4,
    PartsLabel1_5,
    PartsLabel1_6,
    PartsLabel1_7,
    PartsLabel1_8,
    PartsLabel2_0,
    PartsLabel2_1,
    PartsLabel2_2,
    PartsLabel2_3,
    PartsLabel2_4,
    PartsLabel2_5,
    PartsLabel2_6,
    PartsLabel2_7,
    Text9,
    Label11,
    Label12,
    // kakudai Text1_0 … Text1_19, in the order of calc::DiameterTexts
    KakudaiText1_0,
    KakudaiText1_1,
    KakudaiText1_2,
    KakudaiText1_3,
    KakudaiText1_4,
    KakudaiText1_5,
    KakudaiText1_6,
    KakudaiText1_7,
    KakudaiText1_8,
    KakudaiText1_9,
    KakudaiText1_10,
    KakudaiText1_11,
    KakudaiText1_12,
    KakudaiText1_13,
    KakudaiText1_14,
    KakudaiText1_15,
    KakudaiText1_16,
    KakudaiText1_17,
    KakudaiText1_18,
    KakudaiText1_19,
    // frmsttik
    FrmsttikLabel1_0,
    FrmsttikLabel1_1,
    FrmsttikLabel1_2,
    FrmsttikLabel1_3,
    FrmsttikLabel1_4,
    FrmsttikText1_0,
    FrmsttikText1_1,
    FrmsttikText1_2,
    FrmsttikText1_3,
    FrmsttikText1_4,
};

// Field arithmetic for the arrays: ArrayField(Field::KakudaiText1_0, 15).
constexpr Field ArrayField(Field first, int index) { return static_cast<Field>(static_cast<int>(first) + index); }

// The spinners in the order of their controls: Form1's VScroll1_0 … VScroll1_4, then parts' VScroll1_0 … VScroll1_8.
enum class SpinnerId {
    Density,
    Viscosity,
    Flow,  // counts tenths: FlowSpinnerStepsPerUnit
    Height,
    Tubes,
    Fitting0,  // the fitting counts: FittingSpinner(row)
    Fitting1,
    Fitting2,
    Fitting3,
    Fitting4,
    Fitting5,
    Fitting6,
    Fitting7,
    StraightLength,
};

// The flow spinner moves in steps of 0.1 m³/h.
inline constexpr int FlowSpinnerStepsPerUnit = 10;

// The spinner's steps per unit of the field it writes.
constexpr int SpinnerStepsPerUnit(SpinnerId spinner)
{
    return spinner == SpinnerId::Flow ? FlowSpinnerStepsPerUnit : 1;
}

// The spinner of the effective-length window's fitting row (0 … 7).
constexpr SpinnerId FittingSpinner(int row)
{
    return static_cast<SpinnerId>(static_cast<int>(SpinnerId::Fitting0) + row);
}

enum class ButtonId {
    PartsEnter,     // parts Command2, 入力
    PartsCancel,    // parts Command3, キャンセル
    KakudaiCancel,  // kakudai Command2, キャンセル
};

class CaseFields {
public:
    virtual ~CaseFields() = default;

    // The text, caption or check value of a field as it stands now.
    virtual QString text(Field field) const = 0;
    // The entries of the results list, first to last.
    virtual QStringList listEntries() const = 0;

    // Sets a text or caption. False only for Combo1 given a text that is not one of its items.
    virtual bool setText(Field field, const QString& text) = 0;
    // Sets a check box (Check1_0, Check1_1); false for a value other than 0, 1, 2.
    virtual bool setCheck(Field field, int value) = 0;
    // Sets a spinner; false (nothing changes) outside its range.
    virtual bool setSpinner(SpinnerId spinner, int value) = 0;
    // The range of a spinner: minimum and maximum.
    virtual int spinnerMinimum(SpinnerId spinner) const = 0;
    virtual int spinnerMaximum(SpinnerId spinner) const = 0;
    virtual void setEnabled(ButtonId button, bool enabled) = 0;
};

}  // namespace datafile
