#pragma once
// The look shared by the layout and the painting: fonts that scale with the
// picture, so that a large picture stays as readable as a small one.

#include <QFont>
#include <QSizeF>

namespace plot {

// The Japanese sans-serif font the windows use.
inline constexpr const char* ChartFontFamily = "Noto Sans CJK JP";

struct ChartFonts {
    QFont text;   // ticks, legend, labels
    QFont title;  // the chart's title, bold
    double unit;  // the text's pixel size: margins and marks scale with it
};

ChartFonts FontsFor(QSizeF size);

}  // namespace plot
