// Text from outside (a data file's values, a file's name) reaches labels,
// message boxes and the window's caption as it is: markup is never
// interpreted, control characters are shown escaped, and a long path is
// shortened so that its box fits the screen. The message boxes here are the
// real ones, closed as soon as they are up.

#include "shared/fixture_files.h"
#include "support/case_texts.h"
#include "windows/app_state.h"
#include "windows/form1.h"
#include "windows/parts.h"
#include "windows/qt_dialogs.h"
#include "windows/startup.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace windows;

namespace {

// A named pipe that tells whether anybody opened it. Rich text would load
// an <img> naming it and so open it; the watcher then closes its end at
// once, so that the reader meets the end of the file instead of waiting.
// While the watcher lets go, its own reader keeps any open from blocking.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path)
        : path_(QFile::encodeName(path))
    {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            thread_ = std::thread([this] {
                // Again and again: an image reader opens the file more than once.
                while (!releasing_) {
                    const int end = ::open(path_.constData(), O_WRONLY);
                    if (!releasing_)
                        opened_ = true;
                    if (end >= 0)
                        ::close(end);
                }
            });
    }
    ~PipeWatch()
    {
        if (!made_)
            return;
        releasing_ = true;
        const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);  // lets the watcher's open return
        thread_.join();
        if (reader >= 0)
            ::close(reader);
    }
    bool made() const { return made_; }
    bool opened() const { return opened_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::thread thread_;
    std::atomic<bool> releasing_{false};
    std::atomic<bool> opened_{false};
};

// The real message boxes, with the file dialogs answered from a list.
class RealBoxes : public QtDialogs {
public:
    std::deque<QString> fileNames;
    std::optional<QString> openFileName(QWidget*, const FileDialogRequest&) override { return next(); }
    std::optional<QString> saveFileName(QWidget*, const FileDialogRequest&) override { return next(); }

private:
    std::optional<QString> next()
    {
        if (fileNames.empty())
            return std::nullopt;
        const QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

// What a message box showed, taken while it was up.
struct ShownBox {
    bool shown = false;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int width = 0;
};

// The fresh case with the value of one line replaced; the bytes of the
// caption and of "＝" stay as the fixture has them.
QByteArray FreshWithValue(int line, const QByteArray& value)
{
    const QByteArray fixture = ReadFixture(QStringLiteral("fresh.txt"));
    if (fixture.isEmpty())
        return {};
    QList<QByteArray> lines = fixture.split('\n');
    QByteArray& target = lines[line - 1];
    const qsizetype separator = target.indexOf("\x81\x81");  // "＝" in code page 932
    target = target.left(separator + 2) + value + '\r';
    return lines.join('\n');
}

// The main window over the real message boxes (so not the scripted dialogs
// of support/form1_fixture.h). A command is given the file
// name its dialog answers with; the box it shows, if any, is closed.
struct Program {
    AppState state;
    RealBoxes dialogs;
    Form1 window{state, dialogs};
    QTimer closer;
    ShownBox seen;

    Program()
    {
        window.show();
        closer.setInterval(5);
        // A box is painted first, as a person would see it, then closed.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            closer.stop();
            (void)box->grab();
            seen.shown = true;
            seen.text = box->text();
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                seen.format = label->textFormat();
            seen.width = box->frameGeometry().width();
            box->done(QMessageBox::Ok);
        });
    }
    ShownBox run(void (Form1::*command)(), const QString& fileName)
    {
        dialogs.fileNames.push_back(fileName);
        seen = ShownBox();
        closer.start();
        (window.*command)();
        closer.stop();
        return seen;
    }
};

}  // namespace

class OutsideText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    // The tag names a named pipe: interpreted, it froze the program; naming
    // /dev/zero, it ate memory until the program died.
    void markupFromAFileIsNotInterpreted_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("refused");
        QTest::newRow("effective-length display, line 24") << 24 << false;
        QTest::newRow("a refused count, quoted by the message, line 10") << 10 << true;
    }
    void markupFromAFileIsNotInterpreted()
    {
        QFETCH(int, line);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const PipeWatch pipe(dir.filePath(QStringLiteral("pipe")));
        QVERIFY(pipe.made());
        const QByteArray markup = "<img src=\"" + QFile::encodeName(dir.filePath(QStringLiteral("pipe")))
                                  + "\"><b>12</b><font color=red>x</font>";
        const QString path = dir.filePath(QStringLiteral("markup.txt"));
        WriteBytes(path, FreshWithValue(line, markup));

        Program program;
        Form1& window = program.window;
        const ShownBox seen = program.run(&Form1::openCommand, path);
        QCOMPARE(seen.shown, refused);
        if (refused) {
            QVERIFY2(seen.text.contains(QString::fromLatin1(markup.left(40))), qPrintable(seen.text));
            QCOMPARE(seen.format, Qt::PlainText);
        } else {
            QTest::mouseClick(window.controls().get<QPushButton>(QStringLiteral("kantyouTool")), Qt::LeftButton);
            QVERIFY(window.parts().isVisible());
            (void)window.parts().grab();
            QCOMPARE(window.parts().controls().get<QLabel>(QStringLiteral("Label12"))->text(),
                     QString::fromLatin1(markup));
        }
        QCoreApplication::processEvents();
        QVERIFY2(!pipe.opened(), "the <img> was loaded");
    }

    void controlCharactersInAMessageAreShownEscaped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("controls.txt"));
        WriteBytes(path, FreshWithValue(10, "\x1b]0;owned\x07\x1b[2J\r7"));
        Program program;
        const ShownBox seen = program.run(&Form1::openCommand, path);
        QVERIFY(seen.shown);
        QVERIFY2(seen.text.contains(QStringLiteral("「\\x1B]0;owned\\x07\\x1B[2J\\x0D7」")), qPrintable(seen.text));
        for (const QChar c : seen.text)
            QVERIFY2(c == u'\n' || c.unicode() >= 0x20, qPrintable(seen.text));
        // The program's own line breaks are line breaks still.
        QVERIFY(seen.text.contains(QStringLiteral("（多管式本数）。\n「")));
    }

    // A file name is shown as it is in the caption: "[*]" there would
    // otherwise stand for the modified mark and vanish.
    void fileNameInTheCaptionIsLiteral()
    {
        QTemporaryDir dir;
        const QString name = QStringLiteral("a[*]<b>b&amp;\x1b.txt");
        Program program;
        const ShownBox seen = program.run(&Form1::saveCommand, dir.filePath(name));
        QVERIFY2(!seen.shown, qPrintable(seen.text));
        QVERIFY(QFile::exists(dir.filePath(name)));
        QCOMPARE(program.window.windowHandle()->title(), QStringLiteral("quelmar - a[*]<b>b&amp;\\x1B.txt"));
    }

    // A message naming a path far wider than the screen is shortened in the
    // path's middle; its start and the message's own words stay.
    void longPathIsShortenedToFitTheScreen()
    {
        QTemporaryDir dir;
        QString folder = dir.path();
        for (int i = 0; i < 2; ++i)  // names a line cannot break
            folder += QLatin1Char('/') + QString(250, QChar(u'a' + i));
        const QString path = folder + QStringLiteral("/case.txt");  // the folders do not exist
        Program program;
        const ShownBox seen = program.run(&Form1::saveCommand, path);
        QVERIFY(seen.shown);
        const int screenWidth = program.window.screen()->availableGeometry().width();
        QVERIFY2(seen.width <= screenWidth, qPrintable(QStringLiteral("%1 > %2").arg(seen.width).arg(screenWidth)));
        QVERIFY2(seen.text.contains(u'…'), qPrintable(seen.text));
        QVERIFY2(seen.text.contains(dir.path().left(8)) && seen.text.contains(QStringLiteral("がありません。")),
                 qPrintable(seen.text));
        QVERIFY(!seen.text.contains(path));
    }
};

QTEST_MAIN(OutsideText)
#include "tst_outside_text.moc"
