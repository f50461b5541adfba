#include "batch/output.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace batch {

Output::Output(int fd)
    : fd_(fd)
{}

void Output::drain()
{
    qsizetype done = 0;
    while (done < size_ && error_ == 0) {
        const ssize_t wrote = ::write(fd_, buffer_ + done, static_cast<std::size_t>(size_ - done));
        if (wrote > 0)
            done += wrote;
        else if (wrote == 0)
            error_ = EIO;  // no progress and no reason: do not spin
        else if (errno != EINTR)
            error_ = errno;
    }
    size_ = 0;
}

void Output::write(QStringView text)
{
    // A long text goes through in pieces that fit the buffer even at the
    // three bytes that one UTF-16 unit may take.
    constexpr qsizetype Piece = sizeof buffer_ / 4;
    while (!text.isEmpty() && error_ == 0) {
        qsizetype length = std::min(text.size(), Piece);
        if (length < text.size() && text[length - 1].isHighSurrogate())
            --length;  // a surrogate pair is encoded whole
        if (size_ + encoder_.requiredSpace(length) > qsizetype(sizeof buffer_))
            drain();
        char* const end = encoder_.appendToBuffer(buffer_ + size_, text.first(length));
        size_ = end - buffer_;
        text = text.sliced(length);
    }
}

bool Output::flush()
{
    if (error_ == 0 && size_ > 0)
        drain();
    return error_ == 0;
}

}  // namespace batch
