#include "calc/bore_table.h"

#include <QtTest>

using namespace calc;

class TestBoreTable : public QObject {
    Q_OBJECT

private slots:
    void diameters();
    void nominalSizes();
    void marker();
};

void TestBoreTable::diameters()
{
    const QStringList expected{"6.5",   "9.2",   "12.7",  "16.1",  "21.6",  "27.6",  "35.7",  "41.6",
                               "52.9",  "67.9",  "80.7",  "93.2",  "105.3", "130.8", "155.2", "180.1",
                               "204.7", "229.4", "254.2", "304.7", "339.8", "390.6", "441.4", "492.2"};
    QStringList actual;
    for (int i = 0; i < NominalSizeCount; ++i)
        actual << BoreDiameter(i);
    QCOMPARE(actual, expected);
    QCOMPARE(BoreDiameter(0), QStringLiteral("6.5"));
    QCOMPARE(BoreDiameter(12), QStringLiteral("105.3"));
    QCOMPARE(BoreDiameter(23), QStringLiteral("492.2"));
}

void TestBoreTable::nominalSizes()
{
    const QStringList expected{"1/8B", "1/4B",   "3/8B", "1/2B",   "3/4B", "1B",  "1 1/4B", "1 1/2B",
                               "2B",   "2 1/2B", "3B",   "3 1/2B", "4B",   "5B",  "6B",     "7B",
                               "8B",   "9B",     "10B",  "12B",    "14B",  "16B", "18B",    "20B"};
    QCOMPARE(NominalSizes(), expected);
    QVERIFY(!NominalSizes().contains(InfinityMarker));  // the main window's list has no tank entry
}

void TestBoreTable::marker()
{
    QCOMPARE(BoreDiameter(MarkerBoreIndex), QStringLiteral("無限大"));
    QVERIFY(IsInfinityMarker(BoreDiameter(24)));
    QVERIFY(!IsInfinityMarker(QStringLiteral("無限大 ")));
    QVERIFY(!IsInfinityMarker(QStringLiteral(" 無限大")));
    QVERIFY(BoreDiameter(25).isEmpty());
    QVERIFY(BoreDiameter(-1).isEmpty());
}

QTEST_GUILESS_MAIN(TestBoreTable)
#include "tst_bore_table.moc"
