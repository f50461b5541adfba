#include "datafile/escape_controls.h"

namespace datafile {

QString EscapeControls(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (IsControlCharacter(c.unicode()))
            result += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper();
        else
            result += c;
    }
    return result;
}

}  // namespace datafile
