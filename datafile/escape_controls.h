#pragma once
// Control characters made visible before outside text (a field's value, a
// file's name) reaches a terminal or a message box, where an ESC sequence
// could retitle or clear the screen and a carriage return would hide what
// stands before it.

#include <QString>
#include <QStringView>

namespace datafile {

// text with every C0 control character (U+0000 to U+001F), DEL (U+007F) and
// C1 control character (U+0080 to U+009F, which some terminals take as ESC
// sequences too) written as a backslash, "x" and two upper-case hexadecimal
// digits: ESC becomes "\x1B", CR "\x0D", TAB "\x09", DEL "\x7F". Everything
// else, a backslash included, stays as it is, so that ordinary texts and
// Windows paths read unchanged.
//
// The line breaks that an output makes itself must not go through it: escape
// each piece of outside text, or each line of a message, on its own.
QString EscapeControls(QStringView text);
// As above; a text without a control character comes back shared, not copied.
QString EscapeControls(const QString& text);

// Whether c is one of the characters EscapeControls rewrites.
constexpr bool IsControlCharacter(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Appends "\xHH" for the code 0 .. 255, the form EscapeControls writes.
void AppendHexEscape(QString& out, unsigned code);

}  // namespace datafile
