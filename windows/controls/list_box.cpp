#include "windows/controls/list_box.h"

#include "windows/controls/focus_mark.h"

#include <QPainter>

namespace windows {

void ListBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (count() == 0 && hasFocus()) {
        QPainter painter(viewport());
        DrawFocusMark(painter, viewport()->rect(), *this);
    }
}

// The mark covers the whole viewport, which the view would otherwise repaint
// only where an entry changes.
void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

}  // namespace windows
