#include "windows/kakudai_layout.h"

namespace {

using K = ControlKind;
using L = Look;

constexpr FontStyle FrameFont = PGothic(9.75, false, true);
constexpr FontStyle CaptionFont = PGothic(12, true);
// A frame's font would otherwise pass on to the fields inside it.
constexpr FontStyle FieldFont = PGothic(9);

// A frame must come before the controls it holds.
constexpr ControlRow Rows[] = {
    {.name = "Frame1", .kind = K::Frame, .text = u"拡大部分入力", .left = 60, .top = 180, .width = 2535, .height = 2415, .font = FrameFont},
    {.name = "Label1_0", .kind = K::Label, .text = u"拡大前", .left = 180, .top = 240, .width = 795, .height = 255, .parent = "Frame1", .font = CaptionFont},
    {.name = "Label1_1", .kind = K::Label, .text = u"拡大後", .left = 1500, .top = 240, .width = 795, .height = 255, .parent = "Frame1", .font = CaptionFont},
    {.name = "Text1_0", .kind = K::TextBox, .left = 180, .top = 540, .width = 840, .height = 330, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_1", .kind = K::TextBox, .left = 180, .top = 900, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_2", .kind = K::TextBox, .left = 180, .top = 1260, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_3", .kind = K::TextBox, .left = 180, .top = 1620, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_4", .kind = K::TextBox, .left = 180, .top = 1980, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_5", .kind = K::TextBox, .left = 1500, .top = 540, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_6", .kind = K::TextBox, .left = 1500, .top = 900, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_7", .kind = K::TextBox, .left = 1500, .top = 1260, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_8", .kind = K::TextBox, .left = 1500, .top = 1620, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_9", .kind = K::TextBox, .left = 1500, .top = 1980, .width = 855, .height = 315, .parent = "Frame1", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Label2_0", .kind = K::Label, .text = u"=>", .left = 1140, .top = 600, .width = 255, .height = 255, .parent = "Frame1", .font = CaptionFont},
    {.name = "Label2_1", .kind = K::Label, .text = u"=>", .left = 1140, .top = 960, .width = 255, .height = 255, .parent = "Frame1", .font = CaptionFont},
    {.name = "Label2_2", .kind = K::Label, .text = u"=>", .left = 1140, .top = 1320, .width = 255, .height = 255, .parent = "Frame1", .font = CaptionFont},
    {.name = "Label2_3", .kind = K::Label, .text = u"=>", .left = 1140, .top = 1680, .width = 255, .height = 255, .parent = "Frame1", .font = CaptionFont},
    {.name = "Label2_4", .kind = K::Label, .text = u"=>", .left = 1140, .top = 2040, .width = 255, .height = 255, .parent = "Frame1", .font = CaptionFont},
    {.name = "Frame2", .kind = K::Frame, .text = u"縮小部分入力", .left = 2700, .top = 180, .width = 2535, .height = 2415, .font = FrameFont},
    {.name = "Label1_3", .kind = K::Label, .text = u"縮小前", .left = 180, .top = 240, .width = 795, .height = 255, .parent = "Frame2", .font = CaptionFont},
    {.name = "Label1_4", .kind = K::Label, .text = u"縮小後", .left = 1500, .top = 240, .width = 795, .height = 255, .parent = "Frame2", .font = CaptionFont},
    {.name = "Text1_10", .kind = K::TextBox, .left = 120, .top = 540, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_11", .kind = K::TextBox, .left = 120, .top = 900, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_12", .kind = K::TextBox, .left = 120, .top = 1260, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_13", .kind = K::TextBox, .left = 120, .top = 1620, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_14", .kind = K::TextBox, .left = 120, .top = 1980, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_15", .kind = K::TextBox, .left = 1500, .top = 540, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_16", .kind = K::TextBox, .left = 1500, .top = 900, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_17", .kind = K::TextBox, .left = 1500, .top = 1260, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_18", .kind = K::TextBox, .left = 1500, .top = 1620, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Text1_19", .kind = K::TextBox, .left = 1500, .top = 1980, .width = 855, .height = 315, .parent = "Frame2", .look = L::YellowOnMenuText, .font = FieldFont},
    {.name = "Label2_5", .kind = K::Label, .text = u"=>", .left = 1080, .top = 600, .width = 255, .height = 255, .parent = "Frame2", .font = CaptionFont},
    {.name = "Label2_6", .kind = K::Label, .text = u"=>", .left = 1080, .top = 960, .width = 255, .height = 255, .parent = "Frame2", .font = CaptionFont},
    {.name = "Label2_7", .kind = K::Label, .text = u"=>", .left = 1080, .top = 1320, .width = 255, .height = 255, .parent = "Frame2", .font = CaptionFont},
    {.name = "Label2_8", .kind = K::Label, .text = u"=>", .left = 1080, .top = 1680, .width = 255, .height = 255, .parent = "Frame2", .font = CaptionFont},
    {.name = "Label2_9", .kind = K::Label, .text = u"=>", .left = 1080, .top = 2040, .width = 255, .height = 255, .parent = "Frame2", .font = CaptionFont},
    {.name = "Label1_2", .kind = K::Label, .text = u"インチ入力", .left = 120, .top = 2700, .width = 1035, .height = 255, .tooltip = u"選択した項目欄をクリックするとインチ入力が使えます"},
    {.name = "Combo1", .kind = K::ListCombo, .left = 1260, .top = 2700, .width = 1275, .height = 300, .look = L::YellowOnActiveCaption, .tooltip = u"インチ呼び径入力"},
    {.name = "Command1", .kind = K::Button, .text = u"OK", .left = 2760, .top = 2700, .width = 1155, .height = 315},
    {.name = "Command2", .kind = K::Button, .text = u"キャンセル", .left = 4080, .top = 2700, .width = 1155, .height = 315},
};

}  // namespace

std::span<const ControlRow> KakudaiLayout() { return Rows; }
