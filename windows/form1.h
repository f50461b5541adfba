#pragma once
// The main window: every main input of a calculation, the two options, the
// report and the results list, the menus, and the owner of the secondary
// windows, which it creates on first use.

#include "windows/control_table.h"
#include "windows/form1_layout.h"

#include <QMainWindow>
#include <QPointer>

class QAction;

namespace windows {

struct AppState;
class Dialogs;
class Parts;
class Kakudai;
class Frmsttik;
class FrmAbout;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~Form1() override;

    const Controls& controls() const { return controls_; }
    const Form1Ui& ui() const { return ui_; }
    AppState& state() { return state_; }

    // The secondary windows, created hidden with their initial values on first use.
    Parts& parts();
    Kakudai& kakudai();
    Frmsttik& frmsttik();
    // The windows if they exist, without creating them.
    Parts* existingParts() const;
    Kakudai* existingKakudai() const;
    Frmsttik* existingFrmsttik() const;
    FrmAbout* about() const;

    QAction* action(const QString& name) const;

    // The effective length from the fittings window and TextD into Text2 and Label12.
    void updateEffectiveLength();

    // The file commands.
    void openCommand();
    void saveCommand();
    void exitCommand();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectInputs();
    void connectOptions();
    void createMenus();

    void convertNominalSize();
    void spinnerChanged(int index);
    void calculate();
    void applyOptionRules();
    void sumList();
    void removeLastEntry();
    void clearList();
    void showParts();
    void showKakudai();
    void showFrmsttik();
    void enterMixer(const QString& diameter, const QString& length);
    void showHelp();
    void showAbout();
    void enableCalculate();
    // Writes the case to the current path; false, after telling the user, when it fails.
    bool saveToCurrentPath();

    AppState& state_;
    Dialogs& dialogs_;
    Controls controls_;
    Form1Ui ui_{};
    QPointer<Parts> parts_;
    QPointer<Kakudai> kakudai_;
    QPointer<Frmsttik> frmsttik_;
    QPointer<FrmAbout> about_;
    QString dialogFileName_;  // the file dialog's name, shared by open and save
};

}  // namespace windows
