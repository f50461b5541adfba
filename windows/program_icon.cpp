#include "windows/program_icon.h"

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/quelmar/icons/quelmar.png")); }
