#pragma once
// Outside text (a file's name, a value from a data file or a field) made
// safe to show in a message box or a window's caption: shown as it is,
// never interpreted, and visible in full where it matters.

#include <QString>

class QFontMetrics;

namespace windows {

// The text of a message box: the program's CR LF line breaks become line
// breaks, any other control character is made visible (EscapeControls), and
// a word wider than maxWidth pixels, such as a long path, is shortened in its
// middle, so that the box fits on the screen. Words are what blanks separate;
// the program's messages set a path off by blanks.
QString MessageBoxText(const QString& text, const QFontMetrics& metrics, int maxWidth);

// text for setWindowTitle, which would take "[*]" in it for the modified
// mark: doubled, each shows as itself; control characters made visible.
QString LiteralWindowTitle(const QString& text);

}  // namespace windows
