// The four calculation routes end to end: the secondary windows filled as a
// user fills them, then 計算, with the results compared against figures
// computed independently from the same inputs.

#include "shared/reference_case.h"
#include "support/form1_fixture.h"

#include "calc/area_change.h"
#include "calc/friction_loss.h"
#include "calc/mixer_factor.h"
#include "calc/numeric_text.h"
#include "support/case_texts.h"
#include "support/scripted_dialogs.h"
#include "support/typing.h"
#include "windows/app_state.h"
#include "windows/controls/check_box.h"
#include "windows/controls/report_box.h"
#include "windows/controls/spinner.h"
#include "windows/form1.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/startup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace windows;

namespace {

struct Program : Form1Fixture {
    void type(const char* name, const QString& text) const { RetypeText(get<QLineEdit>(name), text); }
    void click(const char* name) { press(QLatin1String(name)); }
    bool calculateEnabled() const { return get<QPushButton>("Calcb")->isEnabled(); }
    QStringList list() const { return ResultsList(window); }

    // The reference case's pipe and water at another flow; the length is
    // typed after the diameter because every change of the diameter rewrites it.
    void typeWaterPipe(const QString& flow) const
    {
        type("TextD", reference_case::Diameter);
        type("Text2", reference_case::Length);
        get<QComboBox>(QStringLiteral("Combo2"))->setEditText(reference_case::Roughness);
        type("Textden", reference_case::Density);
        type("Textvis", reference_case::Viscosity);
        type("TextV", flow);
    }
};

void ClickIn(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The friction loss of the typed pipe, computed here from its SI values.
float FrictionLoss(float V, float D, float L, float& Re, float& u)
{
    const calc::FrictionLossResult loss =
        calc::FrictionLoss({.V = V, .D = D, .rho = 1000.0f, .mu = 0.001f, .e = 1e-6f, .L = L});
    Re = loss.Re;
    u = loss.u;
    return loss.E;
}

void PickMixerRow(Frmsttik& mixer, int row)
{
    auto* list = mixer.controls().get<QListWidget>(QStringLiteral("List1"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

class Routes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void plainRouteAddsExpansionsAndContractions_data()
    {
        QTest::addColumn<QStringList>("fields");  // pairs: field index, text
        QTest::addColumn<double>("areaLoss");     // J/kg
        QTest::newRow("expansion into a wider pipe and into a tank")
            << QStringList{"0", "16.1", "5", "27.6", "1", "16.1", "6", "無限大"} << 0.334337;
        QTest::newRow("contraction from a wider pipe") << QStringList{"10", "27.6", "15", "16.1"} << 0.0768410;
        QTest::newRow("contraction from a tank") << QStringList{"10", "無限大", "15", "16.1"} << 0.116475;
    }
    void plainRouteAddsExpansionsAndContractions()
    {
        QFETCH(QStringList, fields);
        QFETCH(double, areaLoss);
        Program program;
        program.window.show();
        program.typeWaterPipe(QStringLiteral("0.5"));

        program.click("kakudaiCB");
        QVERIFY(!program.calculateEnabled());
        Kakudai* window = program.window.existingKakudai();
        QVERIFY(window && window->isVisible());
        for (int i = 0; i < fields.size(); i += 2) {
            auto* field = window->controls().get<QLineEdit>(QStringLiteral("Text1_") + fields[i]);
            ClickIn(field);
            TypeText(field, fields[i + 1]);
        }
        QTest::mouseClick(window->controls().get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(program.dialogs.shown.isEmpty());
        QVERIFY(!window->isVisible());
        QVERIFY(program.calculateEnabled());

        program.click("Calcb");
        float Re = 0, u = 0;
        const float friction = FrictionLoss(0.5f, 0.0276f, 10.0f, Re, u);
        // With ρ = 1000 the pressure loss in kPa equals E in J/kg.
        QCOMPARE(program.list().size(), 1);
        QVERIFY(qAbs(calc::ReadNumber(program.list().constFirst()) - (friction + areaLoss)) < 2e-6);
    }

    void mixerRouteIsRefusedUntilEntered()
    {
        Program program;
        program.window.show();
        program.typeWaterPipe(QStringLiteral("2"));
        ClickIn(program.get<CheckBox>("Check1_1"));
        program.click("Bsttik");
        QVERIFY(!program.calculateEnabled());
        Frmsttik* mixer = program.window.existingFrmsttik();
        QVERIFY(mixer && mixer->isVisible());
        QTest::mouseClick(mixer->controls().get<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
        QVERIFY(program.calculateEnabled());

        program.click("Calcb");
        QCOMPARE(program.dialogs.lastText(),
                 QStringLiteral("スタティックの設定が正しくありません\r\n再入力してください。"));
        QCOMPARE(program.dialogs.shown.last().icon, MessageIcon::Error);
        QVERIFY(program.list().isEmpty());
        QVERIFY(program.report().isEmpty());
        QVERIFY(!program.state.modified);
    }

    void mixerRouteMultipliesByTheFactor_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<int>("regime");
        // Row 1 of the catalogue: 15.8 mm, Re ≈ 22,400 per m³/h of water.
        QTest::newRow("Re about 5, first regime") << QStringLiteral("0.000223") << 1;
        QTest::newRow("Re about 100, second regime") << QStringLiteral("0.00447") << 2;
        QTest::newRow("Re about 10000, third regime") << QStringLiteral("0.447") << 3;
    }
    void mixerRouteMultipliesByTheFactor()
    {
        QFETCH(QString, flow);
        QFETCH(int, regime);
        Program program;
        program.window.show();
        program.typeWaterPipe(flow);
        ClickIn(program.get<CheckBox>("Check1_1"));
        program.click("Bsttik");
        Frmsttik* mixer = program.window.existingFrmsttik();
        PickMixerRow(*mixer, 0);
        QTest::mouseClick(mixer->controls().get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        // The diameter first, then the length, so the module length stands.
        QCOMPARE(program.get<QLineEdit>("TextD")->text(), QStringLiteral("  15.8"));
        QCOMPARE(program.get<QLineEdit>("Text2")->text(), QStringLiteral(" 0.154 "));
        QVERIFY(program.state.mixerReady);
        QVERIFY(program.calculateEnabled());

        program.click("Calcb");
        QVERIFY(program.dialogs.shown.isEmpty());
        float Re = 0, u = 0;
        const float V = static_cast<float>(calc::ReadNumber(flow));
        const float friction = FrictionLoss(V, 0.0158f, 0.154f, Re, u);
        const calc::MixerFactorResult factor =
            calc::MixerFactor(Re, {QStringLiteral(" 6.00"), QStringLiteral(" 0.075"), QStringLiteral(" 40.7")});
        QVERIFY(factor.ok);
        if (regime == 1)
            QCOMPARE(factor.factor, 6.0f);
        QCOMPARE(program.list().constFirst(), calc::NumberText(static_cast<float>(friction * factor.factor)));
    }

    void multiTubeWithMixerUsesOneTube()
    {
        Program program;
        program.window.show();
        program.typeWaterPipe(QStringLiteral("2"));
        ClickIn(program.get<CheckBox>("Check1_0"));
        QVERIFY(program.get<Spinner>("VScroll1_4")->trySetValue(4));
        ClickIn(program.get<CheckBox>("Check1_1"));
        program.click("Bsttik");
        Frmsttik* mixer = program.window.existingFrmsttik();
        PickMixerRow(*mixer, 0);
        QTest::mouseClick(mixer->controls().get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        program.click("Calcb");
        QVERIFY(program.dialogs.shown.isEmpty());

        float Re = 0, u = 0;
        const float friction = FrictionLoss(0.5f, 0.0158f, 0.154f, Re, u);
        const float factor =
            calc::MixerFactor(Re, {QStringLiteral(" 6.00"), QStringLiteral(" 0.075"), QStringLiteral(" 40.7")}).factor;
        QCOMPARE(program.report().split(QStringLiteral("\r\n")).at(1),
                 calc::FormatScientific(u, QStringLiteral("流 　速　  　　＝    0.00E+00   ｍ/ｓ")));
        QCOMPARE(program.list().constFirst(), calc::NumberText(static_cast<float>(friction * factor)));
    }

    void optionsHidingTheAreaWindowGiveBackCalculate()
    {
        Program program;
        program.window.show();
        program.click("kakudaiCB");
        QVERIFY(!program.calculateEnabled());
        ClickIn(program.get<CheckBox>("Check1_1"));
        QVERIFY(!program.window.existingKakudai()->isVisible());
        QVERIFY(program.calculateEnabled());

        // With the mixer window open, hiding the area window leaves 計算 to the mixer window.
        program.click("Bsttik");
        QVERIFY(!program.calculateEnabled());
        ClickIn(program.get<CheckBox>("Check1_1"));
        program.click("kakudaiCB");
        QVERIFY(program.window.existingKakudai()->isVisible());
        ClickIn(program.get<CheckBox>("Check1_0"));
        QVERIFY(!program.window.existingKakudai()->isVisible());
        QVERIFY(program.window.existingFrmsttik()->isVisible());
        QVERIFY(!program.calculateEnabled());
        QTest::mouseClick(program.window.existingFrmsttik()->controls().get<QPushButton>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        QVERIFY(program.calculateEnabled());
    }

    void plainRouteIgnoresAreaRowsInOtherRoutes()
    {
        Program program;
        program.window.show();
        program.typeWaterPipe(QStringLiteral("2"));
        program.click("kakudaiCB");
        Kakudai* window = program.window.existingKakudai();
        auto* before = window->controls().get<QLineEdit>(QStringLiteral("Text1_0"));
        ClickIn(before);
        TypeText(before, QStringLiteral("16.1"));
        auto* after = window->controls().get<QLineEdit>(QStringLiteral("Text1_5"));
        ClickIn(after);
        TypeText(after, QStringLiteral("無限大"));
        QTest::mouseClick(window->controls().get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);

        ClickIn(program.get<CheckBox>("Check1_0"));
        QVERIFY(program.get<Spinner>("VScroll1_4")->trySetValue(1));
        program.click("Calcb");
        float Re = 0, u = 0;
        QCOMPARE(program.list().constFirst(), calc::NumberText(FrictionLoss(2.0f, 0.0276f, 10.0f, Re, u)));
    }
};

QTEST_MAIN(Routes)
#include "tst_routes.moc"
