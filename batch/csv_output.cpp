#include "batch/csv_output.h"

#include "batch/figure_text.h"

#include <algorithm>

namespace batch {
namespace {

const QString RecordEnd = QStringLiteral("\r\n");
constexpr int FigureCount = 6;

// In double quotes, inner ones doubled, when the text holds a comma, a
// double quote, a CR or an LF; as it stands otherwise.
QString CsvField(const QString& text)
{
    const auto special = [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; };
    if (std::none_of(text.begin(), text.end(), special))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString RouteName(calc::Route route)
{
    switch (route) {
    case calc::Route::Plain:
        return QStringLiteral("plain");
    case calc::Route::MultiTube:
        return QStringLiteral("multi-tube");
    case calc::Route::Mixer:
        return QStringLiteral("mixer");
    case calc::Route::MultiTubeMixer:
        return QStringLiteral("multi-tube+mixer");
    }
    return {};
}

}  // namespace

QString CsvHeader()
{
    return QStringLiteral("file,route,u (m/s),Re,E (J/kg),E (kgf・m/kg),P (kPa),P (kgf/cm2),message") + RecordEnd;
}

QString CsvRow(const QString& path, const CaseOutcome& outcome)
{
    // One text built in place: a row is written for every file of a run.
    QString row = CsvField(path);
    row.reserve(row.size() + 128);
    if (outcome.ok()) {
        const calc::RunFigures& f = outcome.run.figures;
        row += u',';
        row += RouteName(f.route);
        for (const float value : {f.u, f.Re, f.E, f.EKgf, f.PKpa, f.PKgfCm2}) {
            row += u',';
            row += FigureText(value);
        }
        row += u',';
    } else {
        for (int i = 0; i < 1 + 1 + FigureCount; ++i)  // before the route, each figure and the message
            row += u',';
        row += CsvField(QString(*outcome.message).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    }
    return row + RecordEnd;
}

}  // namespace batch
