/*
 * Reads GNOME's application folders from GSettings. The root schema's folder-children list names
 * each folder. A per-folder schema at /org/gnome/desktop/app-folders/folders/<id>/ gives that
 * folder's name, translate flag, apps, categories and excluded apps. A Source can supply a schema
 * directory and a key-file backend; otherwise the default schema source and backend are used.
 * displayName() turns a translated .directory name into the localized Name found under
 * desktop-directories.
 */
#include "velmora/discovery/GnomeAppFolders.h"

#include <QFile>
#include <QFileInfo>

// GIO names a struct member "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>
#pragma pop_macro("signals")

#include <memory>

namespace velmora {

namespace {

struct ObjectDeleter {
    // The key-file backend is null when no path is given, so this deleter skips null pointers.
    void operator()(gpointer o) const
    {
        if (o)
            g_object_unref(o);
    }
};
struct SchemaDeleter {
    void operator()(GSettingsSchema *s) const { g_settings_schema_unref(s); }
};
struct SourceDeleter {
    void operator()(GSettingsSchemaSource *s) const { g_settings_schema_source_unref(s); }
};
using SchemaPtr = std::unique_ptr<GSettingsSchema, SchemaDeleter>;

QStringList strv(GSettings *settings, GSettingsSchema *schema, const char *key)
{
    QStringList out;
    // A key that the installed schema lacks reads as an empty list and is never requested.
    if (!g_settings_schema_has_key(schema, key))
        return out;
    gchar **values = g_settings_get_strv(settings, key);
    for (gchar **p = values; p && *p; ++p)
        out.append(QString::fromUtf8(*p));
    g_strfreev(values);
    return out;
}

// GSettings aborts on a malformed path, so a child name from the settings is checked
// before it becomes one: non-empty, no slash.
bool validChildName(const QString &name)
{
    // Example: Utilities passes; an empty name or a/b is skipped.
    return !name.isEmpty() && !name.contains(QLatin1Char('/'));
}

} // namespace

std::optional<QList<GnomeAppFolder>> GnomeAppFolders::read(const Source &source)
{
    std::unique_ptr<GSettingsSchemaSource, SourceDeleter> ownSource;
    GSettingsSchemaSource *schemas = nullptr;
    // With a schema directory only that directory is used, because no parent source is given.
    if (!source.schemaDirectory.isEmpty()) {
        ownSource.reset(g_settings_schema_source_new_from_directory(
            QFile::encodeName(source.schemaDirectory).constData(), nullptr, FALSE, nullptr));
        schemas = ownSource.get();
    } else {
        // The default source is not owned here, so it stays out of ownSource.
        schemas = g_settings_schema_source_get_default();
    }
    if (!schemas)
        return std::nullopt;
    // Looked up first: g_settings_new() on a missing schema aborts the process.
    SchemaPtr rootSchema(g_settings_schema_source_lookup(schemas, kSchema, TRUE));
    SchemaPtr folderSchema(g_settings_schema_source_lookup(schemas, kFolderSchema, TRUE));
    if (!rootSchema || !folderSchema ||
        !g_settings_schema_has_key(rootSchema.get(), "folder-children"))
        return std::nullopt;

    std::unique_ptr<GSettingsBackend, ObjectDeleter> backend;
    // Without a keyfile path the backend stays null, and g_settings_new_full then uses the default
    // backend.
    if (!source.keyfilePath.isEmpty())
        backend.reset(g_keyfile_settings_backend_new(
            QFile::encodeName(source.keyfilePath).constData(), "/", nullptr));

    // The root schema is opened without a path argument.
    std::unique_ptr<GSettings, ObjectDeleter> root(
        g_settings_new_full(rootSchema.get(), backend.get(), nullptr));
    QList<GnomeAppFolder> folders;
    const QByteArray basePath = "/org/gnome/desktop/app-folders/folders/";
    for (const QString &child : strv(root.get(), rootSchema.get(), "folder-children")) {
        if (!validChildName(child))
            continue;
        // Example: child Utilities gives /org/gnome/desktop/app-folders/folders/Utilities/.
        // GSettings paths must end with a slash.
        const QByteArray path = basePath + child.toUtf8() + '/';
        std::unique_ptr<GSettings, ObjectDeleter> settings(
            g_settings_new_full(folderSchema.get(), backend.get(), path.constData()));
        GnomeAppFolder folder;
        folder.id = child;
        // name and translate are read only when the folder schema has them; otherwise
        // GnomeAppFolder's defaults remain.
        if (g_settings_schema_has_key(folderSchema.get(), "name")) {
            gchar *name = g_settings_get_string(settings.get(), "name");
            folder.name = QString::fromUtf8(name);
            g_free(name);
        }
        if (g_settings_schema_has_key(folderSchema.get(), "translate"))
            folder.translate = g_settings_get_boolean(settings.get(), "translate");
        folder.apps = strv(settings.get(), folderSchema.get(), "apps");
        folder.categories = strv(settings.get(), folderSchema.get(), "categories");
        folder.excludedApps = strv(settings.get(), folderSchema.get(), "excluded-apps");
        folders.append(folder);
    }
    return folders;
}

QString GnomeAppFolders::displayName(const GnomeAppFolder &folder, const QStringList &dataDirs)
{
    // Only a translated name ending in .directory is looked up; any other name is returned as
    // stored.
    if (!folder.translate || !folder.name.endsWith(QLatin1String(".directory")))
        return folder.name;
    // dataDirs are tried in order, and the first file giving a non-empty localized Name wins.
    // Example: Utilities.directory with /usr/share checks
    // /usr/share/desktop-directories/Utilities.directory.
    for (const QString &dir : dataDirs) {
        const QString file = dir + QStringLiteral("/desktop-directories/") + folder.name;
        if (!QFileInfo(file).isFile())
            continue;
        GKeyFile *keyFile = g_key_file_new();
        QString name;
        if (g_key_file_load_from_file(keyFile, QFile::encodeName(file).constData(), G_KEY_FILE_NONE,
                                      nullptr)) {
            gchar *value = g_key_file_get_locale_string(
                keyFile, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_NAME, nullptr, nullptr);
            // A missing Name gives a null value and so an empty string, and the next folder is
            // tried.
            name = QString::fromUtf8(value);
            g_free(value);
        }
        g_key_file_free(keyFile);
        if (!name.isEmpty())
            return name;
    }
    // No file supplied a name, so the stored name is returned with its .directory suffix.
    return folder.name;
}

} // namespace velmora
