// The menu bar, its shortcuts (which win over the text boxes' own keys),
// help and the About box.

#include "windows/form1.h"

#include "windows/dialogs.h"
#include "windows/frm_about.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace windows {

namespace {

struct MenuItem {
    const char* name;
    const char16_t* caption;  // nullptr for a separator
    QKeySequence shortcut;
    void (Form1::*command)();
};

}  // namespace

void Form1::createMenus()
{
    auto addMenu = [this](const char* name, const char16_t* caption, std::initializer_list<MenuItem> items) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf16(caption));
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        for (const MenuItem& item : items) {
            QAction* action = item.caption ? menu->addAction(QString::fromUtf16(item.caption)) : menu->addSeparator();
            action->setObjectName(QLatin1String(item.name));
            if (!item.caption)
                continue;
            action->setShortcut(item.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this, item.command);
        }
    };
    addMenu("mnufile", u"ファイル(&F)",
            {{"mnufileopen", u"開く(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O), &Form1::openCommand},
             {"mnufilesave", u"保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::saveCommand},
             {"mnufileline", nullptr, {}, nullptr},
             {"mnufileclose", u"終了(&X)", QKeySequence(Qt::CTRL | Qt::Key_X), &Form1::exitCommand}});
    addMenu("menuhelpfile", u"ヘルプ(&H)",
            {{"menuhelpopen", u"ヘルプ(&H)", QKeySequence(Qt::CTRL | Qt::Key_H), &Form1::showHelp},
             {"mnuhelpline", nullptr, {}, nullptr},
             {"version", u"バージョン(&V)", QKeySequence(Qt::CTRL | Qt::Key_V), &Form1::showAbout}});
}

QAction* Form1::action(const QString& name) const { return findChild<QAction*>(name); }

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Text boxes claim Ctrl+X, Ctrl+V and others for cut and paste. The menu's
    // shortcuts act wherever the focus is in this window, so refuse those
    // keys to the text boxes here and let the shortcut fire.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget != this && widget->window() == this) {
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            for (const QAction* menuAction : findChildren<QAction*>())
                if (!menuAction->shortcut().isEmpty() && menuAction->shortcut() == pressed) {
                    event->ignore();
                    return true;
                }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::showHelp()
{
    // A missing or unreadable help file ends the command without a message.
    (void)dialogs_.showHelp(this, QCoreApplication::applicationDirPath() + QStringLiteral("/Quelmar.hlp"));
}

void Form1::showAbout()
{
    if (!about_)
        about_ = new FrmAbout(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

}  // namespace windows
