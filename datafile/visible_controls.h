#pragma once
// Control characters made visible, so that a text from a data file or a file
// name cannot drive the terminal or a viewer it is shown in: an ESC sequence
// would retitle or clear a terminal, a CR would hide the text before it.
//
// Each C0 control character (U+0000 .. U+001F) and DEL (U+007F) becomes "\x"
// and two upper-case hex digits of its code: ESC is "\x1B", CR "\x0D", DEL
// "\x7F". Everything else is kept as it stands, a backslash included, so a
// text without control characters never changes. Line breaks that the
// output makes itself are added after this, never passed through it.

#include <QString>
#include <QStringView>

namespace datafile {

QString VisibleControls(QStringView text);
// As above; a text without a control character comes back shared, not copied.
QString VisibleControls(const QString& text);

bool IsControl(QChar c);
// Appends "\xHH" for the code 0 .. 255.
void AppendHexEscape(QString& out, unsigned code);

}  // namespace datafile
