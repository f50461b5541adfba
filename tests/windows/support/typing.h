#pragma once
// Typing as a user types: ASCII through key presses, anything else committed
// by the input method, which is how Japanese text reaches a field.

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

inline void TypeText(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(field, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(field, &commit);
        }
    }
}

// Replaces the whole text of a line edit by typing.
inline void RetypeText(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    TypeText(field, text);
}
