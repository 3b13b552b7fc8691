/*
 * Finds icons for applications given by path and starts them: desktop entries, bundles with an
 * Info.plist, and plain executables. iconSource resolves a symlink and picks the file named by the
 * entry's Icon= or the bundle's CFBundleIconFile. imageFromFile decodes that file at the requested
 * size, and loadIcon falls back to the theme's application-x-executable. Themed names go through
 * ensureIconTheme, which settles Qt's theme and fallback theme once before any lookup. Entries and
 * their actions launch through GIO, each launch with its own launch context; bundles go to `open
 * -a`, and other executables start detached.
 */
#include "velmora/platform/Workspace.h"

#include "kestrelkit/DeveloperMessage.h"
#include "velmora/platform/GSettingsLookup.h"
#include "kestrelkit/FileName.h"
#include "velmora/platform/IconFile.h"
#include "velmora/platform/IconTheme.h"
#include "velmora/platform/LaunchContext.h"

#include "kestrelkit/Logger.h"

#include <QBuffer>

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <mutex>
#include <cstdlib>

// GIO and Qt both use the word "signals"; keep Qt's macro away from GIO's headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <plist/plist.h>

namespace velmora {

namespace {

const kestrelkit::Logger &logger()
{
    static const kestrelkit::Logger instance(QStringLiteral("Workspace"));
    return instance;
}

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Icon= of a desktop entry, read directly: GIO refuses entries whose TryExec is
// missing, but their icon is still wanted.
QString desktopIconValue(const QString &path)
{
    // No bytes means no icon value, and the entry is never handed to GIO here.
    const std::optional<QByteArray> bytes = IconFile::read(path, IconFile::kMaxEntryBytes);
    if (!bytes)
        return {};
    GKeyFile *keys = g_key_file_new();
    QString value;
    // A parse failure or a missing Icon key leaves the value empty; a null string from GLib
    // becomes an empty QString through fromUtf8.
    if (g_key_file_load_from_data(keys, bytes->constData(), gsize(bytes->size()), G_KEY_FILE_NONE,
                                  nullptr)) {
        gchar *icon = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP,
                                            G_KEY_FILE_DESKTOP_KEY_ICON, nullptr);
        value = fromUtf8(icon).trimmed();
        g_free(icon);
    }
    g_key_file_free(keys);
    return value;
}

QString gnomeIconTheme()
{
    const GSettingsSchemaPtr schema = findGSettingsSchema("org.gnome.desktop.interface");
    // Checking the key first means a schema without icon-theme yields an empty name instead of a
    // read.
    if (!schema || !g_settings_schema_has_key(schema.get(), "icon-theme"))
        return {};
    GSettings *settings = g_settings_new_full(schema.get(), nullptr, nullptr);
    gchar *name = g_settings_get_string(settings, "icon-theme");
    const QString result = fromUtf8(name);
    g_free(name);
    g_object_unref(settings);
    return result;
}

QString kdeIconTheme()
{
    const QString file =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
    if (file.isEmpty())
        return {};
    // Reads Theme from the [Icons] group; when it is absent the result is an empty string.
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("Icons/Theme")).toString();
}

bool themeInstalled(const QString &name)
{
    for (const QString &root : QIcon::themeSearchPaths()) {
        // A root of /usr/share/icons and the name Adwaita gives
        // /usr/share/icons/Adwaita/index.theme.
        if (QFileInfo::exists(root + QLatin1Char('/') + name + QStringLiteral("/index.theme")))
            return true;
    }
    return false;
}

// Qt often finds no icon theme outside KDE: take the desktop's own setting, then hicolor,
// with Adwaita behind it. Once per process, whichever thread asks first.
void ensureIconTheme()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QString theme = QIcon::themeName();
        // An empty, missing or hicolor theme counts as no choice and is replaced; any other
        // installed theme is kept.
        if (theme.isEmpty() || theme == QLatin1String("hicolor") || !themeInstalled(theme)) {
            theme = QStringLiteral("hicolor");
            // GNOME's setting is tried before KDE's; when neither is installed, hicolor stays.
            for (const QString &candidate : {gnomeIconTheme(), kdeIconTheme()}) {
                if (!candidate.isEmpty() && themeInstalled(candidate)) {
                    theme = candidate;
                    break;
                }
            }
            QIcon::setThemeName(theme);
        }
        // Adwaita becomes the fallback only when none is set or the fallback is hicolor.
        if (QIcon::fallbackThemeName().isEmpty() ||
            QIcon::fallbackThemeName() == QLatin1String("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        logger().info(QStringLiteral("Icon theme: %1").arg(QIcon::themeName()));
    });
}

// The theme's file for `name` at `size`; our own lookup instead of QIcon's, which keeps
// every icon it ever drew at full size.
QString themeIconFile(QString name, int size)
{
    // Each suffix is four characters long, so chop(4) turns "firefox.png" into "firefox".
    for (const char *suffix : {".png", ".svg", ".xpm"}) {
        if (name.endsWith(QLatin1String(suffix)))
            name.chop(4);
    }
    ensureIconTheme();
    const QStringList paths = QIcon::themeSearchPaths();
    // The current theme is searched first, then the fallback theme; the result is empty when
    // neither has the name.
    QString file = IconTheme::shared(QIcon::themeName(), paths)->lookup(name, size);
    if (file.isEmpty())
        file = IconTheme::shared(QIcon::fallbackThemeName(), paths)->lookup(name, size);
    return file;
}

QString desktopEntryIconFile(const QString &path, int size)
{
    const QString icon = desktopIconValue(path);
    if (icon.isEmpty())
        return {};
    // An absolute Icon= value such as /opt/app/icon.png is used as is; anything else is looked up
    // as a themed name.
    return QDir::isAbsolutePath(icon) ? icon : themeIconFile(icon, size);
}

QString bundleIconFile(const QString &bundle)
{
    const std::optional<QByteArray> read =
        IconFile::read(bundle + QStringLiteral("/Contents/Info.plist"), IconFile::kMaxEntryBytes);
    if (!read)
        return {};
    const QByteArray &bytes = *read;
    plist_t root = nullptr;
    // If parsing fails, root stays null and the name stays empty.
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    QString name;
    if (root && plist_get_node_type(root) == PLIST_DICT) {
        plist_t node = plist_dict_get_item(root, "CFBundleIconFile");
        if (node && plist_get_node_type(node) == PLIST_STRING) {
            char *value = nullptr;
            plist_get_string_val(node, &value);
            name = fromUtf8(value);
            // The string libplist hands back is a copy that this code frees.
            std::free(value);
        }
    }
    if (root)
        plist_free(root);
    if (name.isEmpty())
        return {};
    // "AppIcon" becomes "AppIcon.icns"; a name that already has an extension is kept.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".icns");
    return bundle + QStringLiteral("/Contents/Resources/") + name;
}

// `open` from macOS, where a system offers one. Debian's `open` is openvt, which would
// start something else entirely.
QString openProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("open"));
    // canonicalFilePath resolves symlinks, so an `open` that links to openvt is also refused.
    if (found.isEmpty() || QFileInfo(found).canonicalFilePath().endsWith(QLatin1String("/openvt")))
        return {};
    return found;
}

// The entry's GIO info, or null with the failure the user sees.
GDesktopAppInfo *desktopAppInfo(const QString &path, OperationResult *failure)
{
    GDesktopAppInfo *info =
        g_desktop_app_info_new_from_filename(kestrelkit::encodeFileName(path).constData());
    // `failure` is written only when GIO refuses the entry; otherwise the caller's value is left
    // alone.
    if (!info)
        *failure = OperationResult::failure(
            QStringLiteral(
                "%1 cannot be started: it is no valid desktop entry, or its program is missing.")
                .arg(path));
    return info;
}

// Every launch, of an entry or of one of its actions, gets the launcher's own context: a
// startup ID, and none of the launcher's own environment.
GAppLaunchContext *launchContextFor(GDesktopAppInfo *info)
{
    LaunchActivation *activation = LaunchActivation::current();
    // With no current activation the launch gets an empty StartupId.
    const StartupId id = activation ? activation->take() : StartupId();
    return newLaunchContext(info, id, activation);
}

OperationResult openDesktopEntry(const QString &path)
{
    OperationResult failure = OperationResult::success();
    GDesktopAppInfo *info = desktopAppInfo(path, &failure);
    if (!info)
        return failure;
    GAppLaunchContext *context = launchContextFor(info);
    GError *error = nullptr;
    // The entry is launched without files or URIs.
    const gboolean launched = g_app_info_launch(G_APP_INFO(info), nullptr, context, &error);
    // Context and info are released before the result is examined, on both outcomes.
    g_object_unref(context);
    g_object_unref(info);
    if (launched)
        return OperationResult::success();
    // GIO's own message is preferred; the generic text is used only when no GError came back.
    const QString message =
        error ? fromUtf8(error->message) : QStringLiteral("Could not start %1.").arg(path);
    if (error)
        g_error_free(error);
    return OperationResult::failure(message);
}

OperationResult openDesktopAction(const QString &path, const QString &actionID)
{
    OperationResult failure = OperationResult::success();
    GDesktopAppInfo *info = desktopAppInfo(path, &failure);
    if (!info)
        return failure;
    // GIO's launch_action reports nothing, so an action it does not list is refused here.
    const QByteArray id = actionID.toUtf8();
    bool listed = false;
    // Each listed action ID is compared byte for byte with the request, and `listed` stays true
    // once one matches.
    for (const gchar *const *a = g_desktop_app_info_list_actions(info); a && *a; ++a)
        listed = listed || id == *a;
    if (listed) {
        GAppLaunchContext *context = launchContextFor(info);
        g_desktop_app_info_launch_action(info, id.constData(), context);
        g_object_unref(context);
    }
    g_object_unref(info);
    if (!listed)
        return OperationResult::failure(QStringLiteral("%1 has no action %2.").arg(path, actionID));
    return OperationResult::success();
}

} // namespace

std::optional<QString> Workspace::resolveAlias(const QString &path, QString *error)
{
    const QFileInfo info(path);
    // A path that is not a symlink is returned unchanged, whether it exists or not.
    if (!info.isSymLink())
        return path;
    // canonicalFilePath follows the whole chain and is empty when the final target is missing, as
    // with a dangling link.
    const QString target = info.canonicalFilePath();
    if (target.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 points to %2, which does not exist.")
                         .arg(path, info.symLinkTarget());
        return std::nullopt;
    }
    return target;
}

QImage Workspace::imageFromFile(const QString &file, int size)
{
    const std::optional<QByteArray> bytes = IconFile::read(file, IconFile::kMaxImageBytes);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Several sizes in one file: the smallest that is large enough, else the largest.
    int best = -1;
    int bestWidth = 0;
    // Only files holding several images, such as ICO or ICNS, are scanned. With widths 16, 32, 64
    // and 128 and a size of 48, the scan moves from 16 to 32 to 64 and then rejects 128, so 64 is
    // chosen. With only 16 and 32, the largest, 32, is chosen.
    for (int i = 0; i < reader.imageCount() && reader.imageCount() > 1; ++i) {
        // A failed jump ends the scan with the best image found so far.
        if (!reader.jumpToImage(i))
            break;
        const int width = reader.size().width();
        const bool better = best < 0 || (bestWidth < size ? width > bestWidth
                                                          : (width >= size && width < bestWidth));
        if (better) {
            best = i;
            bestWidth = width;
        }
    }
    if (best >= 0) {
        // The scan has moved the reader through the buffer, so it is rewound and reattached before
        // the jump back to the chosen image.
        buffer.seek(0);
        reader.setDevice(&buffer);
        reader.jumpToImage(best);
    } else {
        // Decoded straight at the size it is drawn: a vector image rendered there, a large
        // raster scaled while it is read instead of kept at full size.
        const QSize natural = reader.size();
        const bool vector = reader.format() == "svg" || reader.format() == "svgz";
        // A 512×256 raster at size 64 is read as 64×32. A vector image whose size is unknown is
        // rendered at size×size.
        if (vector || (natural.isValid() && (natural.width() > size || natural.height() > size)))
            reader.setScaledSize((natural.isValid() ? natural : QSize(size, size))
                                     .scaled(size, size, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // This catches images that were not scaled while read, such as a chosen 64-wide entry when 48
    // was asked for.
    if (image.width() > size || image.height() > size)
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

Workspace::IconSource Workspace::iconSource(const QString &path, int size)
{
    QString error;
    QString target = path;
    // A broken alias is reported, and the unresolved path is still used.
    if (const std::optional<QString> resolved = resolveAlias(path, &error)) {
        target = *resolved;
    } else {
        DeveloperMessage::print(QStringLiteral("Error resolving alias: %1").arg(error));
    }
    // "Foo.app/" becomes "Foo.app" so the suffix tests below match.
    if (target.endsWith(QStringLiteral("/")))
        target.chop(1);

    IconSource source{target, {}};
    if (target.endsWith(QLatin1String(".desktop")))
        source.file = desktopEntryIconFile(target, size);
    else if (target.endsWith(QLatin1String(".app")) && QFileInfo(target).isDir())
        source.file = bundleIconFile(target);
    return source;
}

QString Workspace::fallbackIconFile(int size)
{
    return themeIconFile(QStringLiteral("application-x-executable"), size);
}

QString Workspace::iconThemeName()
{
    ensureIconTheme();
    return QIcon::themeName();
}

QImage Workspace::loadIcon(const QString &path, int size)
{
    const IconSource source = iconSource(path, size);
    // No file, or one that fails to decode, falls through to the themed executable icon.
    QImage image = source.file.isEmpty() ? QImage() : imageFromFile(source.file, size);
    if (image.isNull())
        image = imageFromFile(fallbackIconFile(size), size);
    return image;
}

OperationResult Workspace::openAction(const QString &path, const QString &actionID)
{
    // Only desktop entries have actions handled here; every other path goes to AppWorkspace.
    if (!path.endsWith(QLatin1String(".desktop")))
        return AppWorkspace::openAction(path, actionID);
    return openDesktopAction(path, actionID);
}

OperationResult Workspace::open(const QString &path)
{
    QString target = path;
    if (target.endsWith(QLatin1Char('/')))
        target.chop(1);
    if (target.endsWith(QLatin1String(".desktop")))
        return openDesktopEntry(target);
    if (target.endsWith(QLatin1String(".app"))) {
        const QString program = openProgram();
        if (program.isEmpty())
            return OperationResult::failure(
                QStringLiteral("No program on this system can open the application bundle %1.")
                    .arg(target));
        // The bundle is passed as `open -a <bundle>`, and only a failure to start the process is
        // reported.
        if (!QProcess::startDetached(program, {QStringLiteral("-a"), target}))
            return OperationResult::failure(
                QStringLiteral("Could not run %1 for %2.").arg(program, target));
        return OperationResult::success();
    }
    const QFileInfo info(target);
    // Only a regular executable file is started, detached and without arguments; a failed start
    // also ends in the failure below.
    if (info.isFile() && info.isExecutable() && QProcess::startDetached(target, {}))
        return OperationResult::success();
    return OperationResult::failure(
        QStringLiteral("%1 is not an application that can be started.").arg(target));
}

} // namespace velmora
