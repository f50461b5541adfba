#pragma once
// A push button whose caption wraps onto further lines when the button is
// too narrow for it, as "リスト計算" on its narrow button does.

#include <QPushButton>

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
