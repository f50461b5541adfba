#include "datafile/save_case.h"

#include "calc/calculation_run.h"

#include "support/case_bytes.h"
#include "support/fake_case_fields.h"

#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace datafile;


namespace {

const QByteArray OldContent = QByteArrayLiteral("the earlier file\r\n");

// Everything in dir but the one file the test put there.
QStringList OtherEntries(const QString& dir, const QString& kept)
{
    QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(kept);
    return entries;
}

// A report far larger than the limits the failing-disk cases set.
QString HugeReport() { return QString(200 * 1024, u'x'); }

}  // namespace

class TestSaveCase : public QObject {
    Q_OBJECT

private slots:
    void freshProgramGivesTheFixtureBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fresh.txt"));
        const SaveResult result = SaveCase(path, FakeCaseFields());
        QVERIFY(result.ok());
        QVERIFY(result.message.isEmpty());
        QCOMPARE(ReadBytes(path), ReadFixture(QStringLiteral("fresh.txt")));
        QCOMPARE(Cp932Lines(ReadBytes(path)).size(), 44);
    }

    void reportAndListFollowTheCase()
    {
        FakeCaseFields fields;
        const QString report = calc::BuildReport(calc::RunFigures{});
        fields.put(Field::Text3, report);
        fields.putList({QStringLiteral("0.1234")});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("case.txt"));
        QVERIFY(SaveCase(path, fields).ok());

        const QByteArray bytes = ReadBytes(path);
        QVERIFY(bytes.endsWith("\r\n0.1234\r\n"));
        const QStringList lines = Cp932Lines(bytes);
        QCOMPARE(lines.size(), 51);
        QCOMPARE(lines.mid(43, 7), report.split(QStringLiteral("\r\n")));
        QCOMPARE(lines[42], QString());
    }

    void existingFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fresh.txt"));
        WriteBytes(path, QByteArray(100000, 'z'));
        QVERIFY(SaveCase(path, FakeCaseFields()).ok());
        QCOMPARE(ReadBytes(path), ReadFixture(QStringLiteral("fresh.txt")));
        QCOMPARE(OtherEntries(dir.path(), QStringLiteral("fresh.txt")), QStringList());
    }

    void unencodableTextRefuses_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("line");
        QTest::addColumn<std::optional<Field>>("reported");
        QTest::addColumn<QString>("character");

        const QString name = QStringLiteral("case.txt");
        QTest::newRow("accent in viscosity")
            << name << Field::Textvis << QStringLiteral("1é") << QStringList() << 7 << std::optional(Field::Textvis)
            << QStringLiteral("é");
        QTest::newRow("emoji after an expansion")
            << name << Field::KakudaiText1_6 << QStringLiteral("50😀") << QStringList() << 27
            << std::optional(Field::KakudaiText1_6) << QStringLiteral("😀");
        QTest::newRow("wave dash in the second report line")
            << name << Field::Text3 << QStringLiteral("a\r\nb〜c") << QStringList() << 45 << std::optional(Field::Text3)
            << QStringLiteral("〜");
        QTest::newRow("lone surrogate in a mixer value")
            << name << Field::FrmsttikText1_2 << QString(QChar(0xD800)) << QStringList() << 40
            << std::optional(Field::FrmsttikText1_2) << QString(QChar(0xD800));
        QTest::newRow("second list entry")
            << name << Field::Text3 << QString() << QStringList{QStringLiteral("1"), QStringLiteral("2é")} << 46
            << std::optional<Field>() << QStringLiteral("é");
    }
    void unencodableTextRefuses()
    {
        QFETCH(QString, fileName);
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(QStringList, list);
        QFETCH(int, line);
        QFETCH(std::optional<Field>, reported);
        QFETCH(QString, character);

        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        WriteBytes(path, OldContent);
        FakeCaseFields fields;
        fields.put(field, text);
        fields.putList(list);

        const SaveResult result = SaveCase(path, fields);
        QCOMPARE(result.status, SaveStatus::Unencodable);
        QCOMPARE(result.line, line);
        QVERIFY(result.field == reported);
        QVERIFY2(result.message.contains(QStringLiteral("%1 行目").arg(line)), qPrintable(result.message));
        QVERIFY2(result.message.contains(character), qPrintable(result.message));
        QCOMPARE(ReadBytes(path), OldContent);
        QCOMPARE(OtherEntries(dir.path(), fileName), QStringList());
    }

    // Line 1 is never read back: a name the code page lacks a character of
    // is written with "?" for it instead of refusing the save.
    void fileNameOutsideTheCodePageIsWrittenWithAQuestionMark()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("café.txt"));
        FakeCaseFields fields;
        QVERIFY(SaveCase(path, fields).ok());
        QVERIFY(ReadBytes(path).startsWith("[caf?.txt]\r\n"));
    }

    void failedSaveKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<SaveStatus>("status");
        QTest::newRow("folder without write access") << QStringLiteral("folder") << SaveStatus::CannotCreate;
        QTest::newRow("read-only file") << QStringLiteral("read-only") << SaveStatus::CannotCreate;
        QTest::newRow("file size limit") << QStringLiteral("limit") << SaveStatus::WriteFailed;
        QTest::newRow("full tmpfs") << QStringLiteral("tmpfs") << SaveStatus::WriteFailed;
    }
    void failedSaveKeepsTheEarlierFile()
    {
        QFETCH(QString, setting);
        QFETCH(SaveStatus, status);

        QTemporaryDir base;
        const QString dir = base.filePath(QStringLiteral("d"));
        QVERIFY(QDir().mkdir(dir));
        QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadOther | QFileDevice::ExeOther);
        bool mounted = false;
        if (setting == u"tmpfs") {
            if (::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("a tmpfs cannot be mounted here (needs root with CAP_SYS_ADMIN); the file size limit row covers a full disk");
            mounted = true;
        }
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount(QFile::encodeName(dir).constData());
        });
        const QString path = dir + QStringLiteral("/case.txt");
        WriteBytes(path, OldContent);

        FakeCaseFields fields;
        fields.put(Field::Text3, HugeReport());
        SaveResult result;
        if (setting == u"folder" || setting == u"read-only") {
            const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ExeOwner
                | QFileDevice::ExeOther | (setting == u"folder" ? QFileDevice::Permissions() : QFileDevice::WriteOther);
            QFile::setPermissions(dir, everyone);
            if (setting == u"read-only")
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
            const Unprivileged asNobody;
            result = SaveCase(path, fields);
        } else if (setting == u"limit") {
            // Writes beyond the limit fail with EFBIG instead of raising SIGXFSZ.
            rlimit saved{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            small.rlim_cur = 16 * 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            result = SaveCase(path, fields);
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            result = SaveCase(path, fields);
        }
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(result.status, status);
        QVERIFY(!result.message.isEmpty());
        QCOMPARE(ReadBytes(path), OldContent);
        QCOMPARE(OtherEntries(dir, QStringLiteral("case.txt")), QStringList());
    }

    void pathThatCannotBeCreated()
    {
        QTemporaryDir dir;
        const SaveResult result = SaveCase(dir.filePath(QStringLiteral("missing/case.txt")), FakeCaseFields());
        QCOMPARE(result.status, SaveStatus::CannotCreate);
        QVERIFY(result.message.contains(QStringLiteral("missing")));
    }
};

QTEST_GUILESS_MAIN(TestSaveCase)
#include "tst_datafile_save_case.moc"
