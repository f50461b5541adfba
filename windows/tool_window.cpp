#include "windows/tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>

namespace windows {

void CloseAsCancel(QCloseEvent* event, QAbstractButton* cancel)
{
    event->ignore();
    if (cancel->isEnabled())
        cancel->click();
}

}  // namespace windows
