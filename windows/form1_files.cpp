// The file commands: open, save and exit with its save question. One file
// dialog state is shared by open and save, so each dialog opens on the
// current path.

#include "windows/form1.h"

#include "datafile/file_title.h"
#include "datafile/load_case.h"
#include "datafile/messages.h"
#include "datafile/save_case.h"
#include "windows/app_state.h"
#include "windows/dialogs.h"
#include "windows/shown_text.h"
#include "windows/window_case_fields.h"

namespace windows {

namespace {

FileDialogRequest FileRequest(const QString& title, const QString& fileName)
{
    FileDialogRequest request;
    request.title = title;
    request.fileName = fileName;
    request.filters = {QStringLiteral("データーファイル(*.txt)"), QStringLiteral("すべてのファイル(*.*)")};
    request.defaultSuffix = QStringLiteral("txt");
    return request;
}

QString CaptionFor(const QString& title)
{
    return ApplicationTitle + QStringLiteral(" - ") + LiteralWindowTitle(title);
}

}  // namespace

void Form1::openCommand()
{
    // Cancel leaves the dialog's name, which is the current path, so the
    // current file is read again.
    const std::optional<QString> chosen =
        dialogs_.openFileName(this, FileRequest(QStringLiteral("ファイルを開く"), dialogFileName_));
    const QString path = chosen.value_or(dialogFileName_);

    WindowCaseFields fields(*this);
    const datafile::LoadResult result = datafile::LoadCase(path, fields);
    if (result.status == datafile::LoadStatus::Failed) {
        // A refused file changed nothing, so the file the caption names stays
        // the current one: a later save or exit question must not aim at the
        // refused file.
        if (result.error)
            ShowError(dialogs_, this, datafile::CaseErrorMessage(*result.error));
        return;
    }
    dialogFileName_ = path;
    state_.currentPath = path;
    if (result.ok())
        setWindowTitle(CaptionFor(result.title));
}

bool Form1::saveToCurrentPath()
{
    WindowCaseFields fields(*this);
    const datafile::SaveResult result = datafile::SaveCase(state_.currentPath, fields);
    if (!result.ok()) {
        ShowError(dialogs_, this, datafile::SaveErrorMessage(result));
        return false;
    }
    setWindowTitle(CaptionFor(datafile::FileTitle(state_.currentPath)));
    state_.modified = false;
    return true;
}

void Form1::saveCommand()
{
    dialogFileName_ = state_.currentPath;
    if (const std::optional<QString> chosen =
            dialogs_.saveFileName(this, FileRequest(QStringLiteral("保存"), dialogFileName_)))
        dialogFileName_ = *chosen;
    if (dialogFileName_.isEmpty()) {
        dialogs_.message(this, MessageIcon::None, ApplicationTitle, QStringLiteral("名前が入力されていません"));
        return;
    }
    state_.currentPath = dialogFileName_;
    (void)saveToCurrentPath();
}

void Form1::exitCommand()
{
    if (!state_.currentPath.isEmpty() && state_.modified) {
        const QString question = datafile::FileTitle(state_.currentPath) + QStringLiteral("を保存していいですか");
        switch (dialogs_.askYesNoCancel(this, ApplicationTitle, question)) {
        case Answer::Yes:
            // A save that fails keeps the program open, so the case is not lost.
            if (!saveToCurrentPath())
                return;
            break;
        case Answer::No: break;
        case Answer::Cancel: return;
        }
    }
    close();
}

}  // namespace windows
