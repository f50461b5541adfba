#pragma once
// Single-line text box that also reports a mouse click, apart from its change.

#include <QLineEdit>

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
