#include "windows/form1.h"

#include "calc/bore_table.h"
#include "windows/app_state.h"
#include "windows/controls/check_box.h"
#include "windows/controls/list_combo.h"
#include "windows/controls/report_box.h"
#include "windows/controls/spinner.h"
#include "windows/controls/text_box.h"
#include "windows/dialogs.h"
#include "windows/form1_layout.h"
#include "windows/frm_about.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace windows {

Form1::Form1(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    PlaceWindow(this, Form1Layout);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    SetUpFixedWindow(client, Form1Layout);
    setFont(client->font());
    setWindowIcon(client->windowIcon());
    setCentralWidget(client);
    controls_ = BuildControls(client, Form1Layout.rows);
    ui_ = BindForm1Ui(controls_);
    ui_.Combo1->setItems(calc::NominalSizes());
    QComboBox* combo2 = ui_.Combo2;
    combo2->addItems({QStringLiteral("0.00001"), QStringLiteral("0.0001"), QStringLiteral("0.001"),
                      QStringLiteral("0.01"), QStringLiteral("0.1"), QStringLiteral("1")});
    combo2->setCurrentIndex(-1);
    combo2->setEditText(QStringLiteral("0.001"));
    ui_.Text2->setCursor(Qt::ArrowCursor);

    createMenus();
    SetTabOrder({ui_.TextD,       ui_.Combo1,      ui_.Text2,       ui_.kantyouTool, ui_.Combo2,
                 ui_.Textden,     ui_.VScroll1[0], ui_.Textvis,     ui_.VScroll1[1], ui_.TextV,
                 ui_.VScroll1[2], ui_.TextH,       ui_.VScroll1[3], ui_.kakudaiCB,   ui_.Calcb,
                 ui_.fileclose,   ui_.Text3,       ui_.Check1[0],   ui_.Check1[1],   ui_.VScroll1[TubesSpinner],
                 ui_.InpB,        ui_.Bsttik,      ui_.List1,       ui_.clsCB,       ui_.alclsCB,
                 ui_.Command1});

    // Start-up: reset the shared state and hide the option controls. The
    // option rules are not run: with both options off the window already
    // matches them.
    state_.currentPath.clear();
    state_.modified = false;
    state_.mixerReady = false;
    for (QWidget* control : {static_cast<QWidget*>(ui_.honsu), static_cast<QWidget*>(ui_.VScroll1[TubesSpinner]),
                             static_cast<QWidget*>(ui_.Bsttik)})
        control->hide();

    // Handlers are connected only after every control holds its initial
    // value, so that building the window runs none of them.
    connectInputs();
    connectOptions();
    qApp->installEventFilter(this);

    setFixedSize(sizeHint());
    ui_.TextD->setFocus();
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

Parts* Form1::existingParts() const { return parts_; }
Kakudai* Form1::existingKakudai() const { return kakudai_; }
Frmsttik* Form1::existingFrmsttik() const { return frmsttik_; }
FrmAbout* Form1::about() const { return about_; }

void Form1::enableCalculate() { ui_.Calcb->setEnabled(true); }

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

}  // namespace windows
