#include "calc/effective_length.h"

#include "exact.h"

#include <QtTest>

using namespace calc;

namespace {

// Counts in row order: 45° elbow, 90° elbow, 90° bend, cross, tee, gate
// valve, globe valve, angle valve.
EffectiveLengthInput Fittings(std::array<int, FittingCount> counts, const QString& straight, const QString& diameter)
{
    EffectiveLengthInput input;
    for (std::size_t i = 0; i < counts.size(); ++i)
        input.counts[i] = QString::number(counts[i]);
    input.straightLength = straight;
    input.innerDiameter = diameter;
    return input;
}

}  // namespace

Q_DECLARE_METATYPE(calc::EffectiveLengthInput)

class TestEffectiveLength : public QObject {
    Q_OBJECT

private slots:
    void length_data();
    void length();
    void eachRatio_data();
    void eachRatio();
    void twoElbowsAndAGateValveFloat();
    void failures_data();
    void failures();
};

void TestEffectiveLength::length_data()
{
    QTest::addColumn<calc::EffectiveLengthInput>("input");
    QTest::addColumn<QString>("text");

    QTest::newRow("two 90° elbows and a gate valve") << Fittings({0, 2, 0, 0, 0, 1, 0, 0}, "10", "27.6") << "11.39932";
    QTest::newRow("four 45° elbows, two tees, a globe valve")
        << Fittings({4, 0, 0, 0, 2, 0, 1, 0}, "25", "52.9") << "50.392";
    QTest::newRow("nothing at all") << Fittings({}, "0", "27.6") << "0";
    QTest::newRow("no fittings: the straight length") << Fittings({}, "12.5", "105.3") << "12.5";
    QTest::newRow("gate valve adds 0.7 diameters") << Fittings({0, 0, 0, 0, 0, 1, 0, 0}, "0", "100") << "0.07";
    QTest::newRow("empty diameter adds nothing") << Fittings({3, 3, 3, 3, 3, 3, 3, 3}, "8", "") << "8";
    QTest::newRow("non-numeric diameter adds nothing") << Fittings({1, 0, 0, 0, 0, 0, 0, 0}, "8", "B1") << "8";
    QTest::newRow("letters after the straight length") << Fittings({}, "12m", "27.6") << "12";
    QTest::newRow("negative straight length") << Fittings({}, "-5", "27.6") << "-5";
    QTest::newRow("negative result with fittings") << Fittings({0, 2, 0, 0, 0, 0, 0, 0}, "-5", "27.6") << "-3.62";
    QTest::newRow("empty straight length") << Fittings({0, 0, 0, 1, 0, 0, 0, 0}, "", "20") << "1";
}

void TestEffectiveLength::length()
{
    QFETCH(calc::EffectiveLengthInput, input);
    QFETCH(QString, text);
    const std::optional<float> L = EffectiveLength(input);
    QVERIFY(L.has_value());
    QCOMPARE(EffectiveLengthText(*L), text);
    QCOMPARE(EffectiveLengthDisplay(*L), QStringLiteral("    ") + text + QStringLiteral(" m"));
}

void TestEffectiveLength::eachRatio_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    // One fitting in a 1000 mm pipe adds its ratio in metres.
    QTest::newRow("45° elbow") << 0 << "15";
    QTest::newRow("90° elbow") << 1 << "25";
    QTest::newRow("90° bend") << 2 << "17";
    QTest::newRow("cross") << 3 << "50";
    QTest::newRow("tee") << 4 << "60";
    QTest::newRow("gate valve") << 5 << "0.7";
    QTest::newRow("globe valve") << 6 << "300";
    QTest::newRow("angle valve") << 7 << "170";
}

void TestEffectiveLength::eachRatio()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    std::array<int, FittingCount> counts{};
    counts[static_cast<std::size_t>(row)] = 1;
    QCOMPARE(EffectiveLengthText(*EffectiveLength(Fittings(counts, "0", "1000"))), text);
}

void TestEffectiveLength::twoElbowsAndAGateValveFloat()
{
    const std::optional<float> L = EffectiveLength(Fittings({0, 2, 0, 0, 0, 1, 0, 0}, "10", "27.6"));
    QCOMPARE(Exact(*L), Exact(static_cast<float>(27.6 / 1000 * 50.7 + 10)));
}

void TestEffectiveLength::failures_data()
{
    QTest::addColumn<calc::EffectiveLengthInput>("input");

    EffectiveLengthInput emptyCount = Fittings({}, "10", "27.6");
    emptyCount.counts[3].clear();
    EffectiveLengthInput letterCount = Fittings({}, "10", "27.6");
    letterCount.counts[7] = QStringLiteral("2x");
    QTest::newRow("empty count") << emptyCount;
    QTest::newRow("count with letters") << letterCount;
    QTest::newRow("beyond float range") << Fittings({}, "1e39", "27.6");
    QTest::newRow("fittings beyond float range") << Fittings({0, 0, 0, 0, 0, 0, 1, 0}, "0", "1e308");
}

void TestEffectiveLength::failures()
{
    QFETCH(calc::EffectiveLengthInput, input);
    QVERIFY(!EffectiveLength(input).has_value());
}

QTEST_GUILESS_MAIN(TestEffectiveLength)
#include "tst_effective_length.moc"
