#include "datafile/visible_controls.h"

#include <algorithm>

namespace datafile {

bool IsControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

void AppendHexEscape(QString& out, unsigned code)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    out += u'\\';
    out += u'x';
    out += QChar(Digits[(code >> 4) & 0xF]);
    out += QChar(Digits[code & 0xF]);
}

QString VisibleControls(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (IsControl(c))
            AppendHexEscape(out, c.unicode());
        else
            out += c;
    }
    return out;
}

QString VisibleControls(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), IsControl))
        return text;
    return VisibleControls(QStringView(text));
}

}  // namespace datafile
