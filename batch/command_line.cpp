#include "batch/command_line.h"

namespace batch {

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    int inputNames = 0;  // how many "-" and "-0" stood for files
    for (const QString& argument : arguments) {
        // After "--", "-" and "-0" are file names like any other.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-'))) {
            line.files << argument;
        } else if (argument == QStringLiteral("-") || argument == QStringLiteral("-0")) {
            line.names = argument == QStringLiteral("-") ? CommandLine::Names::InputLines : CommandLine::Names::InputNulSeparated;
            ++inputNames;
        } else if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--csv")) {
            line.csv = true;
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            help = true;
        } else if (argument == QStringLiteral("--version")) {
            version = true;
        } else {
            line.action = CommandLine::Action::WrongUsage;
            line.problem = QStringLiteral("不明なオプション「%1」です。").arg(argument);
            return line;
        }
    }
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (inputNames > 1 || (inputNames == 1 && !line.files.isEmpty())) {
        line.action = CommandLine::Action::WrongUsage;
        line.problem = QStringLiteral("「-」と「-0」は、ほかのデータファイル名と一緒には指定できません。");
    } else if (line.files.isEmpty() && inputNames == 0) {
        line.action = CommandLine::Action::WrongUsage;
        line.problem = QStringLiteral("データファイルが指定されていません。");
    }
    return line;
}

}  // namespace batch
