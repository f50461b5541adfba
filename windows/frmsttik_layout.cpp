#include "windows/frmsttik_layout.h"

namespace {

constexpr FontStyle Small = PGothic(8.25);
constexpr FontStyle Medium = PGothic(9.75);
constexpr FontStyle Large = PGothic(12);
// Fixed pitch, so that the catalogue's columns stand under their headings.
constexpr FontStyle Catalogue{u"ＭＳ ゴシック", 9};

constexpr ControlRow Rows[] = {
    {"Label2_0", ControlKind::Label, u"インチ呼び径", 120, 120, 735, 375, nullptr, Look::Default, nullptr, Small},
    {"Label2_1", ControlKind::Label, u"ハウジング・スケジュール", 960, 120, 975, 375, nullptr, Look::Default, nullptr, Small},
    {"Label2_2", ControlKind::Label, u"内径(mm)", 1980, 120, 735, 375, nullptr, Look::Default, nullptr, Medium},
    {"Label2_3", ControlKind::Label, u"モジュール長さ(m)", 2760, 120, 735, 375, nullptr, Look::Default, nullptr, Small},
    {"List1", ControlKind::ListBox, u"", 60, 540, 3735, 1500, nullptr, Look::Default, nullptr, Catalogue},
    {"Command1", ControlKind::Button, u"入力", 3840, 780, 1095, 435},
    {"Command2", ControlKind::Button, u"ｷｬﾝｾﾙ", 3840, 1380, 1095, 435},
    {"Label1_0", ControlKind::Label, u"内径(mm)", 60, 2220, 735, 375, nullptr, Look::Default, nullptr, Medium},
    {"Label1_1", ControlKind::Label, u"モジュール長さ(m)", 1020, 2220, 735, 375, nullptr, Look::Default, nullptr, Small},
    {"Label1_2", ControlKind::Label, u"KOL", 1980, 2220, 735, 375, nullptr, Look::Default, nullptr, Large},
    {"Label1_3", ControlKind::Label, u"K'OL", 2940, 2220, 735, 375, nullptr, Look::Default, nullptr, Large},
    {"Label1_4", ControlKind::Label, u"KOT", 3900, 2220, 735, 375, nullptr, Look::Default, nullptr, Large},
    {"Text1_0", ControlKind::TextBox, u"0", 60, 2700, 735, 315, nullptr, Look::MenuTextForeground},
    {"Text1_1", ControlKind::TextBox, u"0", 1020, 2700, 735, 315, nullptr, Look::MenuTextForeground},
    {"Text1_2", ControlKind::TextBox, u"0", 1980, 2700, 735, 315, nullptr, Look::MenuTextForeground},
    {"Text1_3", ControlKind::TextBox, u"0", 2940, 2700, 735, 315, nullptr, Look::MenuTextForeground},
    {"Text1_4", ControlKind::TextBox, u"0", 3900, 2700, 735, 315, nullptr, Look::MenuTextForeground},
};

}  // namespace

std::span<const ControlRow> FrmsttikLayout() { return Rows; }
