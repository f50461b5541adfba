#include "batch/csv_output.h"

#include "batch/figure_text.h"

#include <QStringList>

#include <algorithm>

namespace batch {
namespace {

const QString RecordEnd = QStringLiteral("\r\n");
constexpr int FigureCount = 6;

// In double quotes, inner ones doubled, when the text holds a comma, a
// double quote, a CR or an LF; as it stands otherwise.
QString CsvField(const QString& text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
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
    QStringList fields{CsvField(path)};
    if (outcome.ok()) {
        const calc::RunFigures& f = outcome.run.figures;
        fields << RouteName(f.route);
        for (const float value : {f.u, f.Re, f.E, f.EKgf, f.PKpa, f.PKgfCm2})
            fields << FigureText(value);
        fields << QString();
    } else {
        for (int i = 0; i < 1 + FigureCount; ++i)  // the route and the figures
            fields << QString();
        fields << CsvField(QString(*outcome.message).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    }
    return fields.join(QLatin1Char(',')) + RecordEnd;
}

}  // namespace batch
