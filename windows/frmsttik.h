#pragma once
// スタティックミキサー設定: a catalogue of 19 static mixer sizes; a row fills the
// five fields, 入力 enters them into the main window. Modeless tool window,
// created on first use and only hidden by its two buttons.

#include "calc/mixer_entry.h"
#include "calc/mixer_factor.h"
#include "windows/control_table.h"
#include "windows/frmsttik_layout.h"

#include <QWidget>

#include <array>

namespace windows {

class Dialogs;

class Frmsttik : public QWidget {
    Q_OBJECT
public:
    Frmsttik(Dialogs& dialogs, QWidget* owner);

    const Controls& controls() const { return controls_; }
    const FrmsttikUi& ui() const { return ui_; }
    // The texts of KOL, K'OL and KOT as they stand now.
    calc::MixerCoefficientTexts coefficients() const;

protected:
    // A window manager's close box acts as the cancel button.
    void closeEvent(QCloseEvent* event) override;

signals:
    // 入力 passed its checks: the main window writes diameter into TextD, then
    // length into Text2, and marks the mixer as entered.
    void mixerEntered(const QString& diameter, const QString& length);
    // 入力 passed or ｷｬﾝｾﾙ was pressed: the main window enables 計算 again.
    void closedByButton();

private:
    void clickRow();
    void enter();
    void cancel();

    Dialogs& dialogs_;
    Controls controls_;
    FrmsttikUi ui_{};
    calc::MixerEntryTexts savedMixer_;  // the fields as the last 入力 took them, for ｷｬﾝｾﾙ
};

}  // namespace windows
