#include "windows/frm_about_layout.h"

#include <QLabel>
#include <QPushButton>

namespace windows {

namespace {

using K = ControlKind;

constexpr ControlRow Rows[] = {
    {.name = "picIcon", .kind = K::Picture, .left = 240, .top = 240, .width = 720, .height = 720},
    {.name = "lblTitle",
     .kind = K::Label,
     .text = u"Quelmar",
     .left = 1050,
     .top = 240,
     .width = 2640,
     .height = 480,
     .look = Look::Black,
     .font = PGothic(20.25, true, true)},
    {.name = "lblVersion",
     .kind = K::Label,
     .text = u"ﾊﾞｰｼﾞｮﾝ   1.40",
     .left = 1050,
     .top = 780,
     .width = 2640,
     .height = 225,
     .font = PGothic(11.25, true)},
    {.name = "lblDescription",
     .kind = K::Label,
     .text = u"quelmar 開発チーム\n2026年12月",
     .left = 1020,
     .top = 1125,
     .width = 2760,
     .height = 570,
     .look = Look::Black,
     .font = PGothic(11.25)},
    {.name = "cmdOK", .kind = K::Button, .text = u"OK", .left = 180, .top = 1140, .width = 645, .height = 525},
};

}  // namespace

const WindowLayout FrmAboutLayout{
    .title = u"ﾊﾞｰｼﾞｮﾝ情報",
    .position = ScreenPosition{.left = 4200, .top = 3765},
    .width = 4020,
    .height = 1800,
    .rows = Rows,
};

FrmAboutUi BindFrmAboutUi(const Controls& controls)
{
    return {
        .lblDescription = controls.at<QLabel>(RowOf(Rows, "lblDescription")),
        .cmdOK = controls.at<QPushButton>(RowOf(Rows, "cmdOK")),
    };
}

}  // namespace windows
