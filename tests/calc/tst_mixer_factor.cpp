#include "calc/mixer_factor.h"

#include "exact.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace calc;

Q_DECLARE_METATYPE(calc::MixerCoefficient)

namespace {

// The first catalogue entry, with its leading blanks.
MixerCoefficientTexts Catalogue()
{
    return {QStringLiteral(" 6.00"), QStringLiteral(" 0.075"), QStringLiteral(" 40.7")};
}

// The regimes written as powers of Re; an independent check of the
// logarithmic form the factor is computed in.
double LaminarPower(double Re) { return 6.0 + 0.075 * std::pow(10.0, 0.0611) * std::pow(Re, 0.8931); }
double TurbulentPower(double Re) { return 40.7 * std::pow(10.0, 0.06078) * std::pow(Re, 0.09117); }

}  // namespace

class TestMixerFactor : public QObject {
    Q_OBJECT

private slots:
    void catalogueEntry_data();
    void catalogueEntry();
    void regimeBoundaries_data();
    void regimeBoundaries();
    void onlyNeededCoefficientsAreRead_data();
    void onlyNeededCoefficientsAreRead();
    void rejectedCoefficient_data();
    void rejectedCoefficient();
    void factorBeyondFloatRangeFails();
    void notANumberGivesZero();
};

void TestMixerFactor::catalogueEntry_data()
{
    QTest::addColumn<float>("Re");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("power");

    QTest::newRow("Re 5, KOL") << 5.0f << 6.0 << 6.0;
    QTest::newRow("Re 10") << 10.0f << 6.67493 << LaminarPower(10);
    QTest::newRow("Re 100") << 100.0f << 11.2767 << LaminarPower(100);
    QTest::newRow("Re 2000") << 2000.0f << 82.6145 << LaminarPower(2000);
    QTest::newRow("Re 2001") << 2001.0f << 93.6158 << TurbulentPower(2001);
    QTest::newRow("Re 10000") << 10000.0f << 108.406 << TurbulentPower(10000);
    QTest::newRow("Re 1e6") << 1e6f << TurbulentPower(1e6) << TurbulentPower(1e6);
    QTest::newRow("negative Re, KOL") << -50.0f << 6.0 << 6.0;
    QTest::newRow("zero Re, KOL") << 0.0f << 6.0 << 6.0;
}

void TestMixerFactor::catalogueEntry()
{
    QFETCH(float, Re);
    QFETCH(double, expected);
    QFETCH(double, power);
    const MixerFactorResult result = MixerFactor(Re, Catalogue());
    QVERIFY(result.ok);
    QVERIFY(!result.badCoefficient);
    QVERIFY2(std::fabs(result.factor - expected) <= 5e-6 * expected, qPrintable(Exact(result.factor)));
    QVERIFY2(std::fabs(result.factor - power) <= 1e-4 * power, qPrintable(Exact(result.factor)));
}

void TestMixerFactor::regimeBoundaries_data()
{
    QTest::addColumn<float>("Re");
    QTest::addColumn<double>("expected");

    QTest::newRow("just below 10: KOL alone") << std::nextafter(10.0f, 0.0f) << 6.0;
    QTest::newRow("exactly 10: second regime") << 10.0f << 6.67493;
    QTest::newRow("exactly 2000: second regime") << 2000.0f << 82.6145;
    QTest::newRow("next float above 2000: third regime") << std::nextafter(2000.0f, 3000.0f) << 93.6115;
}

void TestMixerFactor::regimeBoundaries()
{
    QFETCH(float, Re);
    QFETCH(double, expected);
    const MixerFactorResult result = MixerFactor(Re, Catalogue());
    QVERIFY(result.ok);
    QVERIFY2(std::fabs(result.factor - expected) <= 5e-6 * expected, qPrintable(Exact(result.factor)));
}

void TestMixerFactor::onlyNeededCoefficientsAreRead_data()
{
    QTest::addColumn<float>("Re");
    QTest::addColumn<QString>("kol");
    QTest::addColumn<QString>("kprimeOl");
    QTest::addColumn<QString>("kot");

    QTest::newRow("Re 5 ignores K'OL and KOT") << 5.0f << " 6.00"
                                               << "junk"
                                               << "";
    QTest::newRow("Re 100 ignores KOT") << 100.0f << " 6.00"
                                        << " 0.075"
                                        << "40.7 mm";
    QTest::newRow("Re 10000 ignores KOL and K'OL") << 10000.0f << ""
                                                   << "x"
                                                   << " 40.7";
}

void TestMixerFactor::onlyNeededCoefficientsAreRead()
{
    QFETCH(float, Re);
    QFETCH(QString, kol);
    QFETCH(QString, kprimeOl);
    QFETCH(QString, kot);
    const MixerFactorResult clean = MixerFactor(Re, Catalogue());
    const MixerFactorResult result = MixerFactor(Re, {kol, kprimeOl, kot});
    QVERIFY(result.ok);
    QCOMPARE(Exact(result.factor), Exact(clean.factor));
}

void TestMixerFactor::rejectedCoefficient_data()
{
    QTest::addColumn<float>("Re");
    QTest::addColumn<QString>("kol");
    QTest::addColumn<QString>("kprimeOl");
    QTest::addColumn<QString>("kot");
    QTest::addColumn<calc::MixerCoefficient>("coefficient");

    QTest::newRow("Re 5, empty KOL") << 5.0f << ""
                                     << " 0.075"
                                     << " 40.7" << MixerCoefficient::KOL;
    QTest::newRow("Re 100, letters after KOL") << 100.0f << "6.00 abc"
                                               << " 0.075"
                                               << " 40.7" << MixerCoefficient::KOL;
    QTest::newRow("Re 100, letters after K'OL") << 100.0f << " 6.00"
                                                << "0.075x"
                                                << " 40.7" << MixerCoefficient::KprimeOL;
    QTest::newRow("Re 2000, empty K'OL") << 2000.0f << " 6.00"
                                         << ""
                                         << " 40.7" << MixerCoefficient::KprimeOL;
    QTest::newRow("Re 10000, empty KOT") << 10000.0f << " 6.00"
                                         << " 0.075"
                                         << "" << MixerCoefficient::KOT;
    QTest::newRow("Re 2001, KOT with a comma") << 2001.0f << " 6.00"
                                               << " 0.075"
                                               << "40,7" << MixerCoefficient::KOT;
}

void TestMixerFactor::rejectedCoefficient()
{
    QFETCH(float, Re);
    QFETCH(QString, kol);
    QFETCH(QString, kprimeOl);
    QFETCH(QString, kot);
    QFETCH(calc::MixerCoefficient, coefficient);
    const MixerFactorResult result = MixerFactor(Re, {kol, kprimeOl, kot});
    QVERIFY(!result.ok);
    QVERIFY(result.badCoefficient);
    QCOMPARE(result.coefficient, coefficient);
}

void TestMixerFactor::factorBeyondFloatRangeFails()
{
    const MixerFactorResult result = MixerFactor(10000.0f, {QString(), QString(), QStringLiteral("3e38")});
    QVERIFY(!result.ok);
    QVERIFY(!result.badCoefficient);  // a number, only too large

    const MixerFactorResult overflowText = MixerFactor(5.0f, {QStringLiteral("1e309"), QString(), QString()});
    QVERIFY(!overflowText.ok);
    QVERIFY(!overflowText.badCoefficient);
}

void TestMixerFactor::notANumberGivesZero()
{
    const MixerFactorResult result = MixerFactor(std::numeric_limits<float>::quiet_NaN(), {});
    QVERIFY(result.ok);
    QCOMPARE(result.factor, 0.0f);
}

QTEST_GUILESS_MAIN(TestMixerFactor)
#include "tst_mixer_factor.moc"
