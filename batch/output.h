#pragma once
// Standard output in UTF-8 through one buffer, so that a run over many files
// makes few system calls, and with every failed write remembered: output
// that could not be written (a full disk, a closed pipe) must fail the run
// with a message, as GNU tools do.

#include <QStringEncoder>
#include <QStringView>

namespace batch {

class Output {
public:
    explicit Output(int fd);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void write(QStringView text);
    // Writes what is buffered. False once any write has failed.
    bool flush();
    bool failed() const { return error_ != 0; }
    int error() const { return error_; }  // errno of the first failed write

private:
    void drain();

    int fd_;
    QStringEncoder encoder_{QStringConverter::Utf8};
    char buffer_[64 * 1024];
    qsizetype size_ = 0;
    int error_ = 0;
};

}  // namespace batch
