#include "calc/friction_loss.h"

#include "exact.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace calc;

namespace {

// The reference case (shared/reference_case.h) in the friction loss's units: 27.6 mm bore, 10 m, water.
struct Pipe {
    float V = 2.0f, D = 0.0276f, rho = 1000.0f, mu = 0.001f, e = 1e-6f, L = 10.0f;
};

using Result = FrictionLossResult;

Result Run(const Pipe& p) { return FrictionLoss({.V = p.V, .D = p.D, .rho = p.rho, .mu = p.mu, .e = p.e, .L = p.L}); }

// A result variable that held another result before, as a caller's may.
Result RunInto(const Pipe& p, float Re, float u, float f)
{
    Result r{.E = f, .Re = Re, .u = u, .f = f, .outcome = {.completed = false, .updates = -1, .laminar = true}};
    r = Run(p);
    return r;
}

// Velocity and Reynolds number as FrictionLoss forms them, each stored as a float.
float ExpectedVelocity(const Pipe& p)
{
    const double radius = static_cast<double>(p.D) / 2;
    return static_cast<float>(static_cast<double>(p.V) / 3600 / (radius * radius * 3.14));
}

float ExpectedReynolds(const Pipe& p)
{
    return static_cast<float>(static_cast<double>(p.D) * ExpectedVelocity(p) * p.rho / p.mu);
}

// A pipe with the given Reynolds number and relative roughness.
Pipe PipeFor(double Re, double relativeRoughness)
{
    Pipe p;
    p.D = 0.1f;
    p.mu = 0.001f;
    p.rho = 1000.0f;
    const double u = Re * p.mu / (static_cast<double>(p.D) * p.rho);
    p.V = static_cast<float>(u * 3600 * (0.05 * 0.05 * 3.14));
    p.e = static_cast<float>(relativeRoughness * p.D);
    return p;
}

// |g − (−4·log10(e/D/3.71 + 1.26·g/Re))| relative to g, with g = ±1/√f:
// how far the result is from satisfying the Colebrook equation.
double ColebrookResidual(const Pipe& p, const Result& r)
{
    // g is negative for e/D above 3.71 (the logarithm's argument exceeds 1),
    // and f = 1/g² does not keep the sign.
    double best = std::numeric_limits<double>::infinity();
    for (double sign : {1.0, -1.0}) {
        const double g = sign / std::sqrt(static_cast<double>(r.f.value_or(0.0f)));
        const double argument = static_cast<double>(p.e) / p.D / 3.71 + 1.26 * g / r.Re;
        if (argument > 0)
            best = std::min(best, std::fabs(g + 4.0 * std::log10(argument)) / std::fabs(g));
    }
    return best;
}

}  // namespace

class TestFrictionLoss : public QObject {
    Q_OBJECT

private slots:
    void turbulentReferenceCase();
    void laminarAt50cP();
    void reynolds2300IsLaminar();
    void resultIgnoresCallersInitialValues_data();
    void resultIgnoresCallersInitialValues();
    void smoothPipeConverges();
    void iterationEndsOverTheWholeRange();
    void badInputsEnd_data();
    void badInputsEnd();
    void nonPositiveLogarithmIsNotCompleted();
};

void TestFrictionLoss::turbulentReferenceCase()
{
    const Pipe p;
    const Result r = Run(p);
    QVERIFY(r.outcome.completed);
    QCOMPARE(r.outcome.updates, 15);
    QCOMPARE(Exact(r.u), Exact(ExpectedVelocity(p)));
    QCOMPARE(Exact(r.Re), Exact(ExpectedReynolds(p)));
    QVERIFY(std::fabs(r.u - 0.929051) < 1e-6);
    QVERIFY(std::fabs(r.Re - 25641.8) < 0.05);
    // The float bits of FrictionLoss's steps in calc/friction_loss.h: every assignment rounded
    // to float, and f formed from the tested damped value g (forming it from
    // the last estimate x instead changes the last bits).
    QVERIFY(r.f.has_value());
    QCOMPARE(Exact(*r.f), Exact(FloatFromBits(0x3bc89724)));  // 0.00612153299
    QCOMPARE(Exact(r.E), Exact(FloatFromBits(0x40750abe)));   // 3.82878065
    QVERIFY(std::fabs(*r.f - 0.0061215) < 1e-7);
    QVERIFY(std::fabs(r.E - 3.82878) < 1e-5);
    QVERIFY(ColebrookResidual(p, r) < 2e-5);
}

void TestFrictionLoss::laminarAt50cP()
{
    Pipe p;
    p.mu = 0.05f;
    p.V = 0.05f;
    const Result r = Run(p);
    QVERIFY(r.outcome.completed);
    QCOMPARE(r.outcome.updates, 0);
    QCOMPARE(Exact(r.u), Exact(ExpectedVelocity(p)));
    QCOMPARE(Exact(r.Re), Exact(ExpectedReynolds(p)));
    const float E = static_cast<float>(32.0 * r.u * p.L * p.mu / (static_cast<double>(p.D) * p.D * p.rho));
    QCOMPARE(Exact(r.E), Exact(E));
    QVERIFY(std::fabs(r.u - 0.0232263) < 1e-7);
    QVERIFY(std::fabs(r.Re - 12.8209) < 1e-4);
    QVERIFY(std::fabs(r.E - 0.487845) < 1e-6);
    QVERIFY(!r.f.has_value());  // laminar flow has no Fanning factor of the iteration
}

void TestFrictionLoss::reynolds2300IsLaminar()
{
    // Choose μ so that the velocity and Reynolds steps give Re exactly 2300.
    Pipe p;
    p.D = 1.0f;
    p.rho = 1.0f;
    p.V = static_cast<float>(3600 * 0.25 * 3.14);  // u ≈ 1 m/s
    p.mu = static_cast<float>(static_cast<double>(ExpectedVelocity(p)) / 2300);
    while (ExpectedReynolds(p) > 2300.0f)
        p.mu = std::nextafter(p.mu, 1.0f);
    while (ExpectedReynolds(p) < 2300.0f)
        p.mu = std::nextafter(p.mu, 0.0f);
    QCOMPARE(ExpectedReynolds(p), 2300.0f);

    const Result atBoundary = Run(p);
    QCOMPARE(atBoundary.Re, 2300.0f);
    QCOMPARE(atBoundary.outcome.updates, 0);
    QVERIFY(!atBoundary.f.has_value());

    while (ExpectedReynolds(p) <= 2300.0f)
        p.mu = std::nextafter(p.mu, 0.0f);
    const Result above = Run(p);
    QVERIFY(above.Re > 2300.0f);
    QVERIFY(above.outcome.updates > 0);
    QVERIFY(above.f.has_value() && *above.f > 0.0f);
}

void TestFrictionLoss::resultIgnoresCallersInitialValues_data()
{
    QTest::addColumn<float>("Re");
    QTest::addColumn<float>("u");
    QTest::addColumn<float>("f");

    QTest::newRow("zeros") << 0.0f << 0.0f << 0.0f;
    QTest::newRow("negative") << -1e6f << -3.0f << -0.5f;
    QTest::newRow("huge") << 3e38f << 3e38f << 3e38f;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << std::numeric_limits<float>::quiet_NaN()
                         << std::numeric_limits<float>::quiet_NaN();
}

void TestFrictionLoss::resultIgnoresCallersInitialValues()
{
    QFETCH(float, Re);
    QFETCH(float, u);
    QFETCH(float, f);
    const Pipe p;
    const Result reference = Run(p);
    const Result r = RunInto(p, Re, u, f);
    QCOMPARE(Exact(r.E), Exact(reference.E));
    QCOMPARE(Exact(r.Re), Exact(reference.Re));
    QCOMPARE(Exact(r.u), Exact(reference.u));
    QVERIFY(r.f.has_value() && reference.f.has_value());
    QCOMPARE(Exact(*r.f), Exact(*reference.f));
    QCOMPARE(r.outcome.updates, reference.outcome.updates);
}

void TestFrictionLoss::smoothPipeConverges()
{
    Pipe p;
    p.e = 1e-20f;
    const Result smooth = Run(p);
    p.e = 0.0f;
    const Result zero = Run(p);
    QVERIFY(smooth.outcome.completed);
    QVERIFY(smooth.outcome.updates <= 19);
    QCOMPARE(Exact(smooth.E), Exact(zero.E));
    QVERIFY(ColebrookResidual(p, smooth) < 2e-5);
}

void TestFrictionLoss::iterationEndsOverTheWholeRange()
{
    // Log-spaced grid over Re 2301 … 1e8 and e/D 1e-9 … 10. Up to e/D 1 the
    // iteration needs at most 19 updates; rougher pipes near e/D ≈ 4 at low
    // Re need a few more, because g then approaches 0 and the test is relative.
    constexpr int points = 36;
    int most = 0;
    for (int i = 0; i < points; ++i) {
        const double Re = 2301 * std::pow(1e8 / 2301, static_cast<double>(i) / (points - 1));
        for (int j = 0; j < points; ++j) {
            const double roughness = 1e-9 * std::pow(1e10, static_cast<double>(j) / (points - 1));
            const Pipe p = PipeFor(Re, roughness);
            const Result r = Run(p);
            const QString where =
                QStringLiteral("Re %1, e/D %2: %3 updates").arg(Re).arg(roughness).arg(r.outcome.updates);
            QVERIFY2(r.Re > 2300.0f, qPrintable(where));
            QVERIFY2(r.outcome.completed, qPrintable(where));
            QVERIFY2(r.outcome.updates <= (roughness <= 1.0 ? 19 : 25), qPrintable(where));
            QVERIFY2(std::isfinite(r.E) && r.E > 0, qPrintable(where));
            QVERIFY2(ColebrookResidual(p, r) < 2e-5, qPrintable(where));
            most = std::max(most, r.outcome.updates);
        }
    }
    QVERIFY(most > 15);  // the grid does reach the slow corner
}

void TestFrictionLoss::badInputsEnd_data()
{
    QTest::addColumn<float>("V");
    QTest::addColumn<float>("D");
    QTest::addColumn<float>("rho");
    QTest::addColumn<float>("mu");
    QTest::addColumn<float>("e");

    QTest::newRow("negative flow") << -2.0f << 0.0276f << 1000.0f << 0.001f << 1e-6f;
    QTest::newRow("negative diameter") << 2.0f << -0.0276f << 1000.0f << 0.001f << 1e-6f;
    QTest::newRow("negative density and viscosity") << 2.0f << 0.0276f << -1000.0f << -0.001f << 1e-6f;
    QTest::newRow("negative diameter and density") << 2.0f << -0.0276f << -1000.0f << 0.001f << 1e-6f;
    QTest::newRow("slightly negative roughness") << 2.0f << 0.0276f << 1000.0f << 0.001f << -1e-7f;
    QTest::newRow("zero roughness") << 2.0f << 0.0276f << 1000.0f << 0.001f << 0.0f;
    QTest::newRow("huge flow") << 1e30f << 0.0276f << 1000.0f << 0.001f << 1e-6f;
    QTest::newRow("largest floats") << 3e38f << 1e-30f << 3e38f << 1e-30f << 1e-6f;
    QTest::newRow("huge roughness") << 2.0f << 0.0276f << 1000.0f << 0.001f << 3e38f;
    QTest::newRow("roughness 3.71 diameters") << 2.0f << 0.0276f << 1000.0f << 0.001f << 0.0276f * 3.71f;
    QTest::newRow("tiny diameter") << 2.0f << 1e-30f << 1000.0f << 0.001f << 1e-6f;
    QTest::newRow("huge diameter") << 2.0f << 1e30f << 1000.0f << 1e-30f << 1e-6f;
    QTest::newRow("infinite flow") << std::numeric_limits<float>::infinity() << 0.0276f << 1000.0f << 0.001f << 1e-6f;
    QTest::newRow("infinite diameter") << 2.0f << std::numeric_limits<float>::infinity() << 1000.0f << 0.001f << 1e-6f;
    QTest::newRow("infinite viscosity") << 2.0f << 0.0276f << 1000.0f << std::numeric_limits<float>::infinity()
                                        << 1e-6f;
}

void TestFrictionLoss::badInputsEnd()
{
    // Reaching the checks at all shows the iteration ended; the count shows it
    // did not merely crawl to an end.
    QFETCH(float, V);
    QFETCH(float, D);
    QFETCH(float, rho);
    QFETCH(float, mu);
    QFETCH(float, e);
    Pipe p;
    p.V = V;
    p.D = D;
    p.rho = rho;
    p.mu = mu;
    p.e = e;
    const Result r = Run(p);
    QVERIFY2(r.outcome.updates <= 60, qPrintable(QString::number(r.outcome.updates)));
    if (r.outcome.completed) {
        QVERIFY(std::isfinite(r.E));
        QVERIFY(std::isfinite(r.Re));
        QVERIFY(std::isfinite(r.u));
    }
}

void TestFrictionLoss::nonPositiveLogarithmIsNotCompleted()
{
    Pipe p;
    p.e = -1e-3f;  // e/D/3.71 ≈ −0.0098, far below 1.26·g/Re
    const Result r = Run(p);
    QVERIFY(!r.outcome.completed);
    QVERIFY(r.outcome.updates >= 1);

    p.e = 1e-6f;
    p.V = std::numeric_limits<float>::infinity();
    QVERIFY(!Run(p).outcome.completed);  // E overflows
}

QTEST_GUILESS_MAIN(TestFrictionLoss)
#include "tst_friction_loss.moc"
