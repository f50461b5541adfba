// How long the user waits in the running program: a click on 計算, saving and
// opening a case, and the first appearance of each tool window. Run offscreen
// by bench/run.sh (QT_QPA_PLATFORM=offscreen); built with the project, never
// run by ctest, because timings on a shared machine are no pass/fail matter.
//
// QBENCHMARK (walltime) repeats the commands that can be repeated. A tool
// window appears for the first time once per main window, so those figures
// are timed by hand (QElapsedTimer) over fresh main windows, from the click
// until the window's first paint is done, without building the main window:
// the median is the benchmark result, and the very first one in the
// process, which also pays for glyphs and fonts no earlier window needed, is
// printed beside it.

#include "shared/reference_case.h"
#include "support/form1_fixture.h"
#include "support/scripted_dialogs.h"
#include "windows/app_state.h"
#include "windows/controls/check_box.h"
#include "windows/controls/list_combo.h"
#include "windows/controls/report_box.h"
#include "windows/controls/spinner.h"
#include "windows/form1.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"
#include "windows/startup.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace windows;

namespace {

// Fresh main windows per tool window figure; odd, so that the median is one of them.
constexpr int FreshWindows = 21;

struct Program : Form1Fixture {
    void setText(const char* name, const QString& text) const { get<QLineEdit>(name)->setText(text); }
};

// Sees the first paint of a top-level widget with the given object name.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QString name)
        : name_(std::move(name))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->objectName() == name_)
                painted_ = true;
        }
        return false;
    }

private:
    QString name_;
    bool painted_ = false;
};

// Runs the event loop until the window named has been painted; the paint of
// its children is part of the same pass. False after two seconds without it.
bool WaitForPaint(const PaintWatch& watch)
{
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted()) {
        if (limit.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// Shows the main window and waits until it has been painted.
bool ShowAndPaint(Form1& window)
{
    PaintWatch watch(window.objectName());
    window.show();
    return WaitForPaint(watch);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Reports the median of hand-timed figures in milliseconds. QtTest prints as
// many digits as the value has before its point, so it gets nanoseconds.
void ReportMedian(const std::vector<double>& milliseconds)
{
    QTest::setBenchmarkResult(Median(milliseconds) * 1e6, QTest::WalltimeNanoseconds);
}

// The first figure of each row in this process. QtTest runs a benchmark
// function once to warm up before the run it reports, so the first figure
// comes from that earlier run.
double FirstInProcess(const std::vector<double>& milliseconds)
{
    static QHash<QString, double> first;
    const QString row =
        QLatin1String(QTest::currentTestFunction()) + QLatin1Char('/') + QLatin1String(QTest::currentDataTag());
    if (!first.contains(row))
        first.insert(row, milliseconds.front());
    return first.value(row);
}

// The reference case (shared/reference_case.h); the others of its texts are the initial ones.
void EnterReferenceCase(const Program& p)
{
    p.setText("TextD", reference_case::Diameter);  // rewrites Text2, so Text2 comes after it
    p.setText("Text2", reference_case::Length);
    p.setText("TextV", reference_case::Flow);
}

// A case with values in every window, differing by variant, so that each
// load changes every field and runs the handlers a user's load runs.
void FillCase(Program& p, int variant)
{
    const bool second = variant != 0;
    Form1& w = p.window;
    QVERIFY(p.get<ListCombo>("Combo1")->trySetText(second ? QStringLiteral("2B") : QStringLiteral("1 1/2B")));
    p.setText("TextD", second ? QStringLiteral("52.9") : QStringLiteral("41.6"));
    p.get<QComboBox>("Combo2")->setEditText(second ? QStringLiteral("0.01") : QStringLiteral("0.0457"));
    p.setText("Textden", second ? QStringLiteral("1050") : QStringLiteral("998.2"));
    p.setText("Textvis", second ? QStringLiteral("2.5") : QStringLiteral("0.4"));
    p.setText("TextV", second ? QStringLiteral("6") : QStringLiteral("3.25"));
    p.setText("TextH", second ? QStringLiteral("4") : QStringLiteral("-2"));
    QVERIFY(p.get<CheckBox>("Check1_0")->trySetValue(1));
    QVERIFY(p.get<Spinner>("VScroll1_4")->trySetValue(second ? 5 : 3));

    const Controls& parts = w.parts().controls();
    QVERIFY(parts.get<Spinner>(QStringLiteral("VScroll1_1"))->trySetValue(second ? 4 : 2));
    QVERIFY(parts.get<Spinner>(QStringLiteral("VScroll1_5"))->trySetValue(second ? 3 : 1));
    parts.get<QLineEdit>(QStringLiteral("Text9"))->setText(second ? QStringLiteral("20") : QStringLiteral("12.5"));
    p.setText("Text2", second ? QStringLiteral("31.5") : QStringLiteral("15.25"));

    const Controls& area = w.kakudai().controls();
    area.get<QLineEdit>(QStringLiteral("Text1_0"))->setText(second ? QStringLiteral("22.2") : QStringLiteral("16.1"));
    area.get<QLineEdit>(QStringLiteral("Text1_5"))->setText(QStringLiteral("無限大"));
    area.get<QLineEdit>(QStringLiteral("Text1_10"))->setText(QStringLiteral("無限大"));
    area.get<QLineEdit>(QStringLiteral("Text1_15"))->setText(second ? QStringLiteral("41.6") : QStringLiteral("27.6"));

    const Controls& mixer = w.frmsttik().controls();
    const QStringList row =
        second ? QStringList{QStringLiteral("  26.7"), QStringLiteral(" 0.273 "), QStringLiteral(" 5.79"),
                             QStringLiteral(" 0.069"), QStringLiteral(" 36.3")}
               : QStringList{QStringLiteral("  15.8"), QStringLiteral(" 0.154 "), QStringLiteral(" 6.00"),
                             QStringLiteral(" 0.075"), QStringLiteral(" 40.7")};
    for (int i = 0; i < row.size(); ++i)
        mixer.get<QLineEdit>(QStringLiteral("Text1_%1").arg(i))->setText(row.at(i));

    // A report and a few results, as after a short session.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(p.get<QPushButton>("Calcb"), Qt::LeftButton);
    QCOMPARE(p.get<QListWidget>("List1")->count(), 3);
}

// A folder on a RAM file system when there is one: the save's own work
// without the disk's flush.
QString RamFolder()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QString();
}

// Clicks on 計算 in a window with the reference case, the report box and the
// list emptied before each click; with repaint, until the window has painted.
void MeasureCalculate(bool repaint)
{
    Program p;
    QVERIFY(ShowAndPaint(p.window));
    EnterReferenceCase(p);
    auto* button = p.get<QPushButton>("Calcb");
    auto* list = p.get<QListWidget>("List1");
    auto* report = p.get<ReportBox>("Text3");
    QBENCHMARK {
        list->clear();
        report->clear();
        QTest::mouseClick(button, Qt::LeftButton);
        if (repaint)
            p.window.repaint();
    }
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("3.828781"));
    QVERIFY(!report->text().isEmpty());
}

}  // namespace

class WindowBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    // What the tool window figures leave out: a main window built, shown and
    // painted. First, so that its first figure is the process's first window.
    void mainWindow()
    {
        std::vector<double> times;
        for (int i = 0; i < FreshWindows; ++i) {
            QElapsedTimer timer;
            timer.start();
            Program p;
            QVERIFY(ShowAndPaint(p.window));
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        qInfo("first in this process %.2f ms, slowest %.2f ms of %d", FirstInProcess(times),
              *std::max_element(times.begin(), times.end()), FreshWindows);
        ReportMedian(times);
    }

    // A click on the button that opens a tool window until the window's first
    // paint is done, in a fresh main window each time (the mixer window's
    // button shows only with the mixer option on). A row's first figure is
    // the first window of its kind in the process.
    void firstShow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("mixerOption");
        QTest::newRow("parts") << QStringLiteral("kantyouTool") << QStringLiteral("parts") << false;
        QTest::newRow("kakudai") << QStringLiteral("kakudaiCB") << QStringLiteral("kakudai") << false;
        QTest::newRow("frmsttik") << QStringLiteral("Bsttik") << QStringLiteral("frmsttik") << true;
    }
    void firstShow()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(bool, mixerOption);
        std::vector<double> times;
        for (int i = 0; i < FreshWindows; ++i) {
            Program p;
            QVERIFY(ShowAndPaint(p.window));
            if (mixerOption)
                QTest::mouseClick(p.get<CheckBox>("Check1_1"), Qt::LeftButton);
            auto* opener = p.window.controls().get<QPushButton>(button);
            QVERIFY(opener->isVisible());
            PaintWatch watch(window);
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(opener, Qt::LeftButton);
            QVERIFY2(WaitForPaint(watch), qPrintable(window));
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        qInfo("first in this process %.2f ms, slowest %.2f ms of %d", FirstInProcess(times),
              *std::max_element(times.begin(), times.end()), FreshWindows);
        ReportMedian(times);
    }

    // 計算 until Text3 and List1 hold the result. The list is cleared before
    // every click (a few microseconds inside the figure), so each click adds
    // the first entry of a short list, as in a session.
    void calculate() { MeasureCalculate(false); }
    // The same click, and the repaint it causes, until the screen shows it.
    void calculateAndPaint() { MeasureCalculate(true); }

    // ファイル → 保存 with a case in all four windows, through the file command
    // (the dialog answered at once). The save flushes the file to its disk, so
    // the figure depends on the folder's file system: both are measured.
    void save_data()
    {
        QTest::addColumn<QString>("folder");
        if (const QString ram = RamFolder(); !ram.isEmpty())
            QTest::newRow("RAM file system") << ram;
        QTest::newRow("temporary folder") << QDir::tempPath();
    }
    void save()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir(folder + QStringLiteral("/quelmar-bench-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("case.txt"));
        Program p;
        QVERIFY(ShowAndPaint(p.window));
        FillCase(p, 0);
        QBENCHMARK {
            p.dialogs.fileNames.push_back(path);
            p.window.saveCommand();
        }
        QVERIFY2(p.dialogs.shown.isEmpty(), qPrintable(p.dialogs.lastText()));
        QVERIFY(QFile::exists(path));
        QCOMPARE(p.window.windowTitle(), QStringLiteral("quelmar - case.txt"));
    }

    // ファイル → 開く of such a case into a main window whose tool windows
    // already exist (the first load creates them). Two different cases
    // alternate, so that every load changes every field.
    void open()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList paths{dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("b.txt"))};
        QStringList diameters;
        for (int variant = 0; variant < 2; ++variant) {
            Program writer;
            FillCase(writer, variant);
            writer.dialogs.fileNames.push_back(paths.at(variant));
            writer.window.saveCommand();
            QVERIFY2(writer.dialogs.shown.isEmpty(), qPrintable(writer.dialogs.lastText()));
            diameters << writer.get<QLineEdit>("TextD")->text();
        }
        QVERIFY(diameters.at(0) != diameters.at(1));
        Program p;
        QVERIFY(ShowAndPaint(p.window));
        (void)p.window.parts();
        (void)p.window.kakudai();
        (void)p.window.frmsttik();
        int next = 0;
        QBENCHMARK {
            p.dialogs.fileNames.push_back(paths.at(next));
            p.window.openCommand();
            next = 1 - next;
        }
        QVERIFY2(p.dialogs.shown.isEmpty(), qPrintable(p.dialogs.lastText()));
        // next names the case after the last one loaded.
        QCOMPARE(p.get<QLineEdit>("TextD")->text(), diameters.at(1 - next));
    }
};

QTEST_MAIN(WindowBench)
#include "window_bench.moc"
