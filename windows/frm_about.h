#pragma once
// ﾊﾞｰｼﾞｮﾝ情報: the About box. Modeless; its OK destroys it, so the next
// バージョン command makes a new one.

#include "windows/control_table.h"
#include "windows/frm_about_layout.h"

#include <QDialog>

namespace windows {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* owner);
    const Controls& controls() const { return controls_; }

private:
    Controls controls_;
    FrmAboutUi ui_{};
};

}  // namespace windows
