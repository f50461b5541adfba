// The windows under a real window manager: the test starts its own Xvfb
// display with openbox on it and runs the windows there on the xcb
// platform. wmctrl sends the close request that a click on a close box
// sends, and xdotool types real keys. Without those programs every test is
// skipped, saying which one is missing.

#include "support/scripted_dialogs.h"
#include "windows/app_state.h"
#include "windows/controls/report_box.h"
#include "windows/form1.h"
#include "windows/frm_about.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"
#include "windows/startup.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

namespace {

// A private X display with a window manager, for the life of the test.
class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop()
    {
        for (QProcess* process : {&openbox_, &xvfb_}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(1000);
        }
    }

    // Empty when the display and its window manager run; else why not.
    QString start()
    {
        for (const char* tool : {"Xvfb", "openbox", "wmctrl", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/setup.sh installs it)").arg(QLatin1String(tool));
        // -displayfd picks a free display and writes its number to stdout.
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
        QByteArray number;
        while (!number.contains('\n') && xvfb_.waitForReadyRead(10000))
            number += xvfb_.readAllStandardOutput();
        if (!number.contains('\n'))
            return QStringLiteral("Xvfb did not start");
        display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        openbox_.setProcessEnvironment(environment);
        openbox_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (run(QStringLiteral("wmctrl"), {QStringLiteral("-m")}) == 0)
                return QString();
            QThread::msleep(100);
        }
        return QStringLiteral("openbox did not start on the display");
    }

    QString display() const { return display_; }

    // Runs a tool against the display; its exit status, or -1.
    int run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(10000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Whether the window manager has taken the window on, so that it will pass
    // requests about it on.
    bool manages(const QWidget& window) const
    {
        QProcess list;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        list.setProcessEnvironment(environment);
        list.start(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
        list.waitForFinished(10000);
        for (const QByteArray& line : list.readAllStandardOutput().split('\n'))
            if (line.split(' ').value(0).toULongLong(nullptr, 16) == window.winId())
                return true;
        return false;
    }

    // The close request of the window's close box.
    bool requestClose(const QWidget& window) const
    {
        return run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window.winId())})
               == 0;
    }

    // A real key press on the display, to whichever window has the keyboard.
    bool type(const QString& key) const { return run(QStringLiteral("xdotool"), {QStringLiteral("key"), key}) == 0; }

private:
    QProcess xvfb_;
    QProcess openbox_;
    QString display_;
};

Desktop* desktop = nullptr;
QString unavailable;  // why the desktop could not start

struct Program {
    AppState state;
    ScriptedDialogs dialogs;
    Form1 window{state, dialogs};

    template <typename T>
    T* get(const char* name) const
    {
        return window.controls().get<T>(QLatin1String(name));
    }
    void click(const char* name) const { QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton); }
    QWidget* calculate() const { return get<QWidget>("Calcb"); }
};

// Waits until the window is shown, managed and has the keyboard.
bool Ready(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    const QDeadlineTimer deadline(5000);
    while (!desktop->manages(window)) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
    }

    void closeBoxOfAToolWindowActsAsCancel_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("有効管長の計算") << QStringLiteral("parts");
        QTest::newRow("拡大縮小") << QStringLiteral("kakudai");
        QTest::newRow("スタティックミキサー") << QStringLiteral("frmsttik");
    }
    void closeBoxOfAToolWindowActsAsCancel()
    {
        QFETCH(QString, tool);
        Program program;
        program.window.show();
        QVERIFY(Ready(program.window));
        QWidget* window = nullptr;
        QLineEdit* field = nullptr;
        QString restored;
        if (tool == u"parts") {
            program.click("kantyouTool");
            window = &program.window.parts();
            field = program.window.parts().controls().get<QLineEdit>(QStringLiteral("Text9"));
            restored = QStringLiteral("0");
        } else if (tool == u"kakudai") {
            program.click("kakudaiCB");
            window = &program.window.kakudai();
            field = program.window.kakudai().controls().get<QLineEdit>(QStringLiteral("Text1_5"));
        } else {
            program.click("Check1_1");
            program.click("Bsttik");
            window = &program.window.frmsttik();
            field = program.window.frmsttik().controls().get<QLineEdit>(QStringLiteral("Text1_1"));
        }
        QVERIFY(Ready(*window));
        field->setText(QStringLiteral("12"));

        QVERIFY(desktop->requestClose(*window));

        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(field->text(), restored);
        QVERIFY(program.calculate()->isEnabled());
        QVERIFY(program.window.isVisible());
    }

    void closeBoxOfTheAboutBoxActsAsOk()
    {
        Program program;
        program.window.show();
        QVERIFY(Ready(program.window));
        program.window.action(QStringLiteral("version"))->trigger();
        QPointer<FrmAbout> about = program.window.about();
        QVERIFY(about && Ready(*about));

        QVERIFY(desktop->requestClose(*about));

        QTRY_VERIFY(!about);
        QVERIFY(program.window.isVisible());
    }

    // The window manager gives a newly shown tool window the keyboard; it
    // opens at the head of its focus order.
    void toolWindowsOpenAtTheHeadOfTheirOrder()
    {
        Program program;
        program.window.show();
        QVERIFY(Ready(program.window));
        QCOMPARE(QApplication::focusWidget(), program.get<QWidget>("TextD"));

        program.click("Check1_1");
        program.click("Bsttik");
        Frmsttik& mixer = program.window.frmsttik();
        QVERIFY(Ready(mixer));
        QCOMPARE(QApplication::focusWidget(), mixer.controls().widget(QStringLiteral("Text1_0")));
    }

    // Return typed on the X display presses the button that has the focus:
    // kakudai's OK, where it opens, and 計算 reached with Tab.
    void returnPressesTheFocusedButton()
    {
        Program program;
        program.window.show();
        QVERIFY(Ready(program.window));
        program.click("kakudaiCB");
        Kakudai& kakudai = program.window.kakudai();
        QVERIFY(Ready(kakudai));
        QCOMPARE(QApplication::focusWidget(), kakudai.controls().widget(QStringLiteral("Command1")));

        QVERIFY(desktop->type(QStringLiteral("Return")));
        QTRY_VERIFY(!kakudai.isVisible());
        QVERIFY(program.calculate()->isEnabled());

        QVERIFY(Ready(program.window));
        program.get<QWidget>("kakudaiCB")->setFocus();
        QVERIFY(desktop->type(QStringLiteral("Tab")));
        QTRY_COMPARE(QApplication::focusWidget(), program.calculate());
        QVERIFY(desktop->type(QStringLiteral("KP_Enter")));
        QTRY_COMPARE(program.get<QListWidget>("List1")->count(), 1);
        QVERIFY(program.get<ReportBox>("Text3")->text().startsWith(QStringLiteral("計算結果")));
    }
};

int main(int argc, char* argv[])
{
    // The display must run before the application connects to it.
    Desktop started;
    unavailable = started.start();
    if (unavailable.isEmpty()) {
        desktop = &started;
        qputenv("DISPLAY", started.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    InstallFontSubstitutions();
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_manager.moc"
