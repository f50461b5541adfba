#include "calc/significant_text.h"

#include <QtTest>

#include <limits>

using calc::SignificantText;

class TestSignificantText : public QObject {
    Q_OBJECT

private slots:
    void fourDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("below one") << 0.92905128 << "0.9291";
        QTest::newRow("trailing zeros are significant") << 0.5 << "0.5000";
        QTest::newRow("tens") << 22.0312061 << "22.03";
        QTest::newRow("thousands") << 3532.4 << "3532";
        QTest::newRow("rounds up into the next decade") << 9999.7 << "1.000E+04";
        QTest::newRow("ten thousand and more") << 25595.6582 << "2.560E+04";
        QTest::newRow("smallest fixed") << 0.0012346 << "0.001235";
        QTest::newRow("below a thousandth") << 0.00061216 << "6.122E-04";
        QTest::newRow("negative") << -14.94 << "-14.94";
        QTest::newRow("zero") << 0.0 << "0.000";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Inf";
    }
    void fourDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(SignificantText(value), text);
    }
};

QTEST_GUILESS_MAIN(TestSignificantText)
#include "tst_significant_text.moc"
