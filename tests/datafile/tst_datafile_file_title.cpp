#include "datafile/file_title.h"

#include <QtTest>

class TestFileTitle : public QObject {
    Q_OBJECT

private slots:
    void fileTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("drive and folder") << QStringLiteral("C:\\data\\case1.txt") << QStringLiteral("case1.txt");
        QTest::newRow("drive only") << QStringLiteral("C:case1.txt") << QStringLiteral("case1.txt");
        QTest::newRow("bare name") << QStringLiteral("case1.txt") << QString();
        QTest::newRow("ends in backslash") << QStringLiteral("C:\\data\\") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("slash path") << QStringLiteral("/home/user/ケース.txt") << QStringLiteral("ケース.txt");
        QTest::newRow("ends in slash") << QStringLiteral("/home/user/") << QString();
        QTest::newRow("last separator wins") << QStringLiteral("a\\b/c:d.txt") << QStringLiteral("d.txt");
        QTest::newRow("colon in a Linux name") << QStringLiteral("/tmp/a:b.txt") << QStringLiteral("b.txt");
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
