#pragma once
// Data file names read from a stream, one at a time, for `-` (one name per
// line) and `-0` (names ended by NUL, as find -print0 writes them). Only one
// name is held at a time, so any number of names costs the same memory.

#include <QByteArray>

#include <optional>

namespace batch {

class NameReader {
public:
    // Names end at separator ('\n' or '\0'); the last needs none.
    NameReader(int fd, char separator);
    NameReader(const NameReader&) = delete;
    NameReader& operator=(const NameReader&) = delete;

    // The next name, its bytes as they stand; empty names are passed over.
    // Nothing at the end of the stream, or when reading fails (error()).
    std::optional<QByteArray> next();
    int error() const { return error_; }  // errno of the failed read, or 0

private:
    bool fill();

    int fd_;
    char separator_;
    char buffer_[64 * 1024];
    qsizetype begin_ = 0;
    qsizetype end_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

}  // namespace batch
