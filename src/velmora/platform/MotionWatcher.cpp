#include "velmora/platform/MotionWatcher.h"

#include "velmora/platform/GSettingsLookup.h"
#include "velmora/platform/MotionPreference.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// GIO and Qt both use the word "signals"; keep Qt's macro away from GIO's headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace velmora {

namespace {

constexpr int kKdeSettleMilliseconds = 100;

void gnomeChanged(GSettings *, const gchar *, gpointer watcher)
{
    QMetaObject::invokeMethod(static_cast<MotionWatcher *>(watcher), "recheck",
                              Qt::QueuedConnection);
}

} // namespace

MotionWatcher::MotionWatcher(QObject *parent)
    : QObject(parent)
{
    m_kdeSettle.setSingleShot(true);
    m_kdeSettle.setInterval(kKdeSettleMilliseconds);
    connect(&m_kdeSettle, &QTimer::timeout, this, &MotionWatcher::recheck);
    watchGnome();
    watchKde();
    m_enabled = MotionPreference::desktopWantsAnimations();
}

MotionWatcher::~MotionWatcher()
{
    if (auto *settings = static_cast<GSettings *>(m_gnomeSettings)) {
        g_signal_handler_disconnect(settings, m_gnomeHandler);
        g_object_unref(settings);
    }
}

void MotionWatcher::watchGnome()
{
    const GSettingsSchemaPtr schema = findGSettingsSchema("org.gnome.desktop.interface");
    if (!schema)
        return;
    if (g_settings_schema_has_key(schema.get(), "enable-animations")) {
        GSettings *settings = g_settings_new_full(schema.get(), nullptr, nullptr);
        m_gnomeHandler = g_signal_connect(settings, "changed::enable-animations",
                                          G_CALLBACK(gnomeChanged), this);
        // GSettings reports a key only once it has been read with a handler connected.
        g_settings_get_boolean(settings, "enable-animations");
        m_gnomeSettings = settings;
    }
}

void MotionWatcher::watchKde()
{
    // The folder too: the file may not exist yet, and a replaced file drops its watch.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (QFileInfo(config).isDir())
        m_kdeFiles.addPath(config);
    const QString file = MotionPreference::kdeglobalsFile();
    if (!file.isEmpty()) {
        m_kdeFiles.addPath(file);
        m_kdeFiles.addPath(QFileInfo(file).absolutePath());
    }
    const auto changed = [this] { m_kdeSettle.start(); };
    connect(&m_kdeFiles, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_kdeFiles, &QFileSystemWatcher::directoryChanged, this, changed);
}

void MotionWatcher::recheck()
{
    // A kdeglobals that appeared or was replaced is watched again.
    const QString file = MotionPreference::kdeglobalsFile();
    if (!file.isEmpty() && !m_kdeFiles.files().contains(file))
        m_kdeFiles.addPath(file);
    const bool enabled = MotionPreference::desktopWantsAnimations();
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit animationsEnabledChanged(enabled);
}

} // namespace velmora
