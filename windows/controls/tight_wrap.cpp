#include "windows/controls/tight_wrap.h"

#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace windows {

namespace {

// The ideographic em box: Japanese glyphs stand 0.88 em above the baseline.
constexpr double EmBoxAscent = 0.88;

void PaintTightly(QLabel* label)
{
    const QRectF box = label->contentsRect();
    const double em = QFontInfo(label->font()).pixelSize();
    QTextLayout layout(QString(label->text()).replace(u'\n', QChar::LineSeparator), label->font());
    QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(box.width());
    layout.endLayout();

    const double top = box.top() + (box.height() - layout.lineCount() * em) / 2;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition(QPointF(0, top + i * em + EmBoxAscent * em - line.ascent()));
    }
    QPainter painter(label);
    painter.setPen(
        label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled, label->foregroundRole()));
    layout.draw(&painter, QPointF(box.left(), 0));
}

class TightWrap : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        PaintTightly(static_cast<QLabel*>(watched));
        return true;
    }
};

}  // namespace

void WrapTightly(QLabel* label) { label->installEventFilter(new TightWrap(label)); }

}  // namespace windows
