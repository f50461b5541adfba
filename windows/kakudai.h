#pragma once
// 管径が拡大縮小する部分の設定: five expansions and five contractions as pairs
// of inner diameters (mm) or the infinity marker. Modeless tool window,
// created on first use and only hidden by its two buttons.

#include "calc/area_change.h"
#include "windows/control_table.h"
#include "windows/kakudai_layout.h"

#include <QWidget>

#include <array>

namespace windows {

class Dialogs;

class Kakudai : public QWidget {
    Q_OBJECT
public:
    Kakudai(Dialogs& dialogs, QWidget* owner);

    const Controls& controls() const { return controls_; }
    const KakudaiUi& ui() const { return ui_; }
    // The twenty field texts as they stand now (not the snapshot).
    calc::DiameterTexts diameters() const;

protected:
    // A window manager's close box acts as the cancel button.
    void closeEvent(QCloseEvent* event) override;

signals:
    // OK passed or cancel was pressed: the main window enables 計算 again.
    void closedByButton();

private:
    void clickField(int k);
    void pick(int index);
    void accept();
    void cancel();

    Dialogs& dialogs_;
    Controls controls_;
    KakudaiUi ui_{};
    int activeField_ = 0;                 // the field the last click emptied, which a pick fills
    calc::DiameterTexts savedDiameters_;  // the fields as the last OK took them, for cancel
};

}  // namespace windows
