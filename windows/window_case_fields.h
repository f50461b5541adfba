#pragma once
// The data file's named fields over the real windows. Reaching a field of a
// secondary window creates that window, hidden, with its initial values.

#include "datafile/case_fields.h"

#include <optional>

class Form1;
class QWidget;

class WindowCaseFields : public CaseFields {
public:
    explicit WindowCaseFields(Form1& form1) : form1_(form1) {}

    QString text(Field field) const override;
    // The text of a field whose window exists; none, and no window made, otherwise.
    std::optional<QString> existingText(Field field) const;
    QStringList listEntries() const override;
    bool setText(Field field, const QString& text) override;
    bool setCheck(Field field, int value) override;
    bool setSpinner(SpinnerId spinner, int value) override;
    int spinnerMinimum(SpinnerId spinner) const override;
    int spinnerMaximum(SpinnerId spinner) const override;
    void setEnabled(ButtonId button, bool enabled) override;

private:
    QWidget* widget(Field field) const;
    class Spinner* spinner(SpinnerId id) const;

    Form1& form1_;
};
