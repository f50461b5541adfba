#pragma once
// Saving the case to a data file. The file is replaced as a whole or not at
// all: a save that fails for any reason leaves the earlier file as it was.
// The caller sets the window caption and clears Modified on success; this
// routine changes nothing but the file.

#include "datafile/case_fields.h"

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
    int line = 0;                // Unencodable: the file line the text belongs on
    std::optional<Field> field;  // Unencodable: the field that holds it, where there is one
    QString message;             // Japanese, for a message box; empty when saved
    bool ok() const { return status == SaveStatus::Saved; }
};

SaveResult SaveCase(const QString& path, const CaseFields& fields);

}  // namespace datafile
