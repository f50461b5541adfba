#include "datafile/line_memo.h"

#include <algorithm>

namespace datafile {

const LineTexts* LineMemo::find(int number, QByteArrayView bytes) const
{
    const Entry& entry = entries_[static_cast<std::size_t>(number)];
    return entry.set && entry.bytes.size() == bytes.size()
                   && std::equal(bytes.begin(), bytes.end(), entry.bytes.cbegin())
               ? &entry.texts
               : nullptr;
}

void LineMemo::remember(int number, QByteArrayView bytes, const LineTexts& texts)
{
    Entry& entry = entries_[static_cast<std::size_t>(number)];
    if (bytes.size() > MaxBytes) {
        entry.set = false;
        return;
    }
    // In place, so that a line that changes from file to file reuses the room.
    entry.bytes.resize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), entry.bytes.begin());
    entry.texts = texts;
    entry.set = true;
}

}  // namespace datafile
