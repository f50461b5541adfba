#include "windows/program_icon.h"

// The icon is compiled into the static windows library, which the linker
// would leave out of the program unless something refers to it. (Outside any
// namespace: the macro declares the resource's global registration function.)
static void RegisterResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace windows {

QIcon ProgramIcon()
{
    RegisterResources();
    return QIcon(QStringLiteral(":/quelmar/icons/quelmar.png"));
}

}  // namespace windows
