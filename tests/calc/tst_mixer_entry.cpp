// The check of the mixer window's 入力: which field fails, whether it takes
// the focus, and the message built from that.

#include "calc/messages.h"
#include "calc/mixer_entry.h"

#include <QtTest>

using namespace calc;

Q_DECLARE_METATYPE(calc::MixerEntryTexts)
Q_DECLARE_METATYPE(calc::MixerEntryRefusalKind)

class TestMixerEntry : public QObject {
    Q_OBJECT

private slots:
    void checkNamesTheFirstBadField_data();
    void checkNamesTheFirstBadField();
};

void TestMixerEntry::checkNamesTheFirstBadField_data()
{
    QTest::addColumn<MixerEntryTexts>("texts");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<MixerEntryRefusalKind>("kind");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");

    using enum MixerEntryRefusalKind;
    const QString missing = QStringLiteral("所定の項目値が入力されていないか、又は、０です。\r\n再入力して下さい。");
    const auto notANumber = [](const char* name) {
        return QLatin1String(name) + QStringLiteral(" の値が数値ではありません。\r\n再入力して下さい。");
    };
    QTest::newRow("all numbers, units and blanks around them")
        << MixerEntryTexts{"15.8mm", "0.154 m", " 6.00", " 0.075 ", "40.7"} << false << MissingValue << 0 << QString();
    QTest::newRow("empty diameter") << MixerEntryTexts{"", "0.154", "6", "0.075", "40.7"} << true << MissingValue << 0
                                    << missing;
    QTest::newRow("zero KOT") << MixerEntryTexts{"15.8", "0.154", "6", "0.075", "0"} << true << MissingValue << 4
                              << missing;
    QTest::newRow("a missing value before a bad coefficient")
        << MixerEntryTexts{"15.8", "0.154", "6x", "0.075", ""} << true << MissingValue << 4 << missing;
    QTest::newRow("KOL") << MixerEntryTexts{"15.8", "0.154", "6.00x", "0.075", "40.7"} << true << BadCoefficient << 2
                         << notANumber("KOL");
    QTest::newRow("K'OL") << MixerEntryTexts{"15.8", "0.154", "6", "0.075 5", "40.7"} << true << BadCoefficient << 3
                          << notANumber("K'OL");
    QTest::newRow("KOT, a letter O for a zero")
        << MixerEntryTexts{"15.8", "0.154", "6", "0.075", "4O.7"} << true << BadCoefficient << 4 << notANumber("KOT");
}

void TestMixerEntry::checkNamesTheFirstBadField()
{
    QFETCH(MixerEntryTexts, texts);
    QFETCH(bool, refused);
    QFETCH(MixerEntryRefusalKind, kind);
    QFETCH(int, field);
    QFETCH(QString, message);
    const std::optional<MixerEntryRefusal> refusal = CheckMixerEntry(texts);
    QCOMPARE(refusal.has_value(), refused);
    if (!refused)
        return;
    QCOMPARE(refusal->kind, kind);
    QCOMPARE(refusal->field, field);
    // Only a coefficient that is not a number takes the focus, to its field.
    QCOMPARE(refusal->focus(),
             kind == MixerEntryRefusalKind::BadCoefficient ? std::optional<int>(field) : std::nullopt);
    QCOMPARE(MixerEntryMessage(*refusal), message);
}

QTEST_GUILESS_MAIN(TestMixerEntry)
#include "tst_mixer_entry.moc"
