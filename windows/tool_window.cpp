#include "windows/tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>

void CloseAsCancel(QCloseEvent* event, QAbstractButton* cancel)
{
    event->ignore();
    if (cancel->isEnabled())
        cancel->click();
}
