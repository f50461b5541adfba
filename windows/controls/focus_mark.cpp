#include "windows/controls/focus_mark.h"

#include <QPainter>
#include <QWidget>

namespace windows {

void DrawFocusMark(QPainter& painter, const QRect& box, const QWidget& control)
{
    const QColor colour = control.palette().color(QPalette::Active, QPalette::Highlight);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRect inner = box.adjusted(FocusMarkWidth, FocusMarkWidth, -FocusMarkWidth, -FocusMarkWidth);
    painter.drawRect(box.left(), box.top(), box.width(), FocusMarkWidth);
    painter.drawRect(box.left(), inner.bottom() + 1, box.width(), FocusMarkWidth);
    painter.drawRect(box.left(), inner.top(), FocusMarkWidth, inner.height());
    painter.drawRect(inner.right() + 1, inner.top(), FocusMarkWidth, inner.height());
    painter.restore();
}

}  // namespace windows
