#include "windows/controls/report_box.h"

#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>

namespace windows {

ReportBox::ReportBox(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    document()->setDocumentMargin(1);
    // New lines typed by the user take the format of the line they split.
    connect(document(), &QTextDocument::blockCountChanged, this, &ReportBox::tightenLines);
}

QString ReportBox::text() const { return toPlainText().replace(u'\n', QStringLiteral("\r\n")); }

void ReportBox::setText(const QString& text)
{
    setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    tightenLines();
}

void ReportBox::tightenLines()
{
    const int lineHeight = QFontInfo(font()).pixelSize() + 2;
    QTextBlockFormat format;
    format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

}  // namespace windows
