#pragma once
// Single-line text box that also reports a mouse click, apart from its change.

#include <QLineEdit>

namespace windows {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace windows
