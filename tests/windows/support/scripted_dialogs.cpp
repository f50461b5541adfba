#include "scripted_dialogs.h"

using namespace windows;

void ScriptedDialogs::message(QWidget*, MessageIcon icon, const QString& title, const QString& text)
{
    shown.append(ShownMessage{icon, title, text, false});
}

Answer ScriptedDialogs::askYesNoCancel(QWidget*, const QString& title, const QString& text)
{
    shown.append(ShownMessage{MessageIcon::None, title, text, true});
    if (answers.empty())
        return Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::nextFileName(const FileDialogRequest& request)
{
    fileRequests.append(request);
    if (fileNames.empty())
        return std::nullopt;
    const QString name = fileNames.front();
    fileNames.pop_front();
    if (name.isNull())
        return std::nullopt;
    return name;
}

std::optional<QString> ScriptedDialogs::openFileName(QWidget*, const FileDialogRequest& request)
{
    return nextFileName(request);
}

std::optional<QString> ScriptedDialogs::saveFileName(QWidget*, const FileDialogRequest& request)
{
    return nextFileName(request);
}

bool ScriptedDialogs::showHelp(QWidget*, const QString& path)
{
    helpShown.append(path);
    return helpResult;
}
