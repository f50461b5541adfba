#pragma once
// The one seam through which the windows talk to a person outside their own
// controls: message boxes, the Yes/No/Cancel question, the file dialogs and
// the help viewer. The real implementation shows Qt dialogs; tests install a
// scripted one that answers at once and records what was shown.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace windows {

enum class MessageIcon { None, Error };
enum class Answer { Yes, No, Cancel };

struct FileDialogRequest {
    QString title;        // "ファイルを開く" or "保存"
    QString fileName;     // the initial file name
    QStringList filters;  // "データーファイル(*.txt)", "すべてのファイル(*.*)"
    QString defaultSuffix = QStringLiteral("txt");
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with an OK button only.
    virtual void message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) = 0;
    // Yes, No and Cancel without an icon; Yes is the default button.
    virtual Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen file name, or nothing when the dialog was cancelled.
    virtual std::optional<QString> openFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // Shows the help file; false when it cannot be shown.
    virtual bool showHelp(QWidget* parent, const QString& path) = 0;
};

// The application title, the caption of message boxes without one of their own.
inline const QString ApplicationTitle = QStringLiteral("quelmar");

// Shows an error message with the application title.
inline void ShowError(Dialogs& dialogs, QWidget* parent, const QString& text)
{
    dialogs.message(parent, MessageIcon::Error, ApplicationTitle, text);
}

}  // namespace windows
