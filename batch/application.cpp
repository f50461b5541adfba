#include "batch/application.h"

#include <QGuiApplication>

#include <cstdio>

namespace batch {

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, bool painting)
{
    if (!painting)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tool says in its own words what went wrong; Qt's notes about the
    // platform (such as a missing XDG_RUNTIME_DIR) are not for its users.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    static int programOnly = 1;
    return std::make_unique<QGuiApplication>(programOnly, argv);
}

}  // namespace batch
