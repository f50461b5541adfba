#include "batch/csv_output.h"

#include "checks/finding_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace batch {

QString CsvField(const QString& text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString FigureText(float value) { return QString::number(static_cast<double>(value), 'g', 9); }

namespace {

const QString RecordEnd = QStringLiteral("\r\n");
constexpr int FigureCount = 6;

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

// Empty where an extreme laminar case's 16 / Re left the float range.
QString FactorText(float value) { return std::isfinite(value) ? FigureText(value) : QString(); }

QString ChecksField(const checks::Findings& findings)
{
    QStringList entries;
    for (const checks::Finding& finding : findings)
        entries << checks::FindingCode(finding.kind) + QStringLiteral(": ") + checks::FindingText(finding);
    return CsvField(entries.join(QStringLiteral("; ")));
}

}  // namespace

QString CsvHeader(bool withChecks)
{
    return QStringLiteral("file,route,u (m/s),Re,E (J/kg),E (kgf・m/kg),P (kPa),P (kgf/cm2),message,f (Fanning)")
        + (withChecks ? QStringLiteral(",checks") : QString()) + RecordEnd;
}

QString CsvRow(const QString& path, const study::Outcome& outcome, const std::optional<checks::Findings>& findings)
{
    QStringList fields{CsvField(path)};
    if (outcome.ok()) {
        const calc::RunFigures& f = outcome.run.figures;
        fields << RouteName(f.route);
        for (const float value : {f.u, f.Re, f.E, f.EKgf, f.PKpa, f.PKgfCm2})
            fields << FigureText(value);
        fields << QString() << FactorText(f.fanning);
    } else {
        for (int i = 0; i < 1 + FigureCount; ++i)  // the route and the figures
            fields << QString();
        fields << CsvField(QString(*outcome.message).replace(QStringLiteral("\r\n"), QStringLiteral(" "))) << QString();
    }
    if (findings)
        fields << ChecksField(*findings);
    return fields.join(QLatin1Char(',')) + RecordEnd;
}

}  // namespace batch
