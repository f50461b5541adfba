#include "windows/controls/text_box.h"

namespace windows {

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

}  // namespace windows
