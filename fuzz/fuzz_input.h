#pragma once
// Takes a fuzz input apart: leading bytes for small choices, then texts
// separated by a byte that no text holds, each read as UTF-8 so that the
// fuzzer's ASCII mutations reach the number syntax quickly.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : data_(data),
          size_(size)
    {}

    // The next byte, or 0 once the input is used up.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    // The next sizeof(T) bytes as the bits of a T, zero-padded at the end.
    template <typename T>
    T bits()
    {
        unsigned char raw[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T); ++i)
            raw[i] = byte();
        T value;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

    // The bytes up to the next separator (or the end) as a text.
    QString text(char separator = '\x1f')
    {
        const std::size_t begin = at_;
        while (at_ < size_ && data_[at_] != static_cast<std::uint8_t>(separator))
            ++at_;
        const QString result =
            QString::fromUtf8(reinterpret_cast<const char*>(data_ + begin), static_cast<qsizetype>(at_ - begin));
        if (at_ < size_)
            ++at_;  // the separator
        return result;
    }

    // Everything not yet taken, as raw bytes.
    QByteArray rest()
    {
        const QByteArray result(reinterpret_cast<const char*>(data_ + at_), static_cast<qsizetype>(size_ - at_));
        at_ = size_;
        return result;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
