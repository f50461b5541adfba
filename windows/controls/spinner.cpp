#include "windows/controls/spinner.h"

#include "windows/controls/focus_mark.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace windows {

Spinner::Spinner(int minimum, int smallStep, int largeStep, int initial, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(minimum, std::numeric_limits<qint16>::max());
    setSingleStep(smallStep);
    setPageStep(largeStep);
    setValue(initial);
    setFocusPolicy(Qt::StrongFocus);
}

bool Spinner::trySetValue(int value)
{
    if (value < minimum() || value > maximum())
        return false;
    setValue(value);
    return true;
}

int Spinner::clampToRange(int value) const { return std::clamp(value, minimum(), maximum()); }

void Spinner::keyPressEvent(QKeyEvent* event)
{
    // The minimum is at the top, so "up" keys lower the value.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: triggerAction(SliderSingleStepSub); break;
    case Qt::Key_Down:
    case Qt::Key_Right: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
    case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
    case Qt::Key_Home: triggerAction(SliderToMinimum); break;
    case Qt::Key_End: triggerAction(SliderToMaximum); break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
}

void Spinner::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusMark(painter, rect(), *this);
    }
}

}  // namespace windows
