#include "datafile/load_case.h"

#include "datafile/apply_case.h"
#include "datafile/file_title.h"
#include "datafile/messages.h"
#include "datafile/read_case.h"

#include <QFile>
#include <QFileInfo>

namespace datafile {
namespace {

LoadResult Failure(CaseErrorKind kind, const QString& path)
{
    return {LoadStatus::Failed, CaseError{kind, 0, LoadErrorMessage(kind, 0, path)}, FileTitle(path)};
}

}  // namespace

LoadResult LoadCase(const QString& path, CaseFields& fields)
{
    // The open dialog accepts the name of a file that does not exist; such a
    // name loads nothing and says nothing.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {LoadStatus::Silent, std::nullopt, FileTitle(path)};
    if (info.isDir())
        return Failure(CaseErrorKind::IsDirectory, path);
    // Opening a named pipe waits for a writer that may never come, which
    // froze the window; a device such as /dev/zero is no data file either.
    if (!info.isFile())
        return Failure(CaseErrorKind::NotAFile, path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(CaseErrorKind::CannotOpen, path);
    const ReadResult read = ReadCase(file);
    file.close();
    if (!read.ok())
        return {LoadStatus::Failed, read.error, FileTitle(path)};

    ApplyCase(read.file, fields);
    return {LoadStatus::Loaded, std::nullopt, FileTitle(path)};
}

}  // namespace datafile
