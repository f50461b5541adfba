#pragma once
// Text that goes into HTML: every text that comes from a file or a command
// line passes here, so that it shows as the characters it is and never as
// markup.

#include <QString>

namespace report {

// <, >, &, " and ' as character references; C0 controls and DEL as their
// visible control pictures (U+2400 …), since HTML cannot show them.
QString HtmlText(const QString& text);

}  // namespace report
