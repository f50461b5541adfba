#pragma once
// Saving the case to a data file. The file is replaced as a whole or not at
// all: a save that fails for any reason leaves the earlier file as it was.
// The caller sets the window caption and clears Modified on success; this
// routine changes nothing but the file. A failed save carries what its
// message needs; SaveErrorMessage (messages.h) builds the text where it is
// shown.

#include "datafile/case_fields.h"
#include "datafile/write_case.h"

#include <QString>

#include <optional>

namespace datafile {

enum class SaveStatus {
    Saved,
    Unencodable,   // a text that code page 932 or its line cannot hold; nothing written
    CannotCreate,  // the file cannot be created or replaced
    WriteFailed,   // writing failed part way (a full disk); the earlier file stays
};

struct SaveResult {
    SaveStatus status = SaveStatus::Saved;
    // Unencodable: where the text belongs and what stops it (see Unencodable).
    int line = 0;                  // the file line the text belongs on
    std::optional<Field> field{};  // the field that holds it, where there is one
    QString name{};                // Japanese name of what holds it
    QString character{};           // the character that cannot be written
    UnwritableReason reason = UnwritableReason::NotInCodePage;
    // CannotCreate, WriteFailed: the file, and the system's error number (errno)
    // that says why, 0 when it is not known.
    QString path{};
    int error = 0;
    bool notAFile = false;  // CannotCreate: the path names a named pipe, a device or a socket
    bool ok() const { return status == SaveStatus::Saved; }
};

SaveResult SaveCase(const QString& path, const CaseFields& fields);

}  // namespace datafile
