#include "windows/form1_layout.h"

#include "windows/controls/check_box.h"
#include "windows/controls/list_combo.h"
#include "windows/controls/report_box.h"
#include "windows/controls/spinner.h"
#include "windows/controls/text_box.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace windows {

namespace {

using K = ControlKind;
using L = Look;

constexpr SpinnerRange densityRange{100, 50, 1, 1000};
constexpr SpinnerRange viscosityRange{1, 1, 1, 1};
constexpr SpinnerRange flowRange{5, 5, 1, 5};  // ten times the flow
constexpr SpinnerRange heightRange{0, 1, 1, 0};
constexpr SpinnerRange tubesRange{0, 1, 1, 0};

// Table order is stacking order: "@" and the spinners come after the text
// boxes they lie over, so that they are in front.
constexpr ControlRow Rows[] = {
    {.name = "Label1", .kind = K::BoxedLabel, .text = u"円形配管内の圧力損失計算", .left = 60, .top = 0, .width = 5595, .height = 375, .font = PGothic(14.25, true), .centred = true},
    {.name = "Label2", .index = 0, .kind = K::Label, .text = u"管  内  径     　Ｄ　[mm]", .left = 120, .top = 600, .width = 1935, .height = 255},
    {.name = "TextD", .kind = K::TextBox, .text = u"1", .left = 2160, .top = 600, .width = 1095, .height = 270, .look = L::YellowOnFrame, .tooltip = u"配管の内径を mm で入力します（右のインチ呼び径からも変換できます）"},
    {.name = "InpB", .kind = K::Button, .text = u"＜変換入力", .left = 3300, .top = 600, .width = 1095, .height = 315, .tooltip = u"右のインチ入力値をメートルに変換します"},
    {.name = "Combo1", .kind = K::ListCombo, .left = 4440, .top = 600, .width = 1275, .height = 300, .look = L::YellowOnFrame, .tooltip = u"インチ呼び径"},
    {.name = "Label2", .index = 1, .kind = K::Label, .text = u"有効管長        L   [m]　　", .left = 120, .top = 960, .width = 1935, .height = 255},
    {.name = "Text2", .kind = K::TextBox, .text = u"1", .left = 2160, .top = 960, .width = 1095, .height = 270, .look = L::YellowOnFrame, .tooltip = u"有功管長(管の長さ）入力"},
    {.name = "kantyouTool", .kind = K::Button, .text = u"@", .left = 3000, .top = 960, .width = 255, .height = 255, .tooltip = u"管長計算ツール起動"},
    {.name = "Label2", .index = 2, .kind = K::Label, .text = u"管の粗滑度     e   [mm]", .left = 120, .top = 1320, .width = 1935, .height = 255},
    {.name = "Combo2", .kind = K::EditCombo, .text = u"0.001", .left = 2160, .top = 1320, .width = 1095, .height = 300, .look = L::YellowOnFrame, .tooltip = u"平滑管で０．００１，粗滑管で０．０１"},
    {.name = "Label2", .index = 3, .kind = K::Label, .text = u"流体密度　　ρ  [kg/m3]　　", .left = 120, .top = 1680, .width = 1995, .height = 255},
    {.name = "Textden", .kind = K::TextBox, .text = u"1000", .left = 2160, .top = 1680, .width = 1095, .height = 270, .look = L::YellowOnFrame, .tooltip = u"管内を流れる流体の密度入力"},
    {.name = "VScroll1", .index = 0, .kind = K::Spinner, .left = 3000, .top = 1680, .width = 255, .height = 255, .spinner = densityRange},
    {.name = "Label2", .index = 4, .kind = K::Label, .text = u"流体粘度　　　　μ　[cP]", .left = 120, .top = 2040, .width = 1935, .height = 255},
    {.name = "Textvis", .kind = K::TextBox, .text = u"1", .left = 2160, .top = 2040, .width = 1095, .height = 270, .look = L::YellowOnFrame, .tooltip = u"水は１ｃＰです。1Pa・s=1000cP"},
    {.name = "VScroll1", .index = 1, .kind = K::Spinner, .left = 3000, .top = 2040, .width = 255, .height = 255, .spinner = viscosityRange},
    {.name = "Label2", .index = 5, .kind = K::Label, .text = u"流体流量 　 V   [m3/hr]", .left = 120, .top = 2400, .width = 1935, .height = 255},
    {.name = "TextV", .kind = K::TextBox, .text = u"0.5", .left = 2160, .top = 2400, .width = 1095, .height = 270, .look = L::YellowOnFrame, .tooltip = u"流体流量の入力"},
    {.name = "VScroll1", .index = 2, .kind = K::Spinner, .left = 3000, .top = 2400, .width = 255, .height = 255, .spinner = flowRange},
    {.name = "Label2", .index = 6, .kind = K::Label, .text = u"垂直方向高さ　 H  [m]", .left = 120, .top = 2760, .width = 1935, .height = 255},
    {.name = "TextH", .kind = K::TextBox, .text = u"0", .left = 2160, .top = 2760, .width = 1095, .height = 270, .look = L::YellowOnFrame, .tooltip = u"配管入り口から、出口までの高さ"},
    {.name = "VScroll1", .index = 3, .kind = K::Spinner, .left = 3000, .top = 2760, .width = 255, .height = 255, .spinner = heightRange},
    {.name = "Frame2", .kind = K::Frame, .text = u"オプション１", .left = 3480, .top = 1020, .width = 2175, .height = 975},
    {.name = "Check1", .index = 0, .kind = K::CheckBox, .text = u"Check1", .left = 120, .top = 240, .width = 255, .height = 180, .parent = "Frame2"},
    {.name = "Label2", .index = 7, .kind = K::Label, .text = u"多管式本数:N", .left = 360, .top = 240, .width = 1155, .height = 195, .parent = "Frame2", .tooltip = u"シェルへの入出の計算はしません！"},
    {.name = "honsu", .kind = K::BoxedLabel, .text = u"0", .left = 1500, .top = 240, .width = 435, .height = 255, .parent = "Frame2", .look = L::YellowOnMenuText},
    {.name = "VScroll1", .index = 4, .kind = K::Spinner, .left = 1860, .top = 240, .width = 180, .height = 270, .parent = "Frame2", .spinner = tubesRange},
    {.name = "Check1", .index = 1, .kind = K::CheckBox, .text = u"Check2", .left = 120, .top = 540, .width = 255, .height = 255, .parent = "Frame2"},
    {.name = "Label2", .index = 8, .kind = K::Label, .text = u"スタティックミキサー", .left = 360, .top = 600, .width = 1635, .height = 195, .parent = "Frame2", .tooltip = u"スタティック部分の計算用"},
    {.name = "Frame1", .kind = K::Frame, .text = u"オプション２", .left = 3480, .top = 2040, .width = 2175, .height = 975},
    {.name = "kakudaiCB", .kind = K::Button, .text = u"拡大縮小部分の入力", .left = 180, .top = 300, .width = 1755, .height = 555, .parent = "Frame1"},
    {.name = "Bsttik", .kind = K::Button, .text = u"スタティックミキサー設定", .left = 3660, .top = 2340, .width = 1695, .height = 495, .tooltip = u"スタティックミキサー部分のみの計算をします"},
    {.name = "Text3", .kind = K::ReportBox, .left = 120, .top = 3120, .width = 3615, .height = 1575, .look = L::YellowOnFrame, .tooltip = u"カットANDコピー可能"},
    {.name = "Label3", .kind = K::BoxedLabel, .text = u"計算結果格納（ｋＰａ）", .left = 3840, .top = 3180, .width = 1815, .height = 255},
    {.name = "List1", .kind = K::ListBox, .left = 3840, .top = 3480, .width = 1815, .height = 1140, .look = L::YellowOnFrame, .tooltip = u"計算ボタンが押されるたびに結果が入力されます"},
    {.name = "Command1", .kind = K::Button, .text = u"リスト計算", .left = 3840, .top = 4680, .width = 615, .height = 555, .tooltip = u"リスト内値を全部たします"},
    {.name = "clsCB", .kind = K::Button, .text = u"削除", .left = 4455, .top = 4680, .width = 555, .height = 555, .tooltip = u"下から一行ずつ削除します"},
    {.name = "alclsCB", .kind = K::Button, .text = u"全削除", .left = 5010, .top = 4680, .width = 675, .height = 555, .tooltip = u"リスト内を全部削除します"},
    {.name = "Calcb", .kind = K::Button, .text = u"計算", .left = 60, .top = 4800, .width = 1335, .height = 495, .tooltip = u"設定を変えた場合には必ず再計算してください"},
    {.name = "fileclose", .kind = K::Button, .text = u"終了", .left = 1560, .top = 4800, .width = 1335, .height = 495},
};

}  // namespace

const WindowLayout Form1Layout{
    .title = u"quelmar",
    .position = ScreenPosition{.left = 3225, .top = 3060},
    .width = 5730,
    .height = 5370,
    .rows = Rows,
};

Form1Ui BindForm1Ui(const Controls& controls)
{
    return {
        .Label2 = controls.at<QLabel>(RowsOf<9>(Rows, "Label2")),
        .TextD = controls.at<TextBox>(RowOf(Rows, "TextD")),
        .InpB = controls.at<QPushButton>(RowOf(Rows, "InpB")),
        .Combo1 = controls.at<ListCombo>(RowOf(Rows, "Combo1")),
        .Text2 = controls.at<TextBox>(RowOf(Rows, "Text2")),
        .kantyouTool = controls.at<QPushButton>(RowOf(Rows, "kantyouTool")),
        .Combo2 = controls.at<QComboBox>(RowOf(Rows, "Combo2")),
        .Textden = controls.at<TextBox>(RowOf(Rows, "Textden")),
        .Textvis = controls.at<TextBox>(RowOf(Rows, "Textvis")),
        .TextV = controls.at<TextBox>(RowOf(Rows, "TextV")),
        .TextH = controls.at<TextBox>(RowOf(Rows, "TextH")),
        .VScroll1 = controls.at<Spinner>(RowsOf<Form1SpinnerCount>(Rows, "VScroll1")),
        .Check1 = controls.at<CheckBox>(RowsOf<2>(Rows, "Check1")),
        .honsu = controls.at<QLabel>(RowOf(Rows, "honsu")),
        .Frame1 = controls.at<QWidget>(RowOf(Rows, "Frame1")),
        .kakudaiCB = controls.at<QPushButton>(RowOf(Rows, "kakudaiCB")),
        .Bsttik = controls.at<QPushButton>(RowOf(Rows, "Bsttik")),
        .Text3 = controls.at<ReportBox>(RowOf(Rows, "Text3")),
        .List1 = controls.at<QListWidget>(RowOf(Rows, "List1")),
        .Command1 = controls.at<QPushButton>(RowOf(Rows, "Command1")),
        .clsCB = controls.at<QPushButton>(RowOf(Rows, "clsCB")),
        .alclsCB = controls.at<QPushButton>(RowOf(Rows, "alclsCB")),
        .Calcb = controls.at<QPushButton>(RowOf(Rows, "Calcb")),
        .fileclose = controls.at<QPushButton>(RowOf(Rows, "fileclose")),
    };
}

}  // namespace windows
