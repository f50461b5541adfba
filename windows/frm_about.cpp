#include "windows/frm_about.h"

#include "windows/controls/tight_wrap.h"
#include "windows/tool_window.h"

#include <QLabel>
#include <QPushButton>

namespace {

using K = ControlKind;

const ControlRow rows[] = {
    {.name = "picIcon", .kind = K::Picture, .left = 240, .top = 240, .width = 720, .height = 720},
    {.name = "lblTitle", .kind = K::Label, .text = u"Quelmar", .left = 1050, .top = 240, .width = 2640, .height = 480, .look = Look::Black, .font = PGothic(20.25, true, true)},
    {.name = "lblVersion", .kind = K::Label, .text = u"ﾊﾞｰｼﾞｮﾝ   1.40", .left = 1050, .top = 780, .width = 2640, .height = 225, .font = PGothic(11.25, true)},
    {.name = "lblDescription", .kind = K::Label, .text = u"quelmar 開発チーム\n2026年12月", .left = 1020, .top = 1125, .width = 2760, .height = 570, .look = Look::Black, .font = PGothic(11.25)},
    {.name = "cmdOK", .kind = K::Button, .text = u"OK", .left = 180, .top = 1140, .width = 645, .height = 525},
};

}  // namespace

FrmAbout::FrmAbout(QWidget* owner) : QDialog(owner, ToolWindowFlags)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFixedWindow(this, 4020, 1800);
    move(TwipsToPixels(4200), TwipsToPixels(3765));
    controls_ = BuildControls(this, rows);
    // The author and the date are wider than the box at this size, and a wrap
    // by width would cut the date after "年": the date has a line of its own.
    // The box has room for two lines only at the spacing the layout was drawn
    // for.
    WrapTightly(controls_.get<QLabel>(QStringLiteral("lblDescription")));
    // OK is both the default and the cancel button: Enter and Esc press it.
    auto* ok = controls_.get<QPushButton>(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(this, &QDialog::rejected, this, &QDialog::close);
}
