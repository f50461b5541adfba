#include "batch/command_line.h"

namespace batch {

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is a file name like any other.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-")) {
            line.files << argument;
        } else if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--csv")) {
            line.csv = true;
        } else if (argument == QStringLiteral("--check")) {
            line.check = true;
        } else if (argument == QStringLiteral("--report")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                line.action = CommandLine::Action::WrongUsage;
                line.problem = QStringLiteral("--report の後にレポートのファイル名がありません。");
                return line;
            }
            line.reportPath = arguments[++i];
        } else if (argument.startsWith(QStringLiteral("--report=")) && argument.size() > 9) {
            line.reportPath = argument.mid(9);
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
    else if (line.files.isEmpty()) {
        line.action = CommandLine::Action::WrongUsage;
        line.problem = QStringLiteral("データファイルが指定されていません。");
    }
    return line;
}

}  // namespace batch
