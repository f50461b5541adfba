#include "windows/qt_dialogs.h"

#include "windows/help_viewer.h"
#include "windows/shown_text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace windows {

namespace {

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(0));
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The open dialog accepts a name that does not exist yet (a new case can
    // be named), and saving replaces a file without asking.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!request.fileName.isEmpty()) {
        const QFileInfo info(request.fileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Sets the text of a message box as plain text, never rich text: it often
// holds a path or a value from a file, and rich text would load an <img>
// in it from the local file system. Room is left beside the text for the
// icon and the box's margins.
void SetBoxText(QMessageBox& box, QWidget* parent, const QString& text)
{
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 640;
    constexpr int IconAndMargins = 160;
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageBoxText(text, QFontMetrics(box.font()), std::max(screenWidth - IconAndMargins, 200)));
}

}  // namespace

QtDialogs::QtDialogs() = default;

QtDialogs::~QtDialogs() { delete helpViewer_.data(); }

void QtDialogs::message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title, QString(),
                    QMessageBox::Ok, parent);
    SetBoxText(box, parent, text);
    box.exec();
}

Answer QtDialogs::askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    SetBoxText(box, parent, text);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

std::optional<QString> QtDialogs::openFileName(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFileName(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

bool QtDialogs::showHelp(QWidget* parent, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    if (!helpViewer_)
        helpViewer_ = new HelpViewer(parent);
    if (!helpViewer_->load(path))
        return false;
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
    return true;
}

}  // namespace windows
