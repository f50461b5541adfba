#include "support/case_texts.h"

#include "windows/controls/check_box.h"
#include "windows/form1.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace windows;

std::map<QString, QString> CaseTexts(Form1& window)
{
    std::map<QString, QString> texts;
    const QList<QWidget*> windows{&window, &window.parts(), &window.kakudai(), &window.frmsttik()};
    for (QWidget* top : windows) {
        const QString prefix = top->objectName() + QLatin1Char('.');
        for (auto* line : top->findChildren<QLineEdit*>())
            if (!line->objectName().isEmpty() && !qobject_cast<QComboBox*>(line->parentWidget()))
                texts[prefix + line->objectName()] = line->text();
        for (auto* label : top->findChildren<QLabel*>())
            if (!label->objectName().isEmpty())
                texts[prefix + label->objectName()] = label->text();
        for (auto* combo : top->findChildren<QComboBox*>())
            texts[prefix + combo->objectName()] = combo->currentText();
        for (auto* check : top->findChildren<CheckBox*>())
            texts[prefix + check->objectName()] = QString::number(check->value());
    }
    return texts;
}

QStringList ResultsList(const Form1& window)
{
    QStringList entries;
    const auto* list = window.controls().get<QListWidget>(QStringLiteral("List1"));
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}
