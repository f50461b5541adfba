#include "windows/controls/list_combo.h"

#include <QAbstractItemView>
#include <QEvent>

namespace windows {

ListCombo::ListCombo(QWidget* parent)
    : QComboBox(parent)
{
    setMaxVisibleItems(12);
}

void ListCombo::setItems(const QStringList& items)
{
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

bool ListCombo::trySetText(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void ListCombo::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    // A list-only box pops its list up in the style of a menu, and the menu's
    // colours would show black on white under a yellow-on-black box. The
    // list's own colours win over those of the window it pops up in.
    if (event->type() == QEvent::PaletteChange)
        view()->setPalette(palette());
}

}  // namespace windows
