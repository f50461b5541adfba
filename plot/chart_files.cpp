#include "plot/chart_files.h"

#include "plot/paint_chart.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

namespace plot {

QImage ChartImage(const Chart& chart, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, chart, size);
    painter.end();
    return image;
}

QByteArray ChartSvg(const Chart& chart, QSize size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.title);
    QPainter painter(&generator);
    PaintChart(painter, chart, size);
    painter.end();
    QByteArray svg = buffer.data();
    // The generator gives the size in millimetres; a picture is sized in pixels.
    static const QRegularExpression sizeInMm(QStringLiteral(R"(<svg([^>]*?) width="[^"]*" height="[^"]*")"));
    const QString text = QString::fromUtf8(svg).replace(
        sizeInMm, QStringLiteral(R"(<svg\1 width="%1" height="%2")").arg(size.width()).arg(size.height()));
    return text.toUtf8();
}

bool SaveChart(const Chart& chart, const QString& path, QSize size, QString& problem)
{
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    // A save replaces the file by renaming, which must never replace a device or a pipe.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        problem = QStringLiteral("%1 はファイルではないので、図を書けません。").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        if (svg)
            written = file.write(ChartSvg(chart, size)) >= 0;
        else
            written = ChartImage(chart, size).save(&file, "PNG");
        written = written && file.commit();
    }
    if (!written)
        problem = QStringLiteral("図 %1 を書けませんでした。").arg(QDir::toNativeSeparators(path));
    return written;
}

}  // namespace plot
