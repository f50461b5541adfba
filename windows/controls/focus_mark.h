#pragma once
// The mark that shows which control has the keyboard focus, for controls
// whose style draws none: the spinners, and a list box without entries.
// It is drawn in the highlight colour, as the style frames a focused text
// box, which stands out on the yellow-on-black fields and on the grey
// spinners alike.

class QPainter;
class QRect;
class QWidget;

namespace windows {

inline constexpr int FocusMarkWidth = 2;

// A frame FocusMarkWidth pixels wide just inside box, in control's highlight colour.
void DrawFocusMark(QPainter& painter, const QRect& box, const QWidget& control);

}  // namespace windows
