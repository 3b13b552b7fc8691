/*
 * Holds the process-wide workspace pointer behind current() and setCurrent(), and the default
 * openAction, which always fails with a message naming the path and the action.
 */
#include "velmora/library/AppWorkspace.h"

namespace velmora {

namespace {
AppWorkspace *g_current = nullptr;
}

AppWorkspace::~AppWorkspace() = default;

OperationResult AppWorkspace::openAction(const QString &path, const QString &actionID)
{
    return OperationResult::failure(
        QStringLiteral("%1 has no action %2 to start here.").arg(path, actionID));
}

AppWorkspace *AppWorkspace::current()
{
    return g_current;
}

void AppWorkspace::setCurrent(AppWorkspace *workspace)
{
    g_current = workspace;
}

} // namespace velmora
