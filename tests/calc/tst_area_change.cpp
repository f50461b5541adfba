#include "calc/area_change.h"

#include "exact.h"

#include <QtTest>

#include <cmath>

using namespace calc;

namespace {

const QString Marker = QStringLiteral("無限大");

// The window's twenty fields, filled row by row as the user sees them.
class Rows {
public:
    Rows& expansion(int row, const QString& before, const QString& after)
    {
        texts_[static_cast<std::size_t>(row)] = before;
        texts_[static_cast<std::size_t>(row + 5)] = after;
        return *this;
    }
    Rows& contraction(int row, const QString& before, const QString& after)
    {
        texts_[static_cast<std::size_t>(10 + row)] = before;
        texts_[static_cast<std::size_t>(15 + row)] = after;
        return *this;
    }
    const DiameterTexts& texts() const { return texts_; }

private:
    DiameterTexts texts_;
};

constexpr float V = 0.5f;

// The terms of the example in calc/area_change.h, at V = 0.5 m³/h.
constexpr double Expansion16To27 = 0.101387;
constexpr double Expansion16ToTank = 0.232950;
constexpr double Contraction27To16 = 0.0768410;
constexpr double ContractionTankTo16 = 0.116475;

bool Near(float actual, double expected) { return std::fabs(actual - expected) <= 1e-5 * std::fabs(expected) + 1e-9; }

}  // namespace

Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(calc::AreaChangeRefusalKind)

class TestAreaChange : public QObject {
    Q_OBJECT

private slots:
    void expansion_data();
    void expansion();
    void contraction_data();
    void contraction();
    void velocityUsesTheCircleConstant();
    void reversedContractionLowersTheSum();
    void tinyDiameterIsEmpty_data();
    void tinyDiameterIsEmpty();
    void termsAreTheRowsOfTheSum();
    void checkNamesTheFirstBadRow_data();
    void checkNamesTheFirstBadRow();
};

void TestAreaChange::expansion_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("expected");

    QTest::newRow("all empty") << Rows() << 0.0;
    QTest::newRow("16.1 to 27.6") << Rows().expansion(0, "16.1", "27.6") << Expansion16To27;
    QTest::newRow("16.1 to tank") << Rows().expansion(0, "16.1", Marker) << Expansion16ToTank;
    QTest::newRow("two rows summed") << Rows().expansion(0, "16.1", "27.6").expansion(1, "16.1", Marker) << 0.334337;
    QTest::newRow("skipped rows do not stop later ones")
        << Rows().expansion(0, "", "27.6").expansion(2, "16.1", "").expansion(4, "16.1", "27.6") << Expansion16To27;
    QTest::newRow("empty before skipped") << Rows().expansion(0, "", "27.6") << 0.0;
    QTest::newRow("zero before skipped") << Rows().expansion(0, "0", "27.6") << 0.0;
    QTest::newRow("negative before skipped") << Rows().expansion(0, "-16.1", "27.6") << 0.0;
    QTest::newRow("marker before skipped") << Rows().expansion(0, Marker, "27.6") << 0.0;
    QTest::newRow("marker before, marker after skipped") << Rows().expansion(0, Marker, Marker) << 0.0;
    QTest::newRow("empty after is no tank") << Rows().expansion(0, "16.1", "") << 0.0;
    QTest::newRow("letters after skipped") << Rows().expansion(0, "16.1", "abc") << 0.0;
    QTest::newRow("marker with a blank is no tank") << Rows().expansion(0, "16.1", Marker + u' ') << 0.0;
    QTest::newRow("equal diameters") << Rows().expansion(0, "27.6", "27.6") << 0.0;
    QTest::newRow("narrowing row still adds") << Rows().expansion(0, "27.6", "16.1") << Expansion16To27;
    QTest::newRow("blanks and unit around numbers") << Rows().expansion(0, " 16.1 ", "27.6mm") << Expansion16To27;
    QTest::newRow("contraction rows not read") << Rows().contraction(0, "27.6", "16.1") << 0.0;
}

void TestAreaChange::expansion()
{
    QFETCH(Rows, rows);
    QFETCH(double, expected);
    const std::optional<float> sum = ExpansionLoss(V, rows.texts());
    QVERIFY(sum.has_value());
    QVERIFY2(Near(*sum, expected), qPrintable(Exact(*sum)));
}

void TestAreaChange::contraction_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("expected");

    QTest::newRow("all empty") << Rows() << 0.0;
    QTest::newRow("27.6 to 16.1") << Rows().contraction(0, "27.6", "16.1") << Contraction27To16;
    QTest::newRow("tank to 16.1") << Rows().contraction(0, Marker, "16.1") << ContractionTankTo16;
    QTest::newRow("two rows summed") << Rows().contraction(0, "27.6", "16.1").contraction(3, Marker, "16.1")
                                     << Contraction27To16 + ContractionTankTo16;
    QTest::newRow("tank to empty skipped") << Rows().contraction(0, Marker, "") << 0.0;
    QTest::newRow("tank to tank skipped") << Rows().contraction(0, Marker, Marker) << 0.0;
    QTest::newRow("marker after skipped") << Rows().contraction(0, "27.6", Marker) << 0.0;
    QTest::newRow("marker with a blank before skipped") << Rows().contraction(0, Marker + u' ', "16.1") << 0.0;
    QTest::newRow("empty before skipped") << Rows().contraction(0, "", "16.1") << 0.0;
    QTest::newRow("zero after skipped") << Rows().contraction(0, "27.6", "0") << 0.0;
    QTest::newRow("equal diameters") << Rows().contraction(0, "16.1", "16.1") << 0.0;
    QTest::newRow("skipped row does not stop later ones")
        << Rows().contraction(0, Marker, "").contraction(4, "27.6", "16.1") << Contraction27To16;
    QTest::newRow("expansion rows not read") << Rows().expansion(0, "16.1", "27.6") << 0.0;
}

void TestAreaChange::contraction()
{
    QFETCH(Rows, rows);
    QFETCH(double, expected);
    const std::optional<float> sum = ContractionLoss(V, rows.texts());
    QVERIFY(sum.has_value());
    QVERIFY2(Near(*sum, expected), qPrintable(Exact(*sum)));
}

void TestAreaChange::velocityUsesTheCircleConstant()
{
    // u(d) = V/3600/((d/2000)²·3.14), and the tank term is exactly u²/2 of it.
    const double radius = 16.1 / 2000;
    const float u = static_cast<float>(static_cast<double>(V) / 3600 / (radius * radius * 3.14));
    QVERIFY(std::fabs(u - 0.682568) < 1e-6);
    const std::optional<float> sum = ExpansionLoss(V, Rows().expansion(0, "16.1", Marker).texts());
    QCOMPARE(Exact(*sum), Exact(static_cast<float>(static_cast<double>(u) * u / 2)));
}

void TestAreaChange::reversedContractionLowersTheSum()
{
    // A widening row in the contraction table gets K = (1 − (27.6/16.1)²)/2 < 0.
    const std::optional<float> reversed = ContractionLoss(V, Rows().contraction(0, "16.1", "27.6").texts());
    QVERIFY(*reversed < 0);
    const std::optional<float> both =
        ContractionLoss(V, Rows().contraction(0, "27.6", "16.1").contraction(1, "16.1", "27.6").texts());
    QVERIFY(*both < Contraction27To16);
    QVERIFY(Near(*both, Contraction27To16 + *reversed));
}

void TestAreaChange::tinyDiameterIsEmpty_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("contraction");

    QTest::newRow("expansion before") << Rows().expansion(0, "1e-30", "27.6") << false;
    QTest::newRow("expansion after") << Rows().expansion(0, "16.1", "1e-30") << false;
    QTest::newRow("expansion term overflows") << Rows().expansion(0, "1e-17", Marker) << false;
    QTest::newRow("contraction after") << Rows().contraction(0, "27.6", "1e-30") << true;
    QTest::newRow("contraction from tank") << Rows().contraction(0, Marker, "1e-30") << true;
    QTest::newRow("contraction ratio overflows K") << Rows().contraction(0, "1e-30", "1e30") << true;
}

void TestAreaChange::tinyDiameterIsEmpty()
{
    QFETCH(Rows, rows);
    QFETCH(bool, contraction);
    const std::optional<float> sum = contraction ? ContractionLoss(V, rows.texts()) : ExpansionLoss(V, rows.texts());
    QVERIFY2(!sum.has_value(), sum ? qPrintable(Exact(*sum)) : "");
}

// The rows a report lists: the skipped ones empty, the others with their
// velocities and K, and the sum exactly what the loss functions return.
void TestAreaChange::termsAreTheRowsOfTheSum()
{
    const Rows rows = Rows()
                          .expansion(0, "16.1", "27.6")
                          .expansion(1, "16.1", "")
                          .expansion(3, "16.1", Marker)
                          .contraction(1, "27.6", "16.1")
                          .contraction(2, Marker, "16.1");
    const AreaChangeTerms expansion = ExpansionTerms(V, rows.texts());
    const AreaChangeTerms contraction = ContractionTerms(V, rows.texts());
    QVERIFY(expansion[0] && !expansion[1] && !expansion[2] && expansion[3] && !expansion[4]);
    QVERIFY(!contraction[0] && contraction[1] && contraction[2] && !contraction[3]);
    QVERIFY(Near(expansion[0]->u1, 0.682568) && Near(expansion[0]->u2, 0.232263));
    QVERIFY(Near(static_cast<float>(expansion[0]->term), Expansion16To27));
    QCOMPARE(expansion[3]->u2, 0.0f);
    QVERIFY(Near(contraction[1]->K, 0.329861) && Near(contraction[1]->u1, 0.232263));
    QVERIFY(Near(static_cast<float>(contraction[1]->term), Contraction27To16));
    QCOMPARE(contraction[2]->K, 0.5f);
    QCOMPARE(contraction[2]->u1, 0.0f);  // the tank

    float sum = 0.0f;
    for (const std::optional<AreaChangeTerm>& row : expansion)
        if (row)
            sum = static_cast<float>(sum + row->term);
    QCOMPARE(Exact(sum), Exact(*ExpansionLoss(V, rows.texts())));
}

// The window's tests see the messages; here the kind and the row that the
// message is built from, and the order in which the rows are tried.
void TestAreaChange::checkNamesTheFirstBadRow_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<AreaChangeRefusalKind>("kind");
    QTest::addColumn<int>("row");

    using enum AreaChangeRefusalKind;
    const Rows clean = Rows()
                           .expansion(0, "16.1", "27.6")
                           .expansion(1, "16.1", Marker)
                           .expansion(2, "27.6", "27.6")
                           .contraction(0, "27.6", "16.1")
                           .contraction(1, Marker, "16.1");
    QTest::newRow("clean table") << clean << false << NotWidening << 0;
    QTest::newRow("marker before an expansion")
        << Rows(clean).expansion(3, Marker, "27.6") << true << MarkerBeforeExpansion << 3;
    QTest::newRow("expansion to a smaller bore")
        << Rows(clean).expansion(4, "27.6", "16.1") << true << NotWidening << 4;
    QTest::newRow("marker after a contraction")
        << Rows(clean).contraction(2, "27.6", Marker) << true << MarkerAfterContraction << 2;
    QTest::newRow("contraction to a larger bore")
        << Rows(clean).contraction(4, "16.1", "27.6") << true << NotNarrowing << 4;
    // Row 1's size test comes before row 2's marker test.
    QTest::newRow("both tests of a row before the next row")
        << Rows().expansion(1, "27.6", "16.1").expansion(2, Marker, "") << true << NotWidening << 1;
    QTest::newRow("both tests of a contraction row before the next row")
        << Rows().contraction(1, "16.1", "27.6").contraction(2, "27.6", Marker) << true << NotNarrowing << 1;
    QTest::newRow("the last expansion before the first contraction")
        << Rows().contraction(0, "27.6", Marker).expansion(4, Marker, "16.1") << true << MarkerBeforeExpansion << 4;
}

void TestAreaChange::checkNamesTheFirstBadRow()
{
    QFETCH(Rows, rows);
    QFETCH(bool, refused);
    QFETCH(AreaChangeRefusalKind, kind);
    QFETCH(int, row);
    const std::optional<AreaChangeRefusal> refusal = CheckAreaChanges(rows.texts());
    QCOMPARE(refusal.has_value(), refused);
    if (!refused)
        return;
    QCOMPARE(refusal->kind, kind);
    QCOMPARE(refusal->row, row);
}

QTEST_GUILESS_MAIN(TestAreaChange)
#include "tst_area_change.moc"
