#pragma once
// A push button whose caption wraps onto further lines when the button is
// too narrow for it, as "リスト計算" on its narrow button does. Return and
// Enter press it when it has the focus, as Space does.

#include <QPushButton>

namespace windows {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace windows
