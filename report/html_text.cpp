#include "report/html_text.h"

namespace report {

QString HtmlText(const QString& text)
{
    QString html;
    html.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'<': html += QStringLiteral("&lt;"); break;
        case u'>': html += QStringLiteral("&gt;"); break;
        case u'&': html += QStringLiteral("&amp;"); break;
        case u'"': html += QStringLiteral("&quot;"); break;
        case u'\'': html += QStringLiteral("&#39;"); break;
        default:
            if (c.unicode() < 0x20)
                html += QChar(0x2400 + c.unicode());
            else if (c.unicode() == 0x7F)
                html += QChar(0x2421);
            else
                html += c;
        }
    }
    return html;
}

}  // namespace report
