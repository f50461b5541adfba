#include "datafile/escape_controls.h"

#include <algorithm>

namespace datafile {

void AppendHexEscape(QString& out, unsigned code)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    out += u'\\';
    out += u'x';
    out += QChar(Digits[(code >> 4) & 0xF]);
    out += QChar(Digits[code & 0xF]);
}

QString EscapeControls(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (IsControlCharacter(c.unicode()))
            AppendHexEscape(result, c.unicode());
        else
            result += c;
    }
    return result;
}

QString EscapeControls(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return IsControlCharacter(c.unicode()); }))
        return text;
    return EscapeControls(QStringView(text));
}

}  // namespace datafile
