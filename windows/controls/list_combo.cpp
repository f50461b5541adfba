#include "windows/controls/list_combo.h"

ListCombo::ListCombo(QWidget* parent) : QComboBox(parent) { setMaxVisibleItems(12); }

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
