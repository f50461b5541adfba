// quelmar: pressure loss of a liquid in a circular pipe.

#include "windows/app_state.h"
#include "windows/form1.h"
#include "windows/instance_lock.h"
#include "windows/qt_dialogs.h"
#include "windows/startup.h"

#include <QApplication>

using namespace windows;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // A second start ends at once, without a window or a message.
    InstanceLock lock;
    if (!lock.acquire())
        return 0;
    InstallFontSubstitutions();
    InstallJapaneseTranslations(application);

    AppState state;
    QtDialogs dialogs;
    Form1 window(state, dialogs);
    window.show();
    return application.exec();
}
