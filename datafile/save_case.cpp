#include "datafile/save_case.h"

#include "datafile/file_title.h"
#include "datafile/messages.h"
#include "datafile/write_case.h"

#include <QFileInfo>
#include <QSaveFile>

namespace datafile {

SaveResult SaveCase(const QString& path, const CaseFields& fields)
{
    // Everything is encoded before the file is touched, so a refused text
    // leaves no trace.
    const EncodedCase encoded = EncodeCase(FileTitle(path), fields);
    if (const std::optional<Unencodable>& refusal = encoded.refusal) {
        return {SaveStatus::Unencodable, refusal->line, refusal->field,
                UnencodableMessage(refusal->line, refusal->name, refusal->character)};
    }

    // A read-only file is protected by its owner; renaming over it would
    // replace it all the same.
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        return {SaveStatus::CannotCreate, 0, std::nullopt, CannotCreateMessage(path)};

    // QSaveFile writes a temporary file beside the target and renames it over
    // the target only once every byte is on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {SaveStatus::CannotCreate, 0, std::nullopt, CannotCreateMessage(path)};
    // Without a commit the destructor discards the temporary file.
    if (file.write(encoded.bytes) != encoded.bytes.size())
        return {SaveStatus::WriteFailed, 0, std::nullopt, WriteFailedMessage(path)};
    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError)
            return {SaveStatus::CannotCreate, 0, std::nullopt, CannotCreateMessage(path)};
        return {SaveStatus::WriteFailed, 0, std::nullopt, WriteFailedMessage(path)};
    }
    return {};
}

}  // namespace datafile
