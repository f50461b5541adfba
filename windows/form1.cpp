#include "windows/form1.h"

#include "calc/bore_table.h"
#include "windows/app_state.h"
#include "windows/dialogs.h"
#include "windows/controls/list_combo.h"
#include "windows/form1_layout.h"
#include "windows/frm_about.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

Form1::Form1(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    SetUpFixedWindow(client, Form1Width, Form1Height);
    setFont(client->font());
    setWindowIcon(client->windowIcon());
    setCentralWidget(client);
    controls_ = BuildControls(client, Form1Layout());
    controls_.get<ListCombo>(QStringLiteral("Combo1"))->setItems(calc::NominalSizes());
    auto* combo2 = controls_.get<QComboBox>(QStringLiteral("Combo2"));
    combo2->addItems({QStringLiteral("0.00001"), QStringLiteral("0.0001"), QStringLiteral("0.001"),
                      QStringLiteral("0.01"), QStringLiteral("0.1"), QStringLiteral("1")});
    combo2->setCurrentIndex(-1);
    combo2->setEditText(QStringLiteral("0.001"));
    controls_.widget(QStringLiteral("Text2"))->setCursor(Qt::ArrowCursor);

    createMenus();
    setTabOrderAsLaidOut();

    // Start-up: reset the shared state and hide the option controls. The
    // option rules are not run: with both options off the window already
    // matches them.
    state_.currentPath.clear();
    state_.modified = false;
    state_.mixerReady = false;
    for (const char* name : {"honsu", "VScroll1_4", "Bsttik"})
        controls_.widget(QLatin1String(name))->hide();

    // Handlers are connected only after every control holds its initial
    // value, so that building the window runs none of them.
    connectInputs();
    connectOptions();
    qApp->installEventFilter(this);

    setFixedSize(sizeHint());
    move(TwipsToPixels(Form1Left), TwipsToPixels(Form1Top));
    controls_.widget(QStringLiteral("TextD"))->setFocus();
}

Form1::~Form1() { qApp->removeEventFilter(this); }

Parts& Form1::parts()
{
    if (!parts_) {
        parts_ = new Parts(this);
        connect(parts_, &Parts::inputsChanged, this, &Form1::updateEffectiveLength);
    }
    return *parts_;
}

Kakudai& Form1::kakudai()
{
    if (!kakudai_) {
        kakudai_ = new Kakudai(dialogs_, this);
        connect(kakudai_, &Kakudai::closedByButton, this, &Form1::enableCalculate);
    }
    return *kakudai_;
}

Frmsttik& Form1::frmsttik()
{
    if (!frmsttik_) {
        frmsttik_ = new Frmsttik(dialogs_, this);
        connect(frmsttik_, &Frmsttik::mixerEntered, this, &Form1::enterMixer);
        connect(frmsttik_, &Frmsttik::closedByButton, this, &Form1::enableCalculate);
    }
    return *frmsttik_;
}

Kakudai* Form1::existingKakudai() const { return kakudai_; }
Frmsttik* Form1::existingFrmsttik() const { return frmsttik_; }
FrmAbout* Form1::about() const { return about_; }

void Form1::enableCalculate() { controls_.widget(QStringLiteral("Calcb"))->setEnabled(true); }

void Form1::setTabOrderAsLaidOut()
{
    const char* order[] = {"TextD",      "Combo1",     "Text2",      "kantyouTool", "Combo2",    "Textden",
                           "VScroll1_0", "Textvis",    "VScroll1_1", "TextV",       "VScroll1_2", "TextH",
                           "VScroll1_3", "kakudaiCB",  "Calcb",      "fileclose",   "Text3",     "Check1_0",
                           "Check1_1",   "VScroll1_4", "InpB",       "Bsttik",      "List1",     "clsCB",
                           "alclsCB",    "Command1"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(controls_.widget(QLatin1String(order[i - 1])), controls_.widget(QLatin1String(order[i])));
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program: every other window goes with
    // it. The tool windows are hidden rather than closed, since a close
    // request to them means their cancel button.
    if (about_)
        about_->close();
    for (QWidget* window : {static_cast<QWidget*>(parts_.data()), static_cast<QWidget*>(kakudai_.data()),
                            static_cast<QWidget*>(frmsttik_.data())})
        if (window)
            window->hide();
    event->accept();
}
