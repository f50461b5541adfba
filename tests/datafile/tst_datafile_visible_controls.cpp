#include "datafile/visible_controls.h"

#include <QtTest>

using namespace datafile;

class TestVisibleControls : public QObject {
    Q_OBJECT

private slots:
    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text as it is") << QStringLiteral("管内径 27.6 mm") << QStringLiteral("管内径 27.6 mm");
        QTest::newRow("terminal title sequence")
            << QStringLiteral("\x1B]0;owned\x07" "27.6") << QStringLiteral("\\x1B]0;owned\\x07" "27.6");
        QTest::newRow("CR that would hide the text") << QStringLiteral("abc\rxyz") << QStringLiteral("abc\\x0Dxyz");
        QTest::newRow("NUL, LF, tab, DEL") << QString::fromUtf16(u"\0\n\t\x7F", 4) << QStringLiteral("\\x00\\x0A\\x09\\x7F");
        QTest::newRow("backslash kept") << QStringLiteral("C:\\data\\x1B") << QStringLiteral("C:\\data\\x1B");
        QTest::newRow("C1 and wide blanks kept") << QString::fromUtf16(u"\x85\x3000") << QString::fromUtf16(u"\x85\x3000");
    }
    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VisibleControls(text), shown);
        QCOMPARE(VisibleControls(QStringView(text)), shown);
        QCOMPARE(VisibleControls(shown), shown);  // once is enough
    }
};

QTEST_GUILESS_MAIN(TestVisibleControls)
#include "tst_datafile_visible_controls.moc"
