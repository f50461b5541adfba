#include "windows/kakudai_layout.h"

namespace {

constexpr FontStyle FrameFont = PGothic(9.75, false, true);
constexpr FontStyle CaptionFont = PGothic(12, true);
// A frame's font would otherwise pass on to the fields inside it.
constexpr FontStyle FieldFont = PGothic(9);

// A frame must come before the controls it holds.
constexpr ControlRow Rows[] = {
    {"Frame1", ControlKind::Frame, u"拡大部分入力", 60, 180, 2535, 2415, nullptr, Look::Default, nullptr, FrameFont},
    {"Label1_0", ControlKind::Label, u"拡大前", 180, 240, 795, 255, "Frame1", Look::Default, nullptr, CaptionFont},
    {"Label1_1", ControlKind::Label, u"拡大後", 1500, 240, 795, 255, "Frame1", Look::Default, nullptr, CaptionFont},
    {"Text1_0", ControlKind::TextBox, u"", 180, 540, 840, 330, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_1", ControlKind::TextBox, u"", 180, 900, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_2", ControlKind::TextBox, u"", 180, 1260, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_3", ControlKind::TextBox, u"", 180, 1620, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_4", ControlKind::TextBox, u"", 180, 1980, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_5", ControlKind::TextBox, u"", 1500, 540, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_6", ControlKind::TextBox, u"", 1500, 900, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_7", ControlKind::TextBox, u"", 1500, 1260, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_8", ControlKind::TextBox, u"", 1500, 1620, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_9", ControlKind::TextBox, u"", 1500, 1980, 855, 315, "Frame1", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Label2_0", ControlKind::Label, u"=>", 1140, 600, 255, 255, "Frame1", Look::Default, nullptr, CaptionFont},
    {"Label2_1", ControlKind::Label, u"=>", 1140, 960, 255, 255, "Frame1", Look::Default, nullptr, CaptionFont},
    {"Label2_2", ControlKind::Label, u"=>", 1140, 1320, 255, 255, "Frame1", Look::Default, nullptr, CaptionFont},
    {"Label2_3", ControlKind::Label, u"=>", 1140, 1680, 255, 255, "Frame1", Look::Default, nullptr, CaptionFont},
    {"Label2_4", ControlKind::Label, u"=>", 1140, 2040, 255, 255, "Frame1", Look::Default, nullptr, CaptionFont},
    {"Frame2", ControlKind::Frame, u"縮小部分入力", 2700, 180, 2535, 2415, nullptr, Look::Default, nullptr, FrameFont},
    {"Label1_3", ControlKind::Label, u"縮小前", 180, 240, 795, 255, "Frame2", Look::Default, nullptr, CaptionFont},
    {"Label1_4", ControlKind::Label, u"縮小後", 1500, 240, 795, 255, "Frame2", Look::Default, nullptr, CaptionFont},
    {"Text1_10", ControlKind::TextBox, u"", 120, 540, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_11", ControlKind::TextBox, u"", 120, 900, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_12", ControlKind::TextBox, u"", 120, 1260, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_13", ControlKind::TextBox, u"", 120, 1620, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_14", ControlKind::TextBox, u"", 120, 1980, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_15", ControlKind::TextBox, u"", 1500, 540, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_16", ControlKind::TextBox, u"", 1500, 900, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_17", ControlKind::TextBox, u"", 1500, 1260, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_18", ControlKind::TextBox, u"", 1500, 1620, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Text1_19", ControlKind::TextBox, u"", 1500, 1980, 855, 315, "Frame2", Look::YellowOnMenuText, nullptr, FieldFont},
    {"Label2_5", ControlKind::Label, u"=>", 1080, 600, 255, 255, "Frame2", Look::Default, nullptr, CaptionFont},
    {"Label2_6", ControlKind::Label, u"=>", 1080, 960, 255, 255, "Frame2", Look::Default, nullptr, CaptionFont},
    {"Label2_7", ControlKind::Label, u"=>", 1080, 1320, 255, 255, "Frame2", Look::Default, nullptr, CaptionFont},
    {"Label2_8", ControlKind::Label, u"=>", 1080, 1680, 255, 255, "Frame2", Look::Default, nullptr, CaptionFont},
    {"Label2_9", ControlKind::Label, u"=>", 1080, 2040, 255, 255, "Frame2", Look::Default, nullptr, CaptionFont},
    {"Label1_2", ControlKind::Label, u"インチ入力", 120, 2700, 1035, 255, nullptr, Look::Default, u"選択した項目欄をクリックするとインチ入力が使えます", {}},
    {"Combo1", ControlKind::ListCombo, u"", 1260, 2700, 1275, 300, nullptr, Look::YellowOnActiveCaption, u"インチ呼び径入力", {}},
    {"Command1", ControlKind::Button, u"OK", 2760, 2700, 1155, 315, nullptr, Look::Default, nullptr, {}},
    {"Command2", ControlKind::Button, u"キャンセル", 4080, 2700, 1155, 315, nullptr, Look::Default, nullptr, {}},
};

}  // namespace

std::span<const ControlRow> KakudaiLayout() { return Rows; }
