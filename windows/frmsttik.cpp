#include "windows/frmsttik.h"

#include "calc/mixer_entry.h"
#include "windows/controls/text_box.h"
#include "windows/controls/tight_wrap.h"
#include "windows/dialogs.h"
#include "windows/frmsttik_layout.h"
#include "windows/mixer_catalogue.h"
#include "windows/tool_window.h"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

TextBox* Field(const Controls& controls, int i) { return controls.get<TextBox>(ArrayName("Text1", i)); }

QListWidget* Catalogue(const Controls& controls) { return controls.get<QListWidget>(QStringLiteral("List1")); }

}  // namespace

Frmsttik::Frmsttik(Dialogs& dialogs, QWidget* owner)
    : QWidget(owner, ToolWindowFlags), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("frmsttik"));
    setWindowTitle(QStringLiteral("スタティックミキサー設定"));
    SetUpFixedWindow(this, FrmsttikWidth, FrmsttikHeight);
    controls_ = BuildControls(this, FrmsttikLayout());

    // Most captions are wider than their boxes and take two lines.
    for (const ControlRow& row : FrmsttikLayout())
        if (row.kind == ControlKind::Label)
            WrapTightly(controls_.get<QLabel>(QLatin1String(row.name)));

    QListWidget* list = Catalogue(controls_);
    const QFont catalogueFont = list->font();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(MixerCatalogue());
    // At Noto's own line height the list would show four rows; rows spaced
    // as the laid-out font set them show six.
    const QSize rowSize(list->sizeHintForColumn(0), QFontInfo(catalogueFont).pixelSize() + 2);
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(rowSize);

    auto* enterButton = controls_.get<QPushButton>(QStringLiteral("Command1"));
    auto* cancelButton = controls_.get<QPushButton>(QStringLiteral("Command2"));

    QWidget* previous = Field(controls_, 0);
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(Field(controls_, 1));
    chain(Field(controls_, 2));
    chain(Field(controls_, 3));
    chain(list);
    chain(Field(controls_, 4));
    chain(enterButton);
    chain(cancelButton);
    // The chain is a ring; make the window open at its head.
    Field(controls_, 0)->setFocus();

    // itemClicked also for the row that is already selected, so that a second
    // click on it undoes hand edits; selection changes cover the arrow keys.
    // The current row alone is not used: the list makes its first row current
    // when it takes the focus, which must not overwrite the fields.
    connect(list, &QListWidget::itemClicked, this, &Frmsttik::clickRow);
    connect(list, &QListWidget::itemSelectionChanged, this, &Frmsttik::clickRow);
    connect(enterButton, &QPushButton::clicked, this, &Frmsttik::enter);
    connect(cancelButton, &QPushButton::clicked, this, &Frmsttik::cancel);
}

calc::MixerCoefficientTexts Frmsttik::coefficients() const
{
    return {Field(controls_, 2)->text(), Field(controls_, 3)->text(), Field(controls_, 4)->text()};
}

void Frmsttik::clickRow()
{
    const QList<QListWidgetItem*> selected = Catalogue(controls_)->selectedItems();
    if (selected.isEmpty())
        return;
    const MixerFieldTexts texts = CutMixerRow(selected.first()->text());
    for (int i = 0; i < MixerFieldCount; ++i)
        Field(controls_, i)->setText(texts[i]);
}

void Frmsttik::enter()
{
    MixerFieldTexts texts;
    for (int i = 0; i < MixerFieldCount; ++i)
        texts[i] = Field(controls_, i)->text();
    if (const std::optional<calc::MixerEntryRefusal> refusal = calc::CheckMixerEntry(texts)) {
        ShowError(dialogs_, this, refusal->message);
        if (refusal->focus)
            Field(controls_, *refusal->focus)->setFocus();
        return;
    }
    controls_.widget(QStringLiteral("Command2"))->setEnabled(true);
    emit mixerEntered(Field(controls_, 0)->text(), Field(controls_, 1)->text());
    for (int i = 0; i < MixerFieldCount; ++i)
        savedMixer_[i] = Field(controls_, i)->text();
    emit closedByButton();
    hide();
}

void Frmsttik::cancel()
{
    for (int i = 0; i < MixerFieldCount; ++i)
        Field(controls_, i)->setText(savedMixer_[i]);
    emit closedByButton();
    hide();
}

void Frmsttik::closeEvent(QCloseEvent* event)
{
    CloseAsCancel(event, controls_.get<QPushButton>(QStringLiteral("Command2")));
}
