#pragma once
// A list-only combo box: its text is empty (no selection) or one of its items.
// Its pop-up list shows the box's own colours.

#include <QComboBox>

namespace windows {

class ListCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ListCombo(QWidget* parent = nullptr);
    // Replaces the items and leaves nothing selected.
    void setItems(const QStringList& items);

    // False, and nothing changes, for a text that is not an item.
    [[nodiscard]] bool trySetText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace windows
