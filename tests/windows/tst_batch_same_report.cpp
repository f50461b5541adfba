// The calculator and quelmar-calc say the same about the same data file: the
// file opened through the file command, the static mixer entered with 入力
// where the option is on, then 計算, against the tool run on that file.

#include "support/scripted_dialogs.h"
#include "windows/app_state.h"
#include "windows/controls/report_box.h"
#include "windows/form1.h"
#include "windows/frmsttik.h"
#include "windows/startup.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

const QString FixtureDir = QStringLiteral(QUELMAR_FIXTURES "/batch");

// The tool's block for one file, without its "[name]" line, with the CR LF
// line breaks the windows show.
QString ToolText(const QString& fixture, int& exitCode)
{
    QProcess process;
    process.setWorkingDirectory(FixtureDir);
    process.start(QStringLiteral(QUELMAR_CALC_BINARY), {fixture});
    exitCode = -1;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    exitCode = process.exitCode();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString header = QLatin1Char('[') + fixture + QStringLiteral("]\n");
    if (!out.startsWith(header) || !out.endsWith(QLatin1Char('\n')))
        return {};
    return out.mid(header.size()).chopped(1).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace

class BatchSameReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void sameAsTheWindows_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("mixer");     // 入力 pressed in the static mixer window
        QTest::addColumn<bool>("computed");  // else refused with a message
        QTest::newRow("plain with area changes") << "route_plain.txt" << false << true;
        QTest::newRow("multi-tube") << "route_multi.txt" << false << true;
        QTest::newRow("mixer") << "route_mixer.txt" << true << true;
        QTest::newRow("multi-tube and mixer") << "route_multi_mixer.txt" << true << true;
        QTest::newRow("missing diameter") << "refused_missing_d.txt" << false << false;
        QTest::newRow("mixer value zero") << "refused_mixer_zero.txt" << true << false;
        QTest::newRow("mixer coefficient not a number") << "refused_mixer_coefficient.txt" << true << false;
        QTest::newRow("cannot compute") << "refused_cannot_compute.txt" << false << false;
        QTest::newRow("bad line") << "bad_line.txt" << false << false;
    }
    void sameAsTheWindows()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, mixer);
        QFETCH(bool, computed);
        int exitCode = -1;
        const QString tool = ToolText(fixture, exitCode);
        QVERIFY(!tool.isEmpty());
        QCOMPARE(exitCode, computed ? 0 : 1);

        AppState state;
        ScriptedDialogs dialogs;
        Form1 window(state, dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto button = [&window](const char* name) { return window.controls().get<QPushButton>(QLatin1String(name)); };

        dialogs.fileNames.push_back(FixtureDir + QLatin1Char('/') + fixture);
        auto* diameter = window.controls().get<QLineEdit>(QStringLiteral("TextD"));
        diameter->setFocus();
        QTest::keyClick(diameter, Qt::Key_O, Qt::ControlModifier);
        if (dialogs.shown.isEmpty() && mixer) {
            QVERIFY(button("Bsttik")->isVisible());
            QTest::mouseClick(button("Bsttik"), Qt::LeftButton);
            Frmsttik* mixerWindow = window.existingFrmsttik();
            QVERIFY(mixerWindow && mixerWindow->isVisible());
            QTest::mouseClick(mixerWindow->controls().get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        }
        if (dialogs.shown.isEmpty())
            QTest::mouseClick(button("Calcb"), Qt::LeftButton);

        const QString report = window.controls().get<ReportBox>(QStringLiteral("Text3"))->text();
        if (computed) {
            QCOMPARE(dialogs.shown.size(), 0);
            QCOMPARE(report, tool);
        } else {
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.lastText(), tool);
            QCOMPARE(report, QString());
        }
    }
};

QTEST_MAIN(BatchSameReport)
#include "tst_batch_same_report.moc"
