#pragma once
// Answers the windows' dialogs at once and records what they showed.

#include "windows/dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

struct ShownMessage {
    windows::MessageIcon icon = windows::MessageIcon::None;
    QString title;
    QString text;
    bool question = false;  // Yes/No/Cancel rather than OK only
};

class ScriptedDialogs : public windows::Dialogs {
public:
    // Answers given in order; an exhausted queue answers Cancel / cancels the dialog.
    std::deque<windows::Answer> answers;
    // File dialog answers in order; a null QString() stands for Cancel.
    std::deque<QString> fileNames;

    QList<ShownMessage> shown;
    QList<windows::FileDialogRequest> fileRequests;
    QList<QString> helpShown;
    bool helpResult = true;

    void message(QWidget* parent, windows::MessageIcon icon, const QString& title, const QString& text) override;
    windows::Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> openFileName(QWidget* parent, const windows::FileDialogRequest& request) override;
    std::optional<QString> saveFileName(QWidget* parent, const windows::FileDialogRequest& request) override;
    bool showHelp(QWidget* parent, const QString& path) override;

    // The text of the last message, or the empty text.
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }

private:
    std::optional<QString> nextFileName(const windows::FileDialogRequest& request);
};
