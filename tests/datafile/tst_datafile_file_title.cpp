#include "datafile/file_title.h"

#include <QtTest>

class TestFileTitle : public QObject {
    Q_OBJECT

private slots:
    void fileTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("bare name") << QStringLiteral("case1.txt") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("slash path") << QStringLiteral("/home/user/ケース.txt") << QStringLiteral("ケース.txt");
        QTest::newRow("ends in slash") << QStringLiteral("/home/user/") << QString();
        QTest::newRow("root file") << QStringLiteral("/case1.txt") << QStringLiteral("case1.txt");
        // ":" and "\" are ordinary characters of a Linux file name.
        QTest::newRow("colon in a Linux name") << QStringLiteral("/tmp/a:b.txt") << QStringLiteral("a:b.txt");
        QTest::newRow("backslash in a Linux name") << QStringLiteral("/tmp/a\\b.txt") << QStringLiteral("a\\b.txt");
        QTest::newRow("drive-like name in a folder")
            << QStringLiteral("/tmp/C:\\data\\case1.txt") << QStringLiteral("C:\\data\\case1.txt");
        QTest::newRow("last slash wins") << QStringLiteral("a\\b/c:d/e.txt") << QStringLiteral("e.txt");
        QTest::newRow("no slash at all") << QStringLiteral("C:\\data\\case1.txt") << QString();
    }
    void fileTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(datafile::FileTitle(path), title);
    }
};

QTEST_GUILESS_MAIN(TestFileTitle)
#include "tst_datafile_file_title.moc"
