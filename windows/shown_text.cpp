#include "windows/shown_text.h"

#include "datafile/escape_controls.h"

#include <QFontMetrics>
#include <QStringList>

namespace windows {

QString MessageBoxText(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        QStringList words = datafile::EscapeControls(line).split(u' ');
        for (QString& word : words)
            if (metrics.horizontalAdvance(word) > maxWidth)
                word = metrics.elidedText(word, Qt::ElideMiddle, maxWidth);
        line = words.join(u' ');
    }
    return lines.join(u'\n');
}

QString LiteralWindowTitle(const QString& text)
{
    return datafile::EscapeControls(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace windows
