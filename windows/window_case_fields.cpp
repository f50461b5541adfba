#include "windows/window_case_fields.h"

#include "calc/numeric_text.h"
#include "windows/controls/check_box.h"
#include "windows/controls/list_combo.h"
#include "windows/controls/report_box.h"
#include "windows/controls/spinner.h"
#include "windows/form1.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace windows {

using datafile::ButtonId;
using datafile::Field;
using datafile::SpinnerId;

namespace {

int Offset(Field field, Field first) { return static_cast<int>(field) - static_cast<int>(first); }

bool InRange(Field field, Field first, Field last)
{
    return static_cast<int>(field) >= static_cast<int>(first) && static_cast<int>(field) <= static_cast<int>(last);
}

template <typename T, std::size_t N>
QWidget* Member(const std::array<T*, N>& controls, Field field, Field first)
{
    return controls.at(static_cast<std::size_t>(Offset(field, first)));
}

QWidget* Form1Control(const Form1Ui& ui, Field field)
{
    switch (field) {
    case Field::Combo1: return ui.Combo1;
    case Field::TextD: return ui.TextD;
    case Field::Text2: return ui.Text2;
    case Field::Combo2: return ui.Combo2;
    case Field::Textden: return ui.Textden;
    case Field::Textvis: return ui.Textvis;
    case Field::TextV: return ui.TextV;
    case Field::TextH: return ui.TextH;
    case Field::honsu: return ui.honsu;
    case Field::Check1_0: return ui.Check1[0];
    case Field::Check1_1: return ui.Check1[1];
    case Field::Text3: return ui.Text3;
    default: return nullptr;
    }
}

}  // namespace

QWidget* WindowCaseFields::widget(Field field) const
{
    if (InRange(field, Field::Form1Label2_0, Field::Form1Label2_8))
        return Member(form1_.ui().Label2, field, Field::Form1Label2_0);
    if (QWidget* control = Form1Control(form1_.ui(), field))
        return control;
    if (InRange(field, Field::PartsLabel1_0, Field::PartsLabel1_8))
        return Member(form1_.parts().ui().Label1, field, Field::PartsLabel1_0);
    if (InRange(field, Field::PartsLabel2_0, Field::PartsLabel2_7))
        return Member(form1_.parts().ui().Label2, field, Field::PartsLabel2_0);
    if (field == Field::Text9)
        return form1_.parts().ui().Text9;
    if (field == Field::Label11)
        return form1_.parts().ui().Label11;
    if (field == Field::Label12)
        return form1_.parts().ui().Label12;
    if (InRange(field, Field::KakudaiText1_0, Field::KakudaiText1_19))
        return Member(form1_.kakudai().ui().Text1, field, Field::KakudaiText1_0);
    if (InRange(field, Field::FrmsttikLabel1_0, Field::FrmsttikLabel1_4))
        return Member(form1_.frmsttik().ui().Label1, field, Field::FrmsttikLabel1_0);
    return Member(form1_.frmsttik().ui().Text1, field, Field::FrmsttikText1_0);
}

std::optional<QString> WindowCaseFields::existingText(Field field) const
{
    const bool kakudai = InRange(field, Field::KakudaiText1_0, Field::KakudaiText1_19);
    const bool frmsttik = InRange(field, Field::FrmsttikLabel1_0, Field::FrmsttikText1_4);
    const bool parts = InRange(field, Field::PartsLabel1_0, Field::Label12);
    if ((kakudai && !form1_.existingKakudai()) || (frmsttik && !form1_.existingFrmsttik())
        || (parts && !form1_.existingParts()))
        return std::nullopt;
    return text(field);
}

QString WindowCaseFields::text(Field field) const
{
    QWidget* control = widget(field);
    if (auto* check = qobject_cast<CheckBox*>(control))
        return calc::NumberText(static_cast<std::int16_t>(check->value()));
    if (auto* report = qobject_cast<ReportBox*>(control))
        return report->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

QStringList WindowCaseFields::listEntries() const
{
    QStringList entries;
    const QListWidget* list = form1_.ui().List1;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

bool WindowCaseFields::setText(Field field, const QString& text)
{
    QWidget* control = widget(field);
    if (auto* list = qobject_cast<ListCombo*>(control))
        return list->trySetText(text);
    if (auto* report = qobject_cast<ReportBox*>(control)) {
        report->setText(text);
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(text);
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        return true;
    }
    return false;
}

bool WindowCaseFields::setCheck(Field field, int value)
{
    auto* check = qobject_cast<CheckBox*>(widget(field));
    return check && check->trySetValue(value);
}

Spinner* WindowCaseFields::spinner(SpinnerId id) const
{
    const int index = static_cast<int>(id);
    if (id <= SpinnerId::Tubes)
        return form1_.ui().VScroll1.at(static_cast<std::size_t>(index));
    return form1_.parts().ui().VScroll1.at(static_cast<std::size_t>(index - static_cast<int>(SpinnerId::Fitting0)));
}

bool WindowCaseFields::setSpinner(SpinnerId id, int value) { return spinner(id)->trySetValue(value); }

int WindowCaseFields::spinnerMinimum(SpinnerId id) const { return spinner(id)->minimum(); }

int WindowCaseFields::spinnerMaximum(SpinnerId id) const { return spinner(id)->maximum(); }

void WindowCaseFields::setEnabled(ButtonId button, bool enabled)
{
    switch (button) {
    case ButtonId::PartsEnter: form1_.parts().ui().Command2->setEnabled(enabled); break;
    case ButtonId::PartsCancel: form1_.parts().ui().Command3->setEnabled(enabled); break;
    case ButtonId::KakudaiCancel: form1_.kakudai().ui().Command2->setEnabled(enabled); break;
    }
}

}  // namespace windows
