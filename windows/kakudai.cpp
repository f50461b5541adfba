#include "windows/kakudai.h"

#include "calc/bore_table.h"
#include "calc/numeric_text.h"
#include "windows/controls/list_combo.h"
#include "windows/controls/text_box.h"
#include "windows/dialogs.h"
#include "windows/kakudai_layout.h"
#include "windows/tool_window.h"

#include <QPushButton>

#include <optional>

namespace {

constexpr int PairsPerKind = 5;

TextBox* Field(const Controls& controls, int k) { return controls.get<TextBox>(ArrayName("Text1", k)); }

// The first pair that does not really widen or narrow, or that has the marker
// on the pipe side, as the message that refuses it. Each pair gets both of its
// tests before the next pair; all expansions come before the contractions.
std::optional<QString> RefusalOf(const calc::DiameterTexts& texts)
{
    using calc::IsInfinityMarker;
    using calc::ReadNumber;
    for (int r = 0; r < PairsPerKind; ++r) {
        const QString& before = texts[r];
        const QString& after = texts[r + 5];
        if (IsInfinityMarker(before))
            return QStringLiteral("拡大前で無限大になっている部分が有ります。再入力して下さい");
        if (ReadNumber(after) < ReadNumber(before) && !IsInfinityMarker(after))
            return QStringLiteral("拡大していない部分が有ります。再入力して下さい。");
    }
    for (int r = 0; r < PairsPerKind; ++r) {
        const QString& before = texts[10 + r];
        const QString& after = texts[15 + r];
        if (IsInfinityMarker(after))
            return QStringLiteral("縮小後で無限大になっている部分が有ります。再入力して下さい");
        if (ReadNumber(after) > ReadNumber(before) && !IsInfinityMarker(before))
            return QStringLiteral("縮小していない部分が有ります。再入力して下さい。");
    }
    return std::nullopt;
}

// A field filled from the list turns black behind its yellow text.
void PaintPicked(QWidget* field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(0, 0, 0));
    field->setPalette(palette);
}

}  // namespace

Kakudai::Kakudai(Dialogs& dialogs, QWidget* owner)
    : QWidget(owner, ToolWindowFlags), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("kakudai"));
    setWindowTitle(QStringLiteral("管径が拡大縮小する部分の設定"));
    SetUpFixedWindow(this, KakudaiWidth, KakudaiHeight);
    move(TwipsToPixels(KakudaiLeft), TwipsToPixels(KakudaiTop));
    controls_ = BuildControls(this, KakudaiLayout());

    auto* combo = controls_.get<ListCombo>(QStringLiteral("Combo1"));
    combo->setItems(calc::NominalSizes() + QStringList{calc::InfinityMarker});
    combo->setEnabled(false);
    auto* ok = controls_.get<QPushButton>(QStringLiteral("Command1"));
    auto* cancelButton = controls_.get<QPushButton>(QStringLiteral("Command2"));

    QWidget* previous = ok;
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(cancelButton);
    chain(Field(controls_, 0));
    for (int k = 9; k >= 1; --k)
        chain(Field(controls_, k));
    for (int k = 10; k < KakudaiFieldCount; ++k)
        chain(Field(controls_, k));
    chain(combo);
    // The chain is a ring; make the window open at its head.
    ok->setFocus();

    for (int k = 0; k < KakudaiFieldCount; ++k)
        connect(Field(controls_, k), &TextBox::clicked, this, [this, k] { clickField(k); });
    // activated rather than currentIndexChanged: choosing the item that is
    // still selected from the last pick must fill the newly clicked field too.
    connect(combo, &QComboBox::activated, this, &Kakudai::pick);
    connect(ok, &QPushButton::clicked, this, &Kakudai::accept);
    connect(cancelButton, &QPushButton::clicked, this, &Kakudai::cancel);
}

calc::DiameterTexts Kakudai::diameters() const
{
    calc::DiameterTexts texts;
    for (int k = 0; k < KakudaiFieldCount; ++k)
        texts[k] = Field(controls_, k)->text();
    return texts;
}

void Kakudai::clickField(int k)
{
    activeField_ = k;
    Field(controls_, k)->clear();
    controls_.widget(QStringLiteral("Combo1"))->setEnabled(true);
}

void Kakudai::pick(int index)
{
    TextBox* field = Field(controls_, activeField_);
    field->setText(calc::BoreDiameter(index));
    PaintPicked(field);
    controls_.widget(QStringLiteral("Combo1"))->setEnabled(false);
    field->setFocus();
}

void Kakudai::accept()
{
    const calc::DiameterTexts texts = diameters();
    if (const std::optional<QString> refusal = RefusalOf(texts)) {
        ShowError(dialogs_, this, *refusal);
        return;
    }
    controls_.widget(QStringLiteral("Command2"))->setEnabled(true);
    savedDiameters_ = texts;
    emit closedByButton();
    hide();
}

void Kakudai::cancel()
{
    for (int k = 0; k < KakudaiFieldCount; ++k)
        Field(controls_, k)->setText(savedDiameters_[k]);
    emit closedByButton();
    hide();
}

void Kakudai::closeEvent(QCloseEvent* event)
{
    CloseAsCancel(event, controls_.get<QPushButton>(QStringLiteral("Command2")));
}
