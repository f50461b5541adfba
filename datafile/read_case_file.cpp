#include "datafile/read_case_file.h"

#include "datafile/messages.h"

#include <QFile>
#include <QFileInfo>

namespace datafile {
namespace {

FileReadResult failure(CaseErrorKind kind, const QString& path)
{
    FileReadResult result;
    result.read.error = CaseError{kind, 0, LoadErrorMessage(kind, 0, path)};
    return result;
}

}  // namespace

FileReadResult ReadCaseFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        FileReadResult result;
        result.missing = true;
        return result;
    }
    if (info.isDir())
        return failure(CaseErrorKind::IsDirectory, path);
    if (!info.isFile())
        return failure(CaseErrorKind::NotAFile, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(CaseErrorKind::CannotOpen, path);
    FileReadResult result;
    result.read = ReadCase(file);
    return result;
}

}  // namespace datafile
