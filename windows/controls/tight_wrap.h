#pragma once
// Plain label captions wrapped in lines one em apart. Noto Sans CJK JP, which
// stands in for the windows' font family, spaces its lines about 1.45 em
// apart, so a caption that wraps in a box sized for two lines of one em
// would lose most of its second line.

class QLabel;

namespace windows {

// Changes only the painting: the label keeps its plain text, font and
// horizontal alignment; the lines are centred vertically in the label, and a
// line feed in the text starts a new line. For labels without a frame.
void WrapTightly(QLabel* label);

}  // namespace windows
