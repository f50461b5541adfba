#include "windows/parts_layout.h"

#include "datafile/field_limits.h"

#include <vector>

namespace {

using K = ControlKind;

struct FittingRow {
    const char* label1;
    const char* label2;
    const char* spinner;
    const char16_t* caption;
    const char16_t* tooltip;
};

// The rows in the order in which the effective length weights them.
constexpr FittingRow fittingRows[] = {
    {"Label1_0", "Label2_0", "VScroll1_0", u"４５゜エルボ", u"45度エルボ"},
    {"Label1_1", "Label2_1", "VScroll1_1", u"９０゜エルボ", u"90度Ｌ字形配管"},
    {"Label1_2", "Label2_2", "VScroll1_2", u"９０゜ベンド", u"内周が90度エルボの外周以上の配管"},
    {"Label1_3", "Label2_3", "VScroll1_3", u"クロス", u"十字形4方配管"},
    {"Label1_4", "Label2_4", "VScroll1_4", u"ティーズ", u"Ｔ字形3方配管"},
    {"Label1_5", "Label2_5", "VScroll1_5", u"仕切弁（全開）", u"ボール弁と一緒"},
    {"Label1_6", "Label2_6", "VScroll1_6", u"玉形弁（全開）", u"グローブ弁もしくは、ダグタイル弁と同"},
    {"Label1_7", "Label2_7", "VScroll1_7", u"アングル弁(全開）", u"Ｌ字流方向の玉形弁"},
};

constexpr SpinnerRange countRange{0, 1, 1, 0};

std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows;
    rows.push_back({.name = "Label9", .kind = K::Label, .text = u" 　各パーツ　　　　　　個数", .left = 120, .top = 120, .width = 2175, .height = 255});
    int top = 480;
    for (const FittingRow& row : fittingRows) {
        rows.push_back({.name = row.label1, .kind = K::BoxedLabel, .text = row.caption, .left = 120, .top = top, .width = 1335, .height = 255, .tooltip = row.tooltip});
        rows.push_back({.name = row.label2, .kind = K::BoxedLabel, .text = u"0", .left = 1560, .top = top, .width = 495, .height = 255, .look = Look::CaptionTextBackground});
        rows.push_back({.name = row.spinner, .kind = K::Spinner, .left = 2040, .top = top, .width = 135, .height = 255, .spinner = countRange});
        top += 360;
    }
    rows.push_back({.name = "Label1_8", .kind = K::BoxedLabel, .text = u"総配管長さ [m]", .left = 2640, .top = 480, .width = 1335, .height = 255, .tooltip = u"各パーツを除く配管長さ"});
    rows.push_back({.name = "Text9", .kind = K::TextBox, .text = u"0", .left = 4200, .top = 480, .width = 735, .height = 270, .maxLength = datafile::StraightLengthMaxLength});
    rows.push_back({.name = "VScroll1_8", .kind = K::Spinner, .left = 4800, .top = 480, .width = 135, .height = 255, .spinner = countRange});
    rows.push_back({.name = "Label11", .kind = K::Label, .text = u"有効管長 L [m]", .left = 2640, .top = 1680, .width = 1935, .height = 255, .font = PGothic(12, true)});
    rows.push_back({.name = "Label12", .kind = K::BoxedLabel, .left = 2640, .top = 2040, .width = 2415, .height = 375, .look = Look::CaptionTextBackground, .font = PGothic(12, true)});
    rows.push_back({.name = "Command2", .kind = K::Button, .text = u"入力", .left = 2640, .top = 2760, .width = 855, .height = 375});
    rows.push_back({.name = "Command3", .kind = K::Button, .text = u"キャンセル", .left = 3960, .top = 2760, .width = 975, .height = 375});
    return rows;
}

}  // namespace

std::span<const ControlRow> PartsLayout()
{
    static const std::vector<ControlRow> rows = makeRows();
    return rows;
}
