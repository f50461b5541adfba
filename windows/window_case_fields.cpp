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

namespace {

int offset(Field field, Field first) { return static_cast<int>(field) - static_cast<int>(first); }

bool inRange(Field field, Field first, Field last)
{
    return static_cast<int>(field) >= static_cast<int>(first) && static_cast<int>(field) <= static_cast<int>(last);
}

const char* form1Name(Field field)
{
    switch (field) {
    case Field::Combo1: return "Combo1";
    case Field::TextD: return "TextD";
    case Field::Text2: return "Text2";
    case Field::Combo2: return "Combo2";
    case Field::Textden: return "Textden";
    case Field::Textvis: return "Textvis";
    case Field::TextV: return "TextV";
    case Field::TextH: return "TextH";
    case Field::honsu: return "honsu";
    case Field::Check1_0: return "Check1_0";
    case Field::Check1_1: return "Check1_1";
    case Field::Text3: return "Text3";
    default: return nullptr;
    }
}

}  // namespace

QWidget* WindowCaseFields::widget(Field field) const
{
    if (inRange(field, Field::Form1Label2_0, Field::Form1Label2_8))
        return form1_.controls().widget(ArrayName("Label2", offset(field, Field::Form1Label2_0)));
    if (const char* name = form1Name(field))
        return form1_.controls().widget(QLatin1String(name));
    if (inRange(field, Field::PartsLabel1_0, Field::PartsLabel1_8))
        return form1_.parts().controls().widget(ArrayName("Label1", offset(field, Field::PartsLabel1_0)));
    if (inRange(field, Field::PartsLabel2_0, Field::PartsLabel2_7))
        return form1_.parts().controls().widget(ArrayName("Label2", offset(field, Field::PartsLabel2_0)));
    if (field == Field::Text9 || field == Field::Label11 || field == Field::Label12) {
        const char* name = field == Field::Text9 ? "Text9" : field == Field::Label11 ? "Label11" : "Label12";
        return form1_.parts().controls().widget(QLatin1String(name));
    }
    if (inRange(field, Field::KakudaiText1_0, Field::KakudaiText1_19))
        return form1_.kakudai().controls().widget(ArrayName("Text1", offset(field, Field::KakudaiText1_0)));
    if (inRange(field, Field::FrmsttikLabel1_0, Field::FrmsttikLabel1_4))
        return form1_.frmsttik().controls().widget(ArrayName("Label1", offset(field, Field::FrmsttikLabel1_0)));
    return form1_.frmsttik().controls().widget(ArrayName("Text1", offset(field, Field::FrmsttikText1_0)));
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
    const auto* list = form1_.controls().get<QListWidget>(QStringLiteral("List1"));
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
        return form1_.controls().get<Spinner>(ArrayName("VScroll1", index));
    return form1_.parts().controls().get<Spinner>(ArrayName("VScroll1", index - static_cast<int>(SpinnerId::Fitting0)));
}

bool WindowCaseFields::setSpinner(SpinnerId id, int value) { return spinner(id)->trySetValue(value); }

int WindowCaseFields::spinnerMinimum(SpinnerId id) const { return spinner(id)->minimum(); }

int WindowCaseFields::spinnerMaximum(SpinnerId id) const { return spinner(id)->maximum(); }

void WindowCaseFields::setEnabled(ButtonId button, bool enabled)
{
    switch (button) {
    case ButtonId::PartsEnter:
        form1_.parts().controls().widget(QStringLiteral("Command2"))->setEnabled(enabled);
        break;
    case ButtonId::PartsCancel:
        form1_.parts().controls().widget(QStringLiteral("Command3"))->setEnabled(enabled);
        break;
    case ButtonId::KakudaiCancel:
        form1_.kakudai().controls().widget(QStringLiteral("Command2"))->setEnabled(enabled);
        break;
    }
}
