#pragma once
// Walking a window's Tab order as a user does.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

inline QString FocusedObjectName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// Presses Tab steps times from the focused control and names, after each
// press, the control that holds the focus.
inline QStringList TabWalk(int steps, const std::function<QString()>& focusedName = FocusedObjectName)
{
    QStringList reached;
    for (int i = 0; i < steps; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            break;
        QTest::keyClick(focused, Qt::Key_Tab);
        reached << focusedName();
    }
    return reached;
}
