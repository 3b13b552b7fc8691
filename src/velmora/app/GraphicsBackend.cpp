/*
 * Picks how Qt Quick renders, before the application exists. A backend set by the user in either
 * environment variable wins. Otherwise any renderD* node that this process can open read-write
 * means the GPU is used, and with no such node the software renderer is used. Only the software
 * choice changes Qt's settings.
 */
#include "velmora/app/GraphicsBackend.h"

#include "kestrelkit/Logger.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <unistd.h>

namespace velmora {

GraphicsBackend chooseGraphicsBackend(const QString &driFolder,
                                      const std::function<QString(const char *)> &environment)
{
    // These are checked before the device folder, so a user's choice stands even on a machine with
    // no GPU.
    for (const char *variable : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
        if (!environment(variable).isEmpty())
            return GraphicsBackend::userChoice;
    }
    const QStringList nodes =
        QDir(driFolder).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files);
    for (const QString &node : nodes) {
        // Mesa needs to open it read-write; a node of a group we are not in is no GPU for us.
        if (::access(QFile::encodeName(QDir(driFolder).filePath(node)).constData(), R_OK | W_OK) ==
            0)
            return GraphicsBackend::gpu;
    }
    // This is also the result when the folder is missing or holds no render node.
    return GraphicsBackend::software;
}

void applyGraphicsBackend()
{
    const GraphicsBackend backend = chooseGraphicsBackend(
        QStringLiteral("/dev/dri"), [](const char *name) { return qEnvironmentVariable(name); });
    // For gpu and userChoice, Qt's default or the user's variable stays in charge.
    if (backend != GraphicsBackend::software)
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    kestrelkit::Logger(QStringLiteral("GuiStart"))
        .info(QStringLiteral("No GPU render node: windows are drawn by the software renderer"));
}

} // namespace velmora
