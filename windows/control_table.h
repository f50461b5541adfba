#pragma once
// A window's controls as a table of rows that one builder walks: name, kind,
// caption, twips rectangle, parent frame, look, font and tooltip. Positions
// stay in twips exactly as laid out; only the builder converts them.

#include <QHash>
#include <QFont>
#include <QString>
#include <QWidget>

#include <span>

enum class ControlKind {
    Label,
    BoxedLabel,   // label with a single sunken border
    TextBox,      // TextBox
    ReportBox,    // multi-line ReportBox
    Button,
    ListCombo,    // list-only ListCombo
    EditCombo,    // editable QComboBox
    ListBox,      // ListBox
    CheckBox,     // CheckBox with 0/1/2
    Frame,        // QGroupBox
    Spinner,      // Spinner; uses the spinner fields of the row
    Picture,      // QLabel showing the program icon
};

// Colours by the classic Windows system colour numbers they stood for.
enum class Look {
    Default,
    YellowOnFrame,           // yellow text on system colour 6 (window frame, black)
    YellowOnMenuText,        // yellow text on system colour 7 (menu text, black)
    YellowOnActiveCaption,   // yellow text on system colour 2 (active caption, navy)
    CaptionTextBackground,   // background system colour 9 (caption text, white)
    MenuTextForeground,      // text in system colour 7 (menu text, black)
    Black,                   // black text
};

struct FontStyle {
    const char16_t* family = nullptr;  // nullptr: the window's font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

inline const QString FixedPitchFamily = QStringLiteral("ＭＳ ゴシック");

inline constexpr FontStyle PGothic(double points, bool bold = false, bool italic = false)
{
    return FontStyle{u"ＭＳ Ｐゴシック", points, bold, italic};
}

struct SpinnerRange {
    int minimum = 0;
    int smallStep = 1;
    int largeStep = 1;
    int initial = 0;
};

struct ControlRow {
    const char* name;                 // objectName; arrays carry the index: "Label2_7"
    ControlKind kind;
    const char16_t* text = u"";       // caption or initial text
    int left = 0, top = 0, width = 0, height = 0;  // twips, relative to the parent frame
    const char* parent = nullptr;     // name of the frame that holds it, or the window
    Look look = Look::Default;
    const char16_t* tooltip = nullptr;
    FontStyle font = {};
    bool centred = false;
    SpinnerRange spinner = {};
    int maxLength = 0;                // text boxes: 0 for datafile::TextBoxMaxLength
};

// 1440 twips to the inch at 96 dpi: 15 twips to a pixel.
inline int TwipsToPixels(int twips) { return (twips + 7) / 15; }

class Controls {
public:
    QWidget* widget(const QString& name) const;
    template <typename T>
    T* get(const QString& name) const
    {
        return qobject_cast<T*>(widget(name));
    }
    void add(const QString& name, QWidget* widget) { byName_.insert(name, widget); }

private:
    QHash<QString, QWidget*> byName_;
};

// Creates every row's control inside window, in table order (which is also
// the stacking order: later rows lie in front of earlier ones).
Controls BuildControls(QWidget* window, std::span<const ControlRow> rows);

// The windows' default font: "ＭＳ Ｐゴシック" 9 pt, slightly condensed.
QFont WindowFont();

// The window's default font and fixed client size in twips.
void SetUpFixedWindow(QWidget* window, int widthTwips, int heightTwips);

// Applies a look to any widget (also used when a look changes at run time).
void ApplyLook(QWidget* widget, Look look);

// Shows the indexed name of an array member: ArrayName("Text1", 15) is "Text1_15".
QString ArrayName(const char* base, int index);
