#include "datafile/load_case.h"

#include "datafile/apply_case.h"
#include "datafile/file_title.h"
#include "datafile/read_case_file.h"

namespace datafile {

LoadResult LoadCase(const QString& path, CaseFields& fields)
{
    const FileReadResult result = ReadCaseFile(path);
    // The open dialog accepts the name of a file that does not exist; such a
    // name loads nothing and says nothing.
    if (result.missing)
        return {LoadStatus::Silent, std::nullopt, FileTitle(path)};
    if (!result.read.ok())
        return {LoadStatus::Failed, result.read.error, FileTitle(path)};
    ApplyCase(result.read.file, fields);
    return {LoadStatus::Loaded, std::nullopt, FileTitle(path)};
}

}  // namespace datafile
