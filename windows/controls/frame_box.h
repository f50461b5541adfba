#pragma once
// A frame whose caption sits on its border, as the layouts expect: the
// controls laid out just under the caption would otherwise be crossed by a
// border that the style draws below it.

#include <QGroupBox>

namespace windows {

class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace windows
