#pragma once
// Loading a data file into the windows. The whole file is read and checked
// first; only a file without any fault is applied, so a bad file changes
// nothing. The caller sets the window caption from title on success.

#include "datafile/case_error.h"
#include "datafile/case_fields.h"

#include <QString>

#include <optional>

namespace datafile {

enum class LoadStatus {
    Loaded,
    Silent,  // no file to load: the path is empty or names nothing
    Failed,  // see error; nothing was applied
};

struct LoadResult {
    LoadStatus status = LoadStatus::Loaded;
    std::optional<CaseError> error;  // Failed only
    QString title;                   // FileTitle of the path, for the caption
    bool ok() const { return status == LoadStatus::Loaded; }
};

LoadResult LoadCase(const QString& path, CaseFields& fields);

}  // namespace datafile
