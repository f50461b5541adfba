#include "datafile/file_title.h"

namespace datafile {

QString FileTitle(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.mid(slash + 1);
}

}  // namespace datafile
