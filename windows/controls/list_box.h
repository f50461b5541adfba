#pragma once
// A list box that shows when it has the keyboard focus even while it holds
// no entry, where the style marks only a current entry.

#include <QListWidget>

namespace windows {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace windows
