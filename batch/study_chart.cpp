#include "batch/study_chart.h"

#include "study/system_curve.h"

#include "calc/friction_loss.h"
#include "calc/numeric_text.h"

#include <QFileInfo>

namespace batch {
namespace {

constexpr int PumpSamples = 200;

plot::Series PumpSeries(const study::PumpCurve& pump)
{
    plot::Series series;
    series.name = QStringLiteral("ポンプ曲線");
    series.color = PumpColor;
    QList<QPointF> line;
    for (int i = 0; i <= PumpSamples; ++i) {
        const double Q = pump.minimumFlow() + (pump.maximumFlow() - pump.minimumFlow()) * i / PumpSamples;
        line << QPointF(Q, pump.head(Q));
    }
    series.pieces << line;
    for (const study::PumpPoint& p : pump.points())
        series.marks << QPointF(p.Q, p.H);
    return series;
}

}  // namespace

std::optional<double> BoundaryCrossing(double x0, const calc::RunFigures& a, double x1, const calc::RunFigures& b)
{
    if (study::IsLaminar(a) == study::IsLaminar(b) || a.Re == b.Re)
        return std::nullopt;
    const double t = (calc::LaminarReynoldsLimit - static_cast<double>(a.Re)) / (static_cast<double>(b.Re) - a.Re);
    return x0 + t * (x1 - x0);
}

plot::Chart StudyChart(const QString& path, const study::Sweep& sweep, const std::vector<study::SweepPoint>& points,
                       const study::PumpCurve* pump, const study::OperatingPoint* point)
{
    const study::OverrideTarget& target = *sweep.target;
    const bool systemCurve = QLatin1String(target.name) == QLatin1String("V");
    plot::Chart chart;
    chart.title = QFileInfo(path).fileName() + (systemCurve ? QStringLiteral("　系の抵抗曲線") : QString());
    chart.xTitle =
        target.caption + (target.unit.isEmpty() ? QString() : QStringLiteral(" [") + target.unit + QLatin1Char(']'));
    chart.yTitle = pump ? QStringLiteral("揚程 [m]") : QStringLiteral("圧力損失 P [kPa]");

    plot::Series system;
    system.name = systemCurve ? QStringLiteral("系の抵抗曲線") : QStringLiteral("計算値");
    system.color = SystemColor;
    system.dots = points.size() <= 40;
    QList<QPointF> piece;
    const study::SweepPoint* previous = nullptr;
    double previousX = 0;
    for (const study::SweepPoint& p : points) {
        const double x = calc::ReadNumber(p.value);
        if (!p.outcome.ok()) {
            if (!piece.isEmpty())
                system.pieces << piece;
            piece.clear();
            previous = nullptr;
            continue;
        }
        const calc::RunFigures& f = p.outcome.run.figures;
        if (previous) {
            // The loss jumps at the boundary: the curve is not drawn across it.
            if (const std::optional<double> at = BoundaryCrossing(previousX, previous->outcome.run.figures, x, f)) {
                chart.lines << plot::VerticalLine{*at, QStringLiteral("Re = 2300（層流｜乱流）"), BoundaryColor};
                system.pieces << piece;
                piece.clear();
            }
        }
        piece << QPointF(x, pump ? study::SystemHead(f) : f.PKpa);
        previous = &p;
        previousX = x;
    }
    if (!piece.isEmpty())
        system.pieces << piece;
    chart.series << system;

    if (pump) {
        chart.series << PumpSeries(*pump);
        if (point && point->kind == study::OperatingPoint::Kind::Found) {
            const float head = study::SystemHead(point->outcome.run.figures);
            chart.markers << plot::Marker{QPointF(point->Q, head),
                                          QStringLiteral("運転点 Q = %1 m3/h, 揚程 %2 m")
                                              .arg(QString::number(point->Q, 'g', 4), QString::number(head, 'g', 4)),
                                          OperatingPointColor};
        }
    }
    return chart;
}

}  // namespace batch
