#include "datafile/escape_controls.h"

#include <QtTest>

class TestEscapeControls : public QObject {
    Q_OBJECT

private slots:
    void escapeControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text unchanged") << QStringLiteral("管内径＝27.6") << QStringLiteral("管内径＝27.6");
        QTest::newRow("backslash kept, as in a Windows path")
            << QStringLiteral("C:\\data\\x1B.txt") << QStringLiteral("C:\\data\\x1B.txt");
        QTest::newRow("terminal title sequence")
            << QStringLiteral("\x1b]0;owned\x07") << QStringLiteral("\\x1B]0;owned\\x07");
        QTest::newRow("clear screen") << QStringLiteral("\x1b[2J1") << QStringLiteral("\\x1B[2J1");
        QTest::newRow("CR that would hide the start") << QStringLiteral("27.6\r2") << QStringLiteral("27.6\\x0D2");
        QTest::newRow("line feed and tab") << QStringLiteral("1\n\t2") << QStringLiteral("1\\x0A\\x092");
        QTest::newRow("NUL and the last C0") << QString(QChar(0)) + QChar(0x1F) << QStringLiteral("\\x00\\x1F");
        QTest::newRow("DEL") << QStringLiteral("a\x7f") << QStringLiteral("a\\x7F");
        QTest::newRow("C1 CSI") << QString(QChar(0x9B)) + QStringLiteral("2J") << QStringLiteral("\\x9B2J");
        QTest::newRow("blank and no-break space stay") << QStringLiteral(" \u00a0") << QStringLiteral(" \u00a0");
        QTest::newRow("ideographic space stays") << QString::fromUtf16(u"a\u3000b") << QString::fromUtf16(u"a\u3000b");
    }
    void escapeControls()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(datafile::EscapeControls(text), shown);
        QCOMPARE(datafile::EscapeControls(QStringView(text)), shown);
        QCOMPARE(datafile::EscapeControls(shown), shown);  // once is enough
    }
};

QTEST_GUILESS_MAIN(TestEscapeControls)
#include "tst_datafile_escape_controls.moc"
