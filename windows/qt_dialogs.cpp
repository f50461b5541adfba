#include "windows/qt_dialogs.h"

#include "windows/help_viewer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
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

}  // namespace

QtDialogs::QtDialogs() = default;

QtDialogs::~QtDialogs() { delete helpViewer_.data(); }

void QtDialogs::message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QMessageBox::Ok, parent);
    box.exec();
}

Answer QtDialogs::askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> QtDialogs::openFileName(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFileName(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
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
