#pragma once
// A check box with the values 0 (unchecked), 1 (checked) and 2 (grayed).
// The user toggles between 0 and 1; 2 can only be set from code (a data file).

#include <QCheckBox>

namespace windows {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    int value() const;
    // False for a value other than 0, 1 or 2. valueChanged fires only on a change.
    [[nodiscard]] bool trySetValue(int value);

signals:
    void valueChanged(int value);

protected:
    void nextCheckState() override;
};

}  // namespace windows
