#include "batch/name_reader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace batch {

NameReader::NameReader(int fd, char separator)
    : fd_(fd),
      separator_(separator)
{}

bool NameReader::fill()
{
    ssize_t got = 0;
    do
        got = ::read(fd_, buffer_, sizeof buffer_);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        error_ = errno;
    begin_ = 0;
    end_ = got > 0 ? got : 0;
    ended_ = got <= 0;
    return !ended_;
}

std::optional<QByteArray> NameReader::next()
{
    QByteArray name;  // the part of a name that began in an earlier buffer
    for (;;) {
        if (begin_ == end_ && (ended_ || !fill())) {
            if (error_ != 0 || name.isEmpty())
                return std::nullopt;
            return name;
        }
        const char* const start = buffer_ + begin_;
        const void* found = std::memchr(start, separator_, static_cast<std::size_t>(end_ - begin_));
        const qsizetype length = found ? static_cast<const char*>(found) - start : end_ - begin_;
        name.append(start, length);
        begin_ += length + (found ? 1 : 0);
        if (found && !name.isEmpty())
            return name;
    }
}

}  // namespace batch
