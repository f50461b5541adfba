// quelmar-calc: computes quelmar data files from the command line, with the
// calculator's own reading and calculation and without any window.

#include "batch/case_outcome.h"
#include "batch/command_line.h"
#include "batch/csv_output.h"
#include "batch/help_text.h"
#include "batch/name_reader.h"
#include "batch/native_name.h"
#include "batch/output.h"
#include "batch/text_output.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int AllComputed = 0;
constexpr int SomeNotComputed = 1;
constexpr int WrongUsage = 2;

void WriteError(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Figures that never reached their reader are not a success either.
int Finish(batch::Output& out, int status)
{
    if (out.flush())
        return status;
    WriteError(QStringLiteral("quelmar-calc: 出力を書き込めませんでした: %1\n").arg(SystemReason(out.error())));
    return SomeNotComputed;
}

}  // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    // The arguments' own bytes: QCoreApplication::arguments() replaces what
    // is not UTF-8, and a file with a Shift_JIS name would not be found.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << batch::NameFromBytes(argv[i]);
    const batch::CommandLine line = batch::ParseCommandLine(arguments);
    batch::Output out(STDOUT_FILENO);
    switch (line.action) {
    case batch::CommandLine::Action::Help:
        out.write(batch::HelpText());
        return Finish(out, AllComputed);
    case batch::CommandLine::Action::Version:
        out.write(batch::VersionText());
        return Finish(out, AllComputed);
    case batch::CommandLine::Action::WrongUsage:
        WriteError(batch::WrongUsageText(batch::ShownName(line.problem)));
        return WrongUsage;
    case batch::CommandLine::Action::Compute:
        break;
    }

    // On a terminal each file shows as soon as it is computed.
    const bool eachAtOnce = ::isatty(STDOUT_FILENO) == 1;
    if (line.csv)
        out.write(batch::CsvHeader());
    int status = AllComputed;
    bool first = true;
    // False once the output fails: there is no point in computing further.
    const auto compute = [&](QByteArrayView path, const QString& shownName) {
        const batch::CaseOutcome outcome
            = batch::ComputeCaseFile(path, shownName, line.csv ? batch::Needs::FiguresOnly : batch::Needs::Report);
        if (!outcome.ok())
            status = SomeNotComputed;
        if (line.csv) {
            out.write(batch::CsvRow(shownName, outcome));
        } else {
            if (!first)
                out.write(u"\n");
            out.write(batch::TextBlock(shownName, outcome));
        }
        first = false;
        return eachAtOnce ? out.flush() : !out.failed();
    };

    if (line.names == batch::CommandLine::Names::Arguments) {
        for (const QString& file : line.files)
            if (!compute(batch::BytesOfName(file), batch::ShownName(file)))
                break;
        return Finish(out, status);
    }
    const char separator = line.names == batch::CommandLine::Names::InputLines ? '\n' : '\0';
    batch::NameReader names(STDIN_FILENO, separator);
    while (const std::optional<QByteArray> name = names.next())
        if (!compute(*name, batch::ShownName(batch::NameFromBytes(*name))))
            break;
    if (names.error() != 0) {
        WriteError(QStringLiteral("quelmar-calc: 標準入力からデータファイル名を読み込めませんでした: %1\n").arg(SystemReason(names.error())));
        status = SomeNotComputed;
    }
    return Finish(out, status);
}
