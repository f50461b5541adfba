#include "windows/frmsttik_layout.h"

#include "windows/controls/text_box.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace windows {

namespace {

using K = ControlKind;

constexpr FontStyle Small = PGothic(8.25);
constexpr FontStyle Medium = PGothic(9.75);
constexpr FontStyle Large = PGothic(12);
// Fixed pitch, so that the catalogue's columns stand under their headings.
constexpr FontStyle Catalogue{.points = 9, .fixedPitch = true};

constexpr ControlRow Rows[] = {
    {.name = "Label2",
     .index = 0,
     .kind = K::Label,
     .text = u"インチ呼び径",
     .left = 120,
     .top = 120,
     .width = 735,
     .height = 375,
     .font = Small},
    {.name = "Label2",
     .index = 1,
     .kind = K::Label,
     .text = u"ハウジング・スケジュール",
     .left = 960,
     .top = 120,
     .width = 975,
     .height = 375,
     .font = Small},
    {.name = "Label2",
     .index = 2,
     .kind = K::Label,
     .text = u"内径(mm)",
     .left = 1980,
     .top = 120,
     .width = 735,
     .height = 375,
     .font = Medium},
    {.name = "Label2",
     .index = 3,
     .kind = K::Label,
     .text = u"モジュール長さ(m)",
     .left = 2760,
     .top = 120,
     .width = 735,
     .height = 375,
     .font = Small},
    {.name = "List1", .kind = K::ListBox, .left = 60, .top = 540, .width = 3735, .height = 1500, .font = Catalogue},
    {.name = "Command1", .kind = K::Button, .text = u"入力", .left = 3840, .top = 780, .width = 1095, .height = 435},
    {.name = "Command2", .kind = K::Button, .text = u"ｷｬﾝｾﾙ", .left = 3840, .top = 1380, .width = 1095, .height = 435},
    {.name = "Label1",
     .index = 0,
     .kind = K::Label,
     .text = u"内径(mm)",
     .left = 60,
     .top = 2220,
     .width = 735,
     .height = 375,
     .font = Medium},
    {.name = "Label1",
     .index = 1,
     .kind = K::Label,
     .text = u"モジュール長さ(m)",
     .left = 1020,
     .top = 2220,
     .width = 735,
     .height = 375,
     .font = Small},
    {.name = "Label1",
     .index = 2,
     .kind = K::Label,
     .text = u"KOL",
     .left = 1980,
     .top = 2220,
     .width = 735,
     .height = 375,
     .font = Large},
    {.name = "Label1",
     .index = 3,
     .kind = K::Label,
     .text = u"K'OL",
     .left = 2940,
     .top = 2220,
     .width = 735,
     .height = 375,
     .font = Large},
    {.name = "Label1",
     .index = 4,
     .kind = K::Label,
     .text = u"KOT",
     .left = 3900,
     .top = 2220,
     .width = 735,
     .height = 375,
     .font = Large},
    {.name = "Text1",
     .index = 0,
     .kind = K::TextBox,
     .text = u"0",
     .left = 60,
     .top = 2700,
     .width = 735,
     .height = 315,
     .look = Look::MenuTextForeground},
    {.name = "Text1",
     .index = 1,
     .kind = K::TextBox,
     .text = u"0",
     .left = 1020,
     .top = 2700,
     .width = 735,
     .height = 315,
     .look = Look::MenuTextForeground},
    {.name = "Text1",
     .index = 2,
     .kind = K::TextBox,
     .text = u"0",
     .left = 1980,
     .top = 2700,
     .width = 735,
     .height = 315,
     .look = Look::MenuTextForeground},
    {.name = "Text1",
     .index = 3,
     .kind = K::TextBox,
     .text = u"0",
     .left = 2940,
     .top = 2700,
     .width = 735,
     .height = 315,
     .look = Look::MenuTextForeground},
    {.name = "Text1",
     .index = 4,
     .kind = K::TextBox,
     .text = u"0",
     .left = 3900,
     .top = 2700,
     .width = 735,
     .height = 315,
     .look = Look::MenuTextForeground},
};

}  // namespace

const WindowLayout FrmsttikLayout{
    .title = u"スタティックミキサー設定",
    .position = std::nullopt,  // placed where the window system puts new windows
    .width = 4980,
    .height = 3180,
    .rows = Rows,
};

FrmsttikUi BindFrmsttikUi(const Controls& controls)
{
    return {
        .Label2 = controls.at<QLabel>(RowsOf<4>(Rows, "Label2")),
        .List1 = controls.at<QListWidget>(RowOf(Rows, "List1")),
        .Command1 = controls.at<QPushButton>(RowOf(Rows, "Command1")),
        .Command2 = controls.at<QPushButton>(RowOf(Rows, "Command2")),
        .Label1 = controls.at<QLabel>(RowsOf<calc::MixerEntryFieldCount>(Rows, "Label1")),
        .Text1 = controls.at<TextBox>(RowsOf<calc::MixerEntryFieldCount>(Rows, "Text1")),
    };
}

}  // namespace windows
