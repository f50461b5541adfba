// The option check boxes, the buttons that open the secondary windows, and
// the results list commands.

#include "windows/form1.h"

#include "calc/numeric_text.h"
#include "windows/app_state.h"
#include "windows/controls/check_box.h"
#include "windows/controls/report_box.h"
#include "windows/dialogs.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <cstdlib>

void Form1::connectOptions()
{
    for (const char* name : {"Check1_0", "Check1_1"})
        connect(controls_.get<CheckBox>(QLatin1String(name)), &CheckBox::valueChanged, this,
                &Form1::applyOptionRules);
    auto button = [this](const char* name) { return controls_.get<QPushButton>(QLatin1String(name)); };
    connect(button("Command1"), &QPushButton::clicked, this, &Form1::sumList);
    connect(button("clsCB"), &QPushButton::clicked, this, &Form1::removeLastEntry);
    connect(button("alclsCB"), &QPushButton::clicked, this, &Form1::clearList);
    connect(button("kantyouTool"), &QPushButton::clicked, this, &Form1::showParts);
    connect(button("kakudaiCB"), &QPushButton::clicked, this, &Form1::showKakudai);
    connect(button("Bsttik"), &QPushButton::clicked, this, &Form1::showFrmsttik);
    connect(button("fileclose"), &QPushButton::clicked, this, &Form1::exitCommand);
}

void Form1::applyOptionRules()
{
    const int multi = controls_.get<CheckBox>(QStringLiteral("Check1_0"))->value();
    const int mixer = controls_.get<CheckBox>(QStringLiteral("Check1_1"))->value();
    controls_.widget(QStringLiteral("honsu"))->setVisible(multi != 0);
    controls_.widget(QStringLiteral("VScroll1_4"))->setVisible(multi != 0);
    controls_.widget(QStringLiteral("Bsttik"))->setVisible(mixer != 0);
    if ((multi | mixer) != 0) {
        controls_.widget(QStringLiteral("Frame1"))->hide();
        if (kakudai_ && kakudai_->isVisible()) {
            kakudai_->hide();
            // Its buttons, the only way back to 計算, are gone with it; unless the
            // static mixer window still holds 計算 disabled, enable it here.
            if (!(frmsttik_ && frmsttik_->isVisible()))
                enableCalculate();
        }
    } else {
        controls_.widget(QStringLiteral("Frame1"))->show();
    }
    for (const char* name : {"TextD", "InpB", "Combo1", "Text2", "kantyouTool"})
        controls_.widget(QLatin1String(name))->setEnabled(std::abs(mixer) != 1);
}

void Form1::sumList()
{
    const auto* list = controls_.get<QListWidget>(QStringLiteral("List1"));
    float sum = 0.0f;
    for (int i = 0; i < list->count(); ++i)
        sum = static_cast<float>(sum + calc::ParseNumber(list->item(i)->text()).value_or(0.0));
    // Every entry is finite, but a thousand near the largest loss a run gives
    // add up beyond the float range; the report area would show "Inf".
    if (!std::isfinite(sum)) {
        ShowError(dialogs_, this, QStringLiteral("リスト内の値の合計が大きすぎて計算できません（値が範囲外です）。"));
        return;
    }
    controls_.get<ReportBox>(QStringLiteral("Text3"))->setText(QStringLiteral("リスト内合計(kPa) = ")
                                                               + calc::NumberText(sum));
}

void Form1::removeLastEntry()
{
    auto* list = controls_.get<QListWidget>(QStringLiteral("List1"));
    if (list->count() > 0)
        delete list->takeItem(list->count() - 1);
}

void Form1::clearList() { controls_.get<QListWidget>(QStringLiteral("List1"))->clear(); }

namespace {

void bringUp(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void Form1::showParts() { bringUp(parts()); }

void Form1::showKakudai()
{
    controls_.widget(QStringLiteral("Calcb"))->setEnabled(false);
    bringUp(kakudai());
}

void Form1::showFrmsttik()
{
    controls_.widget(QStringLiteral("Calcb"))->setEnabled(false);
    bringUp(frmsttik());
}

void Form1::enterMixer(const QString& diameter, const QString& length)
{
    // TextD first: its change recomputes Text2, which the module length then replaces.
    controls_.get<QLineEdit>(QStringLiteral("TextD"))->setText(diameter);
    controls_.get<QLineEdit>(QStringLiteral("Text2"))->setText(length);
    state_.mixerReady = true;
}
