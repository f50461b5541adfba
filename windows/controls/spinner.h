#pragma once
// A small vertical scroll bar used as a spinner: a 16-bit value with its
// minimum at the top, a small and a large step, keyboard focus (arrows,
// PageUp/PageDown, Home, End), and a value set from code that lies outside
// the range is refused instead of clamped. The style draws no focus on a
// scroll bar, so a focused spinner carries a mark of its own.

#include <QScrollBar>

namespace windows {

class Spinner : public QScrollBar {
    Q_OBJECT
public:
    Spinner(int minimum, int smallStep, int largeStep, int initial, QWidget* parent = nullptr);

    // Sets the value; false (and nothing changes) when it is outside the range.
    // valueChanged, and so the change handler, fires only when the value differs.
    [[nodiscard]] bool trySetValue(int value);
    // The nearest value inside the range.
    int clampToRange(int value) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace windows
