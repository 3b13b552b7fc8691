/*
 * Works out which desktop session is running, what that desktop already does with a key
 * combination, and how to spell keys for sway, Hyprland and GNOME settings. DesktopShortcuts holds
 * the detected desktop and its Sources. ownerOf reads GSettings through the injected readStrv for
 * GNOME, and reads Openbox XML or kglobalshortcutsrc files under configHome. keysymName is the key
 * spelling shared by every writer, and an empty result from it makes configLine and
 * gnomeAccelerator return empty. GnomeCustomShortcut keeps one relocatable custom-keybinding at a
 * fixed path and lists that path in the media-keys array, checking the schemas and the settings
 * backend before writing.
 */
#include "velmora/platform/DesktopShortcuts.h"

#include "velmora/platform/GSettingsLookup.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

// GIO and Qt both use the word "signals"; keep Qt's macro away from GIO's headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace velmora {

namespace {

const char *const kMediaKeys = "org.gnome.settings-daemon.plugins.media-keys";
const char *const kCustomBinding = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
// The relocatable binding's path, used by install and remove and searched for by isInstalled;
// GSettings paths must begin and end with a slash.
const char *const kOurPath =
    "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/velmora/";

// The X keysym name of a key, as sway, Hyprland, openbox and GNOME spell it.
QString keysymName(Qt::Key key)
{
    // Relies on Qt::Key_A to Key_Z being consecutive, so Qt::Key_C gives 'c'; keysyms name letters
    // in lower case.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    // For example, Qt::Key_F5 gives "F5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral("space");
    case Qt::Key_Return:
        return QStringLiteral("Return");
    case Qt::Key_Tab:
        return QStringLiteral("Tab");
    case Qt::Key_Escape:
        return QStringLiteral("Escape");
    case Qt::Key_Backspace:
        return QStringLiteral("BackSpace");
    case Qt::Key_Home:
        return QStringLiteral("Home");
    case Qt::Key_End:
        return QStringLiteral("End");
    case Qt::Key_Insert:
        return QStringLiteral("Insert");
    case Qt::Key_Delete:
        return QStringLiteral("Delete");
    // Any other key has no name here, and callers read the empty string as "cannot bind".
    default:
        return {};
    }
}

// Returns none when the schema or the key is absent, and an empty list when the key exists but
// holds no strings.
std::optional<QStringList> readGSettingsStrv(const QString &schemaId, const QString &key)
{
    // The schema is looked up first because creating a GSettings for a missing schema aborts the
    // process.
    const GSettingsSchemaPtr schema = findGSettingsSchema(schemaId.toUtf8().constData());
    if (!schema)
        return std::nullopt;
    std::optional<QStringList> result;
    if (g_settings_schema_has_key(schema.get(), key.toUtf8().constData())) {
        GSettings *settings = g_settings_new_full(schema.get(), nullptr, nullptr);
        gchar **values = g_settings_get_strv(settings, key.toUtf8().constData());
        QStringList list;
        for (gchar **value = values; value && *value; ++value)
            list << QString::fromUtf8(*value);
        g_strfreev(values);
        g_object_unref(settings);
        result = list;
    }
    return result;
}

// Openbox's "A-space", "W-S-a": modifiers and key, the modifiers in any order.
QSet<QString> openboxKeyParts(const QString &text)
{
    // "W-S-a" becomes {"w","s","a"}, and comparing sets makes the modifier order irrelevant.
    QStringList parts = text.split(u'-');
    QSet<QString> set;
    for (const QString &part : parts)
        set.insert(part.toLower());
    return set;
}

bool openboxBinds(const QString &file, QKeyCombination keys)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // Builds the same letters Openbox uses, so Alt+Space becomes "A-space" and the set
    // {"a","space"}.
    QStringList wanted;
    const auto mods = keys.keyboardModifiers();
    if (mods & Qt::ShiftModifier)
        wanted << QStringLiteral("S");
    if (mods & Qt::ControlModifier)
        wanted << QStringLiteral("C");
    if (mods & Qt::AltModifier)
        wanted << QStringLiteral("A");
    if (mods & Qt::MetaModifier)
        wanted << QStringLiteral("W");
    wanted << keysymName(keys.key());
    const QSet<QString> target = openboxKeyParts(wanted.join(u'-'));
    QXmlStreamReader xml(&input);
    // Scans every element; the first keybind whose key attribute has the same parts returns true.
    // A file that cannot be opened counts as not binding the key.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("keybind") &&
            openboxKeyParts(xml.attributes().value(QLatin1String("key")).toString()) == target)
            return true;
    }
    return false;
}

// kglobalshortcutsrc: "_launch=Alt+Space\tAlt+F2\tSearch,Alt+Space\tAlt+F2\tSearch,KRunner",
// the active keys before the first comma.
bool krunnerBinds(const QString &file, QKeyCombination keys)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // PortableText gives the "Alt+Space" form that kglobalshortcutsrc uses, and the match below
    // ignores case.
    const QString wanted = QKeySequence(keys).toString(QKeySequence::PortableText);
    bool inKrunner = false;
    while (!input.atEnd()) {
        const QString line = QString::fromUtf8(input.readLine()).trimmed();
        // Every group header decides whether the lines that follow are read; only a header
        // containing "krunner" turns reading on.
        if (line.startsWith(u'[')) {
            inKrunner = line.contains(QLatin1String("krunner"), Qt::CaseInsensitive);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inKrunner || equals < 0)
            continue;
        // From the example above, "Alt+Space\tAlt+F2\tSearch" is split at tabs into three
        // shortcuts, and each is compared with the wanted text.
        const QString active = line.mid(equals + 1).section(u',', 0, 0);
        for (const QString &shortcut : active.split(u'\t')) {
            if (shortcut.compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

DesktopShortcuts::DesktopShortcuts(Desktop desktop, Sources sources)
    : m_desktop(desktop)
    , m_sources(std::move(sources))
{
}

// XDG_CURRENT_DESKTOP is colon-separated and matched case-insensitively; entries are tried in
// order. "ubuntu:GNOME" gives gnome from its first entry, "KDE" gives plasma, and an unknown or
// empty value gives other.
DesktopShortcuts::Desktop DesktopShortcuts::detect(const QString &currentDesktop)
{
    for (const QString &name : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        const QString lower = name.toLower();
        if (lower == QLatin1String("gnome") || lower == QLatin1String("gnome-classic") ||
            lower == QLatin1String("ubuntu"))
            return Desktop::gnome;
        if (lower == QLatin1String("kde"))
            return Desktop::plasma;
        if (lower == QLatin1String("sway"))
            return Desktop::sway;
        if (lower == QLatin1String("hyprland"))
            return Desktop::hyprland;
        if (lower == QLatin1String("openbox") || lower == QLatin1String("lxde"))
            return Desktop::openbox;
    }
    return Desktop::other;
}

DesktopShortcuts DesktopShortcuts::forSession()
{
    // GenericConfigLocation is the user's configuration folder, so ownerOf reads the real rc.xml
    // and kglobalshortcutsrc files.
    return DesktopShortcuts(
        detect(qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
        {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
         &readGSettingsStrv});
}

std::optional<QString> DesktopShortcuts::ownerOf(QKeyCombination keys) const
{
    // Only GNOME, Openbox and Plasma are checked; every other desktop reports no owner.
    switch (m_desktop) {
    case Desktop::gnome: {
        const QString accelerator = gnomeAccelerator(keys);
        // A Sources without readStrv is allowed and simply finds no GNOME owner.
        const auto menu =
            m_sources.readStrv
                ? m_sources.readStrv(QStringLiteral("org.gnome.desktop.wm.keybindings"),
                                     QStringLiteral("activate-window-menu"))
                : std::nullopt;
        // Matches the whole stored entry, ignoring case, against the text gnomeAccelerator builds;
        // a key with no GNOME name never matches.
        if (menu && !accelerator.isEmpty() && menu->contains(accelerator, Qt::CaseInsensitive)) {
            //: Fills in "%1 belongs to %2, so it never reaches Velmora."
            return QCoreApplication::translate("velmora::DesktopShortcuts", "GNOME's window menu");
        }
        return std::nullopt;
    }
    case Desktop::openbox:
        // The three files are tried in this order, and the first one that binds the keys decides.
        for (const char *name :
             {"openbox/rc.xml", "openbox/lxde-rc.xml", "openbox/lubuntu-rc.xml"}) {
            if (openboxBinds(m_sources.configHome + u'/' + QLatin1String(name), keys)) {
                //: Fills in "%1 belongs to %2, so it never reaches Velmora."
                return QCoreApplication::translate("velmora::DesktopShortcuts",
                                                   "Openbox's key bindings");
            }
        }
        return std::nullopt;
    case Desktop::plasma:
        // Returned untranslated, since it is a name.
        if (krunnerBinds(m_sources.configHome + QStringLiteral("/kglobalshortcutsrc"), keys))
            return QStringLiteral("KRunner");
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString DesktopShortcuts::configLine(QKeyCombination keys, const QString &command) const
{
    const QString key = keysymName(keys.key());
    if (key.isEmpty())
        return {};
    const auto mods = keys.keyboardModifiers();
    QStringList parts;
    // sway uses Mod4 for Super and Mod1 for Alt, joined by '+': Meta+Alt+Space gives "bindsym
    // Mod4+Mod1+space exec <command>".
    if (m_desktop == Desktop::sway) {
        if (mods & Qt::MetaModifier)
            parts << QStringLiteral("Mod4");
        if (mods & Qt::ControlModifier)
            parts << QStringLiteral("Ctrl");
        if (mods & Qt::AltModifier)
            parts << QStringLiteral("Mod1");
        if (mods & Qt::ShiftModifier)
            parts << QStringLiteral("Shift");
        parts << key;
        return QStringLiteral("bindsym %1 exec %2").arg(parts.join(u'+'), command);
    }
    if (m_desktop == Desktop::hyprland) {
        if (mods & Qt::MetaModifier)
            parts << QStringLiteral("SUPER");
        if (mods & Qt::ControlModifier)
            parts << QStringLiteral("CTRL");
        if (mods & Qt::AltModifier)
            parts << QStringLiteral("ALT");
        if (mods & Qt::ShiftModifier)
            parts << QStringLiteral("SHIFT");
        // Hyprland puts the modifiers, separated by spaces, before the key: Ctrl+Alt+T gives "bind
        // = CTRL ALT, t, exec, <command>". Without modifiers the first field is empty.
        return QStringLiteral("bind = %1, %2, exec, %3").arg(parts.join(u' '), key, command);
    }
    return {};
}

// Modifiers always come in the order Control, Alt, Shift, Super: Ctrl+Shift+F1 gives
// "<Control><Shift>F1", and Alt+Space gives "<Alt>space".
QString DesktopShortcuts::gnomeAccelerator(QKeyCombination keys)
{
    const QString key = keysymName(keys.key());
    if (key.isEmpty())
        return {};
    QString text;
    const auto mods = keys.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        text += QStringLiteral("<Control>");
    if (mods & Qt::AltModifier)
        text += QStringLiteral("<Alt>");
    if (mods & Qt::ShiftModifier)
        text += QStringLiteral("<Shift>");
    if (mods & Qt::MetaModifier)
        text += QStringLiteral("<Super>");
    return text + key;
}

namespace {

// Writes that land in memory only would report success and vanish: dconf must be there.
bool persistentBackend(GSettings *settings, QString *error)
{
    GObject *backend = nullptr;
    // g_object_get hands back a new reference to an object property, which is why the backend is
    // unreffed below.
    g_object_get(settings, "backend", &backend, nullptr);
    // Only the in-memory backend is refused; a null backend counts as persistent.
    const bool memory =
        backend && g_str_equal(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend");
    if (backend)
        g_object_unref(backend);
    if (memory && error)
        *error = QStringLiteral("GNOME's settings cannot be saved here (dconf is not installed).");
    return !memory;
}

QStringList customPaths(GSettings *mediaKeys)
{
    gchar **values = g_settings_get_strv(mediaKeys, "custom-keybindings");
    QStringList list;
    for (gchar **value = values; value && *value; ++value)
        list << QString::fromUtf8(*value);
    g_strfreev(values);
    return list;
}

void setCustomPaths(GSettings *mediaKeys, const QStringList &paths)
{
    // The UTF-8 copies live in `bytes` until g_settings_set_strv returns, so the pointers in
    // `values` stay valid; the trailing null ends the strv.
    QList<QByteArray> bytes;
    for (const QString &path : paths)
        bytes << path.toUtf8();
    std::vector<const gchar *> values;
    for (const QByteArray &value : bytes)
        values.push_back(value.constData());
    values.push_back(nullptr);
    g_settings_set_strv(mediaKeys, "custom-keybindings", values.data());
}

} // namespace

bool GnomeCustomShortcut::available()
{
    // Both schemas are needed: one holds the list of paths, the other is the relocatable binding
    // itself.
    return findGSettingsSchema(kMediaKeys) && findGSettingsSchema(kCustomBinding);
}

bool GnomeCustomShortcut::isInstalled()
{
    if (!available())
        return false;
    const auto paths =
        readGSettingsStrv(QLatin1String(kMediaKeys), QStringLiteral("custom-keybindings"));
    // Only checks that the path is listed; the name, command and binding stored there are not
    // compared.
    return paths && paths->contains(QLatin1String(kOurPath));
}

bool GnomeCustomShortcut::install(const QString &name, const QString &command, QKeyCombination keys,
                                  QString *error)
{
    const QString accelerator = DesktopShortcuts::gnomeAccelerator(keys);
    // Missing schemas are reported before an unnameable key.
    if (!available()) {
        if (error)
            *error = QStringLiteral("GNOME's keyboard settings are not installed.");
        return false;
    }
    if (accelerator.isEmpty()) {
        if (error)
            *error = QStringLiteral("GNOME cannot name this key.");
        return false;
    }
    // available() has just found this schema, which g_settings_new requires.
    GSettings *mediaKeys = g_settings_new(kMediaKeys);
    if (!persistentBackend(mediaKeys, error)) {
        g_object_unref(mediaKeys);
        return false;
    }
    const GSettingsSchemaPtr schema = findGSettingsSchema(kCustomBinding);
    // Installing again overwrites the same three keys at the same path.
    GSettings *binding = g_settings_new_full(schema.get(), nullptr, kOurPath);
    g_settings_set_string(binding, "name", name.toUtf8().constData());
    g_settings_set_string(binding, "command", command.toUtf8().constData());
    g_settings_set_string(binding, "binding", accelerator.toUtf8().constData());
    g_object_unref(binding);
    QStringList paths = customPaths(mediaKeys);
    // The path is added only when it is missing, so repeated installs never list it twice.
    if (!paths.contains(QLatin1String(kOurPath))) {
        paths << QLatin1String(kOurPath);
        setCustomPaths(mediaKeys, paths);
    }
    g_object_unref(mediaKeys);
    // Flushes the pending writes before reporting success.
    g_settings_sync();
    return true;
}

bool GnomeCustomShortcut::remove(QString *error)
{
    // Returns false without setting `error` when the schemas are absent.
    if (!available())
        return false;
    GSettings *mediaKeys = g_settings_new(kMediaKeys);
    if (!persistentBackend(mediaKeys, error)) {
        g_object_unref(mediaKeys);
        return false;
    }
    QStringList paths = customPaths(mediaKeys);
    // Removes every occurrence, and rewrites the list only if one was found.
    if (paths.removeAll(QLatin1String(kOurPath)) > 0)
        setCustomPaths(mediaKeys, paths);
    g_object_unref(mediaKeys);
    const GSettingsSchemaPtr schema = findGSettingsSchema(kCustomBinding);
    GSettings *binding = g_settings_new_full(schema.get(), nullptr, kOurPath);
    // Clears the stored values at the path, even when the path was not listed.
    for (const char *key : {"name", "command", "binding"})
        g_settings_reset(binding, key);
    g_object_unref(binding);
    g_settings_sync();
    return true;
}

} // namespace velmora
