/*
 * Builds one QML engine shared by every window and loads screens from the application's qrc
 * resources into a window's content item. The constructor sets up the import path, the symbol
 * image provider and the quit connection once. load() creates a component from a file name,
 * parents the resulting item to the window and gives it focus. loadLauncher() goes through load()
 * with the settings, window and launcher model as initial properties, then attaches the launcher's
 * layout report itself.
 */
#include "velmora/app/WindowContent.h"

#include "velmora/app/LayoutReport.h"
#include "velmora/app/PublicSettings.h"
#include "velmora/app/SymbolImageProvider.h"
#include "velmora/app/VelmoraWindow.h"
#include "velmora/launcher/LauncherScreen.h"

#include "kestrelkit/Logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlComponent>
#include <QtQml/qqmlextensionplugin.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The launcher's C++ types, for every engine that loads its screens.
Q_IMPORT_QML_PLUGIN(Velmora_LauncherPlugin)

namespace velmora {

WindowContent::WindowContent()
    : m_engine(std::make_unique<QQmlEngine>())
{
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    // Qt.quit() from any screen (Ctrl+Q) ends the program.
    QObject::connect(m_engine.get(), &QQmlEngine::quit, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
}

WindowContent::~WindowContent() = default;

QQuickItem *WindowContent::load(QQuickWindow &window, const QString &file,
                                const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Velmora/") + file));
    // Initial properties are set before the component completes, so bindings in the file see
    // settings, window and model from the start; a missing file or QML error gives a null object.
    QObject *object = component.createWithInitialProperties(properties);
    auto *item = qobject_cast<QQuickItem *>(object);
    // Anything that is not a visual item, null included, is deleted and logged with the
    // component's error text, which may be empty when the object simply is not an item.
    if (!item) {
        delete object;
        kestrelkit::Logger(QStringLiteral("WindowContent"))
            .error(QStringLiteral("Cannot load %1: %2").arg(file, component.errorString()));
        return nullptr;
    }
    // The QObject parent ties the item's lifetime to the content item; the visual parent makes it
    // appear in the window.
    item->setParent(window.contentItem());
    item->setParentItem(window.contentItem());
    item->setFocus(true);
    // ContentView.qml is skipped because loadLauncher attaches its report under the name launcher,
    // together with the launcher model.
    if (file != QLatin1String("ContentView.qml"))
        LayoutReport::attachIfRequested(window, QFileInfo(file).baseName());
    return item;
}

bool WindowContent::loadLauncher(VelmoraWindow &window, PublicSettings &settings,
                                 QObject *launcherModel)
{
    const bool loaded =
        load(window, QStringLiteral("ContentView.qml"),
             {{QStringLiteral("settings"), QVariant::fromValue<QObject *>(&settings)},
              {QStringLiteral("window"), QVariant::fromValue<QObject *>(&window)},
              {QStringLiteral("launcherModel"), QVariant::fromValue(launcherModel)}});
    if (loaded)
        LayoutReport::attachIfRequested(window, QStringLiteral("launcher"),
                                        qobject_cast<LauncherScreen *>(launcherModel));
    return loaded;
}

} // namespace velmora
