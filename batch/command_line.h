#pragma once
// The arguments of quelmar-calc: options first or among the files, "--"
// ends the options so that a file name may start with "-".

#include <QString>
#include <QStringList>

namespace batch {

struct CommandLine {
    enum class Action { Compute, Help, Version, WrongUsage };
    // Where the names of the data files come from: the command line, or
    // standard input for "-" (one a line) or "-0" (NUL-separated) given as
    // the only file.
    enum class Names { Arguments, InputLines, InputNulSeparated };
    Action action = Action::Compute;
    bool csv = false;
    QStringList files;
    Names names = Names::Arguments;
    QString problem;  // WrongUsage: what is wrong, in Japanese
};

// arguments without the program's own name. An unknown option is wrong
// usage even next to --help; --help wins over --version; without either,
// at least one file is needed.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace batch
