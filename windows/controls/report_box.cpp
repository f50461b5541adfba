#include "windows/controls/report_box.h"

QString ReportBox::text() const { return toPlainText().replace(u'\n', QStringLiteral("\r\n")); }

void ReportBox::setText(const QString& text) { setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); }
