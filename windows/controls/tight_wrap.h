#pragma once
// Plain label captions wrapped in lines one em apart, as the fonts the
// layouts were drawn for set them. Noto Sans CJK JP, which stands in for
// those fonts, spaces its lines about 1.45 em apart, so a caption that wraps
// in a box laid out for two lines would lose most of its second line.

class QLabel;

// Changes only the painting: the label keeps its plain text, font and
// horizontal alignment; the lines are centred vertically in the label, and a
// line feed in the text starts a new line. For labels without a frame.
void WrapTightly(QLabel* label);
