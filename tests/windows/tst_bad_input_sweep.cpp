// Every input field of the four windows given each kind of bad text, then
// 計算 in each of the four routes: every attempt ends in a report or in one
// of the program's own messages, never in "nan" or "inf", and a refusal
// leaves the report and the results list as they were. The texts are put in
// with setText, as a paste or a loaded data file puts them, since typing
// cannot enter a control character.

#include "calc/numeric_text.h"
#include "shared/fixture_files.h"
#include "support/case_texts.h"
#include "support/form1_fixture.h"
#include "support/scripted_dialogs.h"
#include "windows/app_state.h"
#include "windows/controls/check_box.h"
#include "windows/controls/report_box.h"
#include "windows/controls/spinner.h"
#include "windows/form1.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"
#include "windows/startup.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace windows;

namespace {

enum class Window { Form1, Parts, Kakudai, Frmsttik };

struct SweptField {
    Window window;
    QString name;
};

QList<SweptField> SweptFields()
{
    QList<SweptField> fields;
    for (const char* name : {"TextD", "Text2", "Combo2", "Textden", "Textvis", "TextV", "TextH"})
        fields.append({Window::Form1, QLatin1String(name)});
    fields.append({Window::Parts, QStringLiteral("Text9")});
    for (int i = 0; i < 20; ++i)
        fields.append({Window::Kakudai, QStringLiteral("Text1_%1").arg(i)});
    for (int i = 0; i < 5; ++i)
        fields.append({Window::Frmsttik, QStringLiteral("Text1_%1").arg(i)});
    return fields;
}

struct BadText {
    const char* name;
    QString text;
};

QList<BadText> BadTexts()
{
    return {
        {"empty", QString()},
        {"spaces", QStringLiteral("   ")},
        {"letters", QStringLiteral("abc")},
        {"a lone minus", QStringLiteral("-")},
        {"beyond double", QStringLiteral("1e309")},
        {"below float", QStringLiteral("1e-46")},
        {"minus zero", QStringLiteral("-0")},
        {"NaN", QStringLiteral("NaN")},
        {"Infinity", QStringLiteral("Infinity")},
        {"10,000 nines", QString(10000, u'9')},
        {"ten characters with an exponent", QStringLiteral("1.23456e30")},
        {"infinity marker", QStringLiteral("無限大")},
        {"full-width digits", QStringLiteral("１２")},
        {"control character", QStringLiteral("\x01")},
        {"tab", QStringLiteral("\t")},
        {"two pasted lines", QStringLiteral("1\n2")},
        {"markup", QStringLiteral("<img src=\"/nonexistent.png\"><b>1</b>")},
        {"terminal escape sequence", QStringLiteral("\x1b]0;t\x07\x1b[2J1")},
        {"carriage return", QStringLiteral("12\r3")},
        {"DEL", QStringLiteral("1\x7f")},
        {"40,000 digits, beyond a text box", QString(40000, u'1')},
    };
}

// The straight length comes back as the number entered, to the seven
// significant digits of its number text.
bool SameLength(const QString& back, const QString& entered)
{
    const double length = static_cast<float>(calc::ReadNumber(entered));
    const double shown = calc::ReadNumber(back);
    return shown == length || std::fabs(shown - length) <= 5.0001e-7 * std::fabs(length);
}

bool HasNonFiniteText(const QString& text)
{
    return text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
           || text.contains(QStringLiteral("inf"), Qt::CaseInsensitive);
}

bool IsJapanese(const QString& text)
{
    static const QRegularExpression kana(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
    return kana.match(text).hasMatch();
}

// The seven lines of a report, each figure in its scientific field.
bool IsReport(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("-?(\\d\\.\\d\\d|\\d{5}\\.)E[+-]\\d\\d"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.size() != 7 || lines[0] != u"計算結果")
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!figure.match(lines[i]).hasMatch())
            return false;
    return true;
}

QtMessageHandler previousHandler = nullptr;

void DropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != u"This plugin does not support raise()")
        previousHandler(type, context, message);
}

struct Program : Form1Fixture {
    Program() { window.show(); }

    void click(QWidget* button) const { QTest::mouseClick(button, Qt::LeftButton); }
    void click(const char* name) const { click(get<QPushButton>(name)); }

    QLineEdit* field(const SweptField& swept)
    {
        switch (swept.window) {
        case Window::Form1:
            if (swept.name == u"Combo2")
                return window.controls().get<QComboBox>(swept.name)->lineEdit();
            return window.controls().get<QLineEdit>(swept.name);
        case Window::Parts: return window.parts().controls().get<QLineEdit>(swept.name);
        case Window::Kakudai: return window.kakudai().controls().get<QLineEdit>(swept.name);
        case Window::Frmsttik: return window.frmsttik().controls().get<QLineEdit>(swept.name);
        }
        return nullptr;
    }

    // The routes' options; the mixer's values are entered per attempt.
    void chooseRoute(bool multiTube, bool mixer)
    {
        if (multiTube) {
            click(get<CheckBox>("Check1_0"));
            QVERIFY(get<Spinner>("VScroll1_4")->trySetValue(2));
        }
        if (mixer)
            click(get<CheckBox>("Check1_1"));
    }

    // A water pipe that calculates, and every other swept field as a fresh
    // program has it. The straight length first and the length last, since
    // both the diameter and the straight length rewrite the length.
    void reset()
    {
        Parts& parts = window.parts();
        parts.controls().get<QLineEdit>(QStringLiteral("Text9"))->setText(QStringLiteral("0"));
        get<QLineEdit>("TextD")->setText(QStringLiteral("27.6"));
        get<QComboBox>("Combo2")->setEditText(QStringLiteral("0.001"));
        get<QLineEdit>("Textden")->setText(QStringLiteral("1000"));
        get<QLineEdit>("Textvis")->setText(QStringLiteral("1"));
        get<QLineEdit>("TextV")->setText(QStringLiteral("2"));
        get<QLineEdit>("TextH")->setText(QStringLiteral("0"));
        get<QLineEdit>("Text2")->setText(QStringLiteral("10"));
        Kakudai& area = window.kakudai();
        for (int i = 0; i < 20; ++i)
            area.controls().get<QLineEdit>(QStringLiteral("Text1_%1").arg(i))->setText(QString());
        Frmsttik& mixer = window.frmsttik();
        for (int i = 0; i < 5; ++i)
            mixer.controls().get<QLineEdit>(QStringLiteral("Text1_%1").arg(i))->setText(QStringLiteral("0"));
    }

    // An area row counts only with both its diameters: the partner of a
    // swept diameter gets one that makes the row an expansion or contraction.
    void fillPartner(const SweptField& swept)
    {
        if (swept.window != Window::Kakudai)
            return;
        const int k = swept.name.mid(6).toInt();
        const int partner = k % 10 < 5 ? k + 5 : k - 5;
        const bool expansion = k < 10;
        const bool partnerIsBefore = partner % 10 < 5;
        const QString diameter = expansion == partnerIsBefore ? QStringLiteral("16.1") : QStringLiteral("50");
        window.kakudai().controls().get<QLineEdit>(QStringLiteral("Text1_%1").arg(partner))->setText(diameter);
    }

    // Row 1 of the catalogue, with before() run on the filled fields, then
    // 入力. False when the window refused; it is then cancelled.
    bool enterMixer(const std::function<void()>& before)
    {
        click("Bsttik");
        Frmsttik& mixer = window.frmsttik();
        auto* list = mixer.controls().get<QListWidget>(QStringLiteral("List1"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        before();
        const qsizetype shown = dialogs.shown.size();
        click(mixer.controls().get<QPushButton>(QStringLiteral("Command1")));
        if (dialogs.shown.size() == shown)
            return true;
        click(mixer.controls().get<QPushButton>(QStringLiteral("Command2")));
        return false;
    }

    QStringList list() const { return ResultsList(window); }
    QString report() const { return get<ReportBox>("Text3")->text(); }

    // The text of every swept field and of the two lengths the program
    // writes, by window and name.
    std::map<QString, QString> sweptTexts()
    {
        std::map<QString, QString> texts;
        for (const SweptField& swept : SweptFields())
            texts[QString::number(int(swept.window)) + u'.' + swept.name] = field(swept)->text();
        texts[QStringLiteral("parts.Label12")] =
            window.parts().controls().get<QLabel>(QStringLiteral("Label12"))->text();
        return texts;
    }
};

}  // namespace

class BadInputSweep : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        // Showing the mixer window some two thousand times says each time that
        // the offscreen platform cannot raise it.
        previousHandler = qInstallMessageHandler(DropRaiseWarning);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        qInfo("bad inputs tried: %d in all", tried_);
    }

    void everyFieldEveryRoute_data()
    {
        QTest::addColumn<bool>("multiTube");
        QTest::addColumn<bool>("mixer");
        QTest::newRow("plain") << false << false;
        QTest::newRow("multi-tube, N = 2") << true << false;
        QTest::newRow("mixer") << false << true;
        QTest::newRow("multi-tube and mixer") << true << true;
    }
    void everyFieldEveryRoute()
    {
        QFETCH(bool, multiTube);
        QFETCH(bool, mixer);
        Program program;
        program.chooseRoute(multiTube, mixer);
        QStringList faults;
        const int triedBefore = tried_;
        int reports = 0;

        for (const SweptField& swept : SweptFields()) {
            // The mixer window's fields go in before its 入力, which may refuse
            // them; the coefficients also after it, where only 計算 reads them.
            const bool mixerField = swept.window == Window::Frmsttik;
            QList<bool> afterEntry{!mixerField};
            if (mixer && mixerField && swept.name.mid(6).toInt() >= 2)
                afterEntry.append(true);
            for (const bool after : afterEntry) {
                for (const BadText& bad : BadTexts()) {
                    const bool beforeEntry = mixer && mixerField && !after;
                    const QString where = QStringLiteral("%1 = %2%3")
                                              .arg(swept.name, QLatin1String(bad.name),
                                                   beforeEntry ? QStringLiteral(" before 入力") : QString());
                    ++tried_;
                    program.reset();
                    program.fillPartner(swept);
                    const qsizetype shownBefore = program.dialogs.shown.size();
                    const std::function<void()> put = [&] { program.field(swept)->setText(bad.text); };
                    bool entered = true;
                    if (mixer)
                        entered = program.enterMixer(beforeEntry ? put : [] {});
                    if (!beforeEntry)
                        put();

                    const QString reportBefore = program.report();
                    const QStringList listBefore = program.list();
                    if (entered)
                        program.click("Calcb");

                    const QList<ShownMessage> shown = program.dialogs.shown.mid(shownBefore);
                    for (const ShownMessage& message : shown) {
                        if (message.text.isEmpty() || !IsJapanese(message.text)
                            || (HasNonFiniteText(message.text) && !HasNonFiniteText(bad.text)))
                            faults << where + QStringLiteral(": message ") + message.text;
                    }
                    const QStringList list = program.list();
                    if (!shown.isEmpty() || !entered) {
                        if (list != listBefore || program.report() != reportBefore)
                            faults << where + QStringLiteral(": a refusal changed the report or the list");
                    } else if (list.size() != listBefore.size() + 1 || !IsReport(program.report())
                               || HasNonFiniteText(program.report()) || HasNonFiniteText(list.last())) {
                        faults << where + QStringLiteral(": report ") + program.report() + QStringLiteral(" / entry ")
                                      + list.value(list.size() - 1);
                    } else {
                        ++reports;
                    }
                    // The program's own outputs beside the report: the lengths.
                    const QString length = program.get<QLineEdit>("Text2")->text();
                    const QString display =
                        program.window.parts().controls().get<QLabel>(QStringLiteral("Label12"))->text();
                    if ((swept.name != u"Text2" || swept.window != Window::Form1) && HasNonFiniteText(length))
                        faults << where + QStringLiteral(": Text2 ") + length;
                    if (HasNonFiniteText(display))
                        faults << where + QStringLiteral(": Label12 ") + display;
                }
            }
        }
        qInfo("%d inputs: %d reports, %d refusals", tried_ - triedBefore, reports, tried_ - triedBefore - reports);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
    }

    // A case with any of the texts in any field is saved and opened again
    // with every text as it was, or the save refuses with its own message
    // and leaves the earlier file alone.
    void saveAndOpenKeepEveryText()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("case.txt"));
        Program program;
        QStringList faults;
        const int triedBefore = tried_;
        int refused = 0;
        for (const SweptField& swept : SweptFields()) {
            for (const BadText& bad : BadTexts()) {
                const QString where = QStringLiteral("%1 = %2").arg(swept.name, QLatin1String(bad.name));
                ++tried_;
                program.reset();
                program.fillPartner(swept);
                program.field(swept)->setText(bad.text);
                const std::map<QString, QString> saved = program.sweptTexts();
                const QByteArray earlier = ReadBytes(path);
                const qsizetype shownBefore = program.dialogs.shown.size();
                program.dialogs.fileNames.push_back(path);
                program.window.saveCommand();
                if (program.dialogs.shown.size() > shownBefore) {
                    const ShownMessage& message = program.dialogs.shown.last();
                    if (message.icon != MessageIcon::Error || !IsJapanese(message.text))
                        faults << where + QStringLiteral(": save message ") + message.text;
                    if (ReadBytes(path) != earlier)
                        faults << where + QStringLiteral(": a refused save changed the file");
                    ++refused;
                    continue;
                }
                program.reset();
                program.dialogs.fileNames.push_back(path);
                program.window.openCommand();
                if (program.dialogs.shown.size() > shownBefore) {
                    faults << where + QStringLiteral(": open message ") + program.dialogs.lastText();
                    continue;
                }
                for (const auto& [name, text] : program.sweptTexts())
                    if (saved.at(name) != text)
                        faults << where
                                      + QStringLiteral(": %1 \"%2\" came back as \"%3\"")
                                            .arg(name, saved.at(name).left(20), text.left(20));
            }
        }
        qInfo("%d cases: %d saved and opened again, %d refused by the save", tried_ - triedBefore,
              tried_ - triedBefore - refused, refused);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
    }

    // Names from other systems and names that look like markup or hold
    // control characters: a case saved under each opens again unchanged. A
    // name whose bytes are not UTF-8 reaches the program only as the text the
    // file dialog shows for it, with U+FFFD for the bytes it cannot read.
    void oddFileNamesSaveAndOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Japanese in UTF-8") << QStringLiteral("配管ケース.txt");
        QTest::newRow("Shift_JIS bytes as shown") << QStringLiteral("\uFFFDe\uFFFDX\uFFFDg.txt");
        QTest::newRow("Shift_JIS read as Latin-1") << QStringLiteral("\u0192e\u0192X\u0192g.txt");
        QTest::newRow("markup") << QStringLiteral("<b>x<i>&lt;.txt");
        QTest::newRow("modified mark") << QStringLiteral("a[*]b.txt");
        QTest::newRow("escape sequence") << QStringLiteral("\x1b]0;t\x07.txt");
        QTest::newRow("carriage return") << QStringLiteral("a\rb.txt");
    }
    void oddFileNamesSaveAndOpen()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        Program program;
        program.reset();
        const std::map<QString, QString> saved = program.sweptTexts();
        program.dialogs.fileNames.push_back(path);
        program.window.saveCommand();
        QVERIFY2(program.dialogs.shown.isEmpty(), qPrintable(program.dialogs.lastText()));
        QVERIFY(QFileInfo::exists(path));
        program.get<QLineEdit>("TextD")->setText(QStringLiteral("52.9"));
        program.dialogs.fileNames.push_back(path);
        program.window.openCommand();
        QVERIFY2(program.dialogs.shown.isEmpty(), qPrintable(program.dialogs.lastText()));
        QCOMPARE(program.sweptTexts(), saved);
        for (const QChar c : program.window.windowTitle())
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7F, qPrintable(program.window.windowTitle()));
    }

    // 入力 (OK) of a secondary window and then its cancel with nothing
    // changed in between give back the straight length as a number, the
    // diameters and mixer values as texts, and never a text of the
    // program's own making such as "Inf".
    void enterThenCancelKeepsTheEntry()
    {
        Program program;
        QStringList faults;
        const int triedBefore = tried_;
        for (const SweptField& swept : SweptFields()) {
            if (swept.window == Window::Form1)
                continue;
            const char* opener = swept.window == Window::Parts     ? "kantyouTool"
                                 : swept.window == Window::Kakudai ? "kakudaiCB"
                                                                   : "Bsttik";
            QWidget* window = swept.window == Window::Parts     ? static_cast<QWidget*>(&program.window.parts())
                              : swept.window == Window::Kakudai ? static_cast<QWidget*>(&program.window.kakudai())
                                                                : static_cast<QWidget*>(&program.window.frmsttik());
            const char* enter = swept.window == Window::Parts ? "Command2" : "Command1";
            const char* cancel = swept.window == Window::Parts ? "Command3" : "Command2";
            const auto button = [&](const char* name) {
                return qobject_cast<QPushButton*>(window->findChild<QWidget*>(QLatin1String(name)));
            };
            for (const BadText& bad : BadTexts()) {
                const QString where = QStringLiteral("%1 = %2").arg(swept.name, QLatin1String(bad.name));
                ++tried_;
                program.reset();
                program.fillPartner(swept);
                program.click(opener);
                program.field(swept)->setText(bad.text);
                const QString entered = program.field(swept)->text();  // as the field took it
                const qsizetype shownBefore = program.dialogs.shown.size();
                program.click(button(enter));
                if (program.dialogs.shown.size() > shownBefore) {
                    program.click(button(cancel));
                    continue;
                }
                program.click(opener);
                program.click(button(cancel));
                const QString back = program.field(swept)->text();
                if (window->isVisible() || !program.get<QPushButton>("Calcb")->isEnabled())
                    faults << where + QStringLiteral(": the window did not close");
                if (HasNonFiniteText(back) && !HasNonFiniteText(entered))
                    faults << where + QStringLiteral(": came back as ") + back;
                const bool same = swept.window == Window::Parts ? SameLength(back, entered) : back == entered;
                if (!same)
                    faults << where
                                  + QStringLiteral(": \"%1\" came back as \"%2\"").arg(entered.left(20), back.left(20));
            }
        }
        qInfo("%d entries", tried_ - triedBefore);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
    }

    // Each entry can be as large as a finite pressure loss in kPa gets, and
    // some thousand of them add up beyond the float range: リスト計算 then
    // tells so and leaves the report area alone rather than show "Inf".
    void listSumBeyondTheFloatRange()
    {
        Program program;
        program.reset();
        program.get<QLineEdit>("TextH")->setText(QStringLiteral("3.4e34"));  // P close to the largest float
        for (int i = 0; i < 1100; ++i)
            program.get<QPushButton>("Calcb")->click();
        QVERIFY2(program.dialogs.shown.isEmpty(), qPrintable(program.dialogs.lastText()));
        QCOMPARE(program.list().size(), 1100);
        const QString report = program.report();
        program.click("Command1");
        QVERIFY(!HasNonFiniteText(program.report()));
        QCOMPARE(program.dialogs.shown.size(), 1);
        QCOMPARE(program.dialogs.shown.last().icon, MessageIcon::Error);
        QVERIFY2(IsJapanese(program.dialogs.lastText()), qPrintable(program.dialogs.lastText()));
        QCOMPARE(program.report(), report);

        // Fewer of them still sum as ever.
        for (int i = 0; i < 1000; ++i)
            program.click("clsCB");
        program.click("Command1");
        QCOMPARE(program.dialogs.shown.size(), 1);
        QVERIFY2(program.report().startsWith(QStringLiteral("リスト内合計(kPa) = 3.")), qPrintable(program.report()));
    }

private:
    int tried_ = 0;
};

QTEST_MAIN(BadInputSweep)
#include "tst_bad_input_sweep.moc"
