#include "datafile/save_case.h"

#include "datafile/file_title.h"
#include "datafile/messages.h"
#include "datafile/write_case.h"

#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace datafile {
namespace {

QString RefusalMessage(const Unencodable& refusal)
{
    switch (refusal.reason) {
    case UnwritableReason::NotInCodePage:
        break;
    case UnwritableReason::LineBreak:
        return LineBreakMessage(refusal.line, refusal.name);
    case UnwritableReason::RowSeparator:
        return RowSeparatorMessage(refusal.line, refusal.name, refusal.character);
    }
    return UnencodableMessage(refusal.line, refusal.name, refusal.character);
}

}  // namespace

SaveResult SaveCase(const QString& path, const CaseFields& fields)
{
    // Everything is encoded before the file is touched, so a refused text
    // leaves no trace.
    const EncodedCase encoded = EncodeCase(FileTitle(path), fields);
    if (const std::optional<Unencodable>& refusal = encoded.refusal)
        return {SaveStatus::Unencodable, refusal->line, refusal->field, RefusalMessage(*refusal)};

    // A read-only file is protected by its owner; renaming over it would
    // replace it all the same.
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        return {SaveStatus::CannotCreate, 0, std::nullopt, CannotCreateMessage(path)};
    // QSaveFile would rename its temporary file over a named pipe or a device
    // node and so replace it with a data file: /dev/null itself, for root.
    if (target.exists() && !target.isFile() && !target.isDir())
        return {SaveStatus::CannotCreate, 0, std::nullopt, NotAFileMessage(path)};

    // QSaveFile writes a temporary file beside the target and renames it over
    // the target only once every byte is on disk. Unbuffered: QSaveFile
    // notices only the failures of write() itself, and a buffered write of a
    // case fails later, when commit flushes it; the full disk then went
    // unnoticed and an empty file replaced the earlier one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {SaveStatus::CannotCreate, 0, std::nullopt, CannotCreateMessage(path)};
    // Without a commit the destructor discards the temporary file. commit
    // ignores a failing sync, which is where some file systems first report
    // a full disk, so the sync is made and checked here.
    if (file.write(encoded.bytes) != encoded.bytes.size() || ::fsync(file.handle()) != 0)
        return {SaveStatus::WriteFailed, 0, std::nullopt, WriteFailedMessage(path)};
    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError)
            return {SaveStatus::CannotCreate, 0, std::nullopt, CannotCreateMessage(path)};
        return {SaveStatus::WriteFailed, 0, std::nullopt, WriteFailedMessage(path)};
    }
    return {};
}

}  // namespace datafile
