/*
 * Turns one .desktop file into a DesktopEntry. read() loads at most kMaxFileSize bytes through
 * readSmallFile. parse() hands those bytes to GLib's key-file parser, rejects types other than
 * Application, and fills the MetadataItem with name, categories, icon, actions and search words.
 * Visibility follows GDesktopAppInfo's rules, split into what the file and the current desktop
 * decide and which programs must be on PATH. The PATH checks go through a ProgramLookup that a
 * caller can share across a whole scan, so each program is searched once. Hidden entries come back
 * as stubs so that they can still shadow other copies.
 */
#include "velmora/discovery/DesktopEntryReader.h"

#include "kestrelkit/FileName.h"

#include "velmora/discovery/StoreCategory.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// GIO names a struct member "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <glib.h>
#pragma pop_macro("signals")

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

// These deleters let unique_ptr release GLib key files and string vectors on every return path.
struct KeyFileDeleter {
    void operator()(GKeyFile *k) const { g_key_file_unref(k); }
};
struct StrvDeleter {
    void operator()(gchar **v) const { g_strfreev(v); }
};

constexpr const char *kGroup = G_KEY_FILE_DESKTOP_GROUP;

// Reads a list-valued key of the main group. A missing key gives an empty list, and empty items
// are dropped, so an empty field between two separators never becomes a name.
QStringList stringList(GKeyFile *keyFile, const char *key)
{
    std::unique_ptr<gchar *, StrvDeleter> list(
        g_key_file_get_string_list(keyFile, kGroup, key, nullptr, nullptr));
    QStringList out;
    if (!list)
        return out;
    for (gchar **p = list.get(); *p; ++p) {
        if (**p)
            out.append(QString::fromUtf8(*p));
    }
    return out;
}

// OnlyShowIn/NotShowIn against the current desktops, in their order: the first desktop
// named in either list decides; with an OnlyShowIn list and no match the entry is hidden.
bool shownInDesktop(GKeyFile *keyFile, const QString &currentDesktop)
{
    const QStringList onlyShowIn = stringList(keyFile, G_KEY_FILE_DESKTOP_KEY_ONLY_SHOW_IN);
    const QStringList notShowIn = stringList(keyFile, G_KEY_FILE_DESKTOP_KEY_NOT_SHOW_IN);
    // Example: XDG_CURRENT_DESKTOP=ubuntu:GNOME gives ubuntu, then GNOME. With NotShowIn=ubuntu
    // and OnlyShowIn=GNOME, ubuntu comes first and decides, so the entry is hidden.
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &desktop : desktops) {
        if (notShowIn.contains(desktop))
            return false;
        if (onlyShowIn.contains(desktop))
            return true;
    }
    // No current desktop was named in either list: only an entry without OnlyShowIn is shown. This
    // also covers an empty XDG_CURRENT_DESKTOP.
    return onlyShowIn.isEmpty();
}

// The localized Name, read as GIO reads it; a value that is not UTF-8 is read raw and
// decoded leniently instead of dropping the application (GIO would call it "Unnamed").
QString localizedName(GKeyFile *keyFile)
{
    // Null both when Name is missing and when its value is not UTF-8; when Name is missing, the
    // raw fallback is null too and the name stays empty.
    gchar *name = g_key_file_get_locale_string(keyFile, kGroup, G_KEY_FILE_DESKTOP_KEY_NAME,
                                               nullptr, nullptr);
    if (!name)
        name = g_key_file_get_value(keyFile, kGroup, G_KEY_FILE_DESKTOP_KEY_NAME, nullptr);
    const QString out = name ? QString::fromUtf8(name).trimmed() : QString();
    g_free(name);
    return out;
}

// Unlocalized string of the main group; a missing key gives an empty string.
QString stringValue(GKeyFile *keyFile, const char *key)
{
    gchar *value = g_key_file_get_string(keyFile, kGroup, key, nullptr);
    const QString out = value ? QString::fromUtf8(value) : QString();
    g_free(value);
    return out;
}

// Takes the group as a parameter, because action names live in their own [Desktop Action] groups.
// The result is trimmed, and empty when the key is absent.
QString localizedString(GKeyFile *keyFile, const char *group, const char *key)
{
    gchar *value = g_key_file_get_locale_string(keyFile, group, key, nullptr, nullptr);
    const QString out = value ? QString::fromUtf8(value).trimmed() : QString();
    g_free(value);
    return out;
}

// Localized list capped at `max` kept items; items that are blank after trimming don't count
// toward the cap. Example: max 2 and Keywords=  ;web;mail;chat gives web and mail.
QStringList localizedList(GKeyFile *keyFile, const char *key, qsizetype max)
{
    std::unique_ptr<gchar *, StrvDeleter> list(
        g_key_file_get_locale_string_list(keyFile, kGroup, key, nullptr, nullptr, nullptr));
    QStringList out;
    for (gchar **p = list.get(); p && *p && out.size() < max; ++p) {
        const QString value = QString::fromUtf8(*p).trimmed();
        if (!value.isEmpty())
            out.append(value);
    }
    return out;
}

// The [Desktop Action ID] groups that Actions= names and that have a Name.
QList<DesktopAction> desktopActions(GKeyFile *keyFile)
{
    QList<DesktopAction> out;
    for (const QString &id : stringList(keyFile, "Actions")) {
        // The cap counts only accepted actions, so an ID without a Name does not use up one of the
        // kMaxActions places.
        if (out.size() >= MetadataItem::kMaxActions)
            break;
        // Example: Actions=new-window; reads the group [Desktop Action new-window].
        const QByteArray group = "Desktop Action " + id.toUtf8();
        const QString name = localizedString(keyFile, group.constData(), "Name");
        if (!name.isEmpty())
            out.append({id, name});
    }
    return out;
}

// Exec's argv, as GIO splits it; empty when there is no Exec or it does not parse.
QStringList execArguments(GKeyFile *keyFile)
{
    gchar *exec = g_key_file_get_string(keyFile, kGroup, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
    gchar **argv = nullptr;
    // g_shell_parse_argv fails on an empty string or on unbalanced quotes such as sh -c 'x. argv
    // is read only when parsing succeeded.
    const bool parsed = exec && *exec && g_shell_parse_argv(exec, nullptr, &argv, nullptr);
    g_free(exec);
    QStringList out;
    for (gchar **p = argv; parsed && p && *p; ++p)
        out.append(QString::fromUtf8(*p));
    // g_strfreev accepts null, so the unparsed case needs no separate branch.
    g_strfreev(argv);
    return out;
}

// The program a user would name: the file name of argv[0], past "env VAR=value".
QString programName(const QStringList &argv)
{
    // Example: env LANG=C -u HOME /usr/bin/foo --x. LANG=C moves i to 2, -u skips HOME to reach 4,
    // and /usr/bin/foo stops the loop, giving foo. Matching on the file name also catches
    // /usr/bin/env. An argv of only env, or an empty argv, gives an empty string.
    qsizetype i = 0;
    if (!argv.isEmpty() && QFileInfo(argv.first()).fileName() == QLatin1String("env")) {
        i = 1;
        while (i < argv.size()) {
            const QString &arg = argv.at(i);
            if (arg == QLatin1String("-u") || arg == QLatin1String("--unset"))
                i += 2; // takes a name
            else if (arg.contains(QLatin1Char('=')) || arg.startsWith(QLatin1Char('-')))
                ++i;
            else
                break;
        }
    }
    return i < argv.size() ? QFileInfo(argv.at(i)).fileName() : QString();
}

// TryExec, then the program of Exec, must be found (as g_desktop_app_info does). An Exec
// that does not parse can never be found: none then.
std::optional<QStringList> requiredPrograms(GKeyFile *keyFile, const QStringList &argv)
{
    QStringList programs;
    const QString tryExec = stringValue(keyFile, G_KEY_FILE_DESKTOP_KEY_TRY_EXEC);
    if (!tryExec.isEmpty())
        programs.append(tryExec);
    // Exec is read again rather than inferred from argv. An empty argv means either no Exec, where
    // only TryExec counts, or an Exec that failed to parse, which can never run.
    gchar *exec = g_key_file_get_string(keyFile, kGroup, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
    const bool noExec = !exec || !*exec;
    g_free(exec);
    if (noExec)
        return programs;
    if (argv.isEmpty())
        return std::nullopt;
    // argv[0] is kept as written, a bare name or a path, and that is what ProgramLookup later
    // checks.
    programs.append(argv.first());
    return programs;
}

} // namespace

// Found and missing results are both memoised, so a program absent from PATH is also searched only
// once per ProgramLookup.
bool ProgramLookup::exists(const QString &program)
{
    const auto it = m_known.constFind(program);
    if (it != m_known.constEnd())
        return *it;
    // Only whether the search found something is kept; the returned path is freed at once.
    gchar *found = g_find_program_in_path(program.toUtf8().constData());
    g_free(found);
    m_known.insert(program, found != nullptr);
    return found != nullptr;
}

// std::all_of stops at the first missing program, so later ones are neither searched nor
// remembered. An empty list counts as all found.
bool ProgramLookup::allExist(const QStringList &programs)
{
    return std::all_of(programs.cbegin(), programs.cend(),
                       [this](const QString &program) { return exists(program); });
}

std::optional<QByteArray> readSmallFile(const QByteArray &path, qint64 maxSize, QString *why)
{
    const auto fail = [why](const QString &reason) -> std::optional<QByteArray> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // O_NONBLOCK keeps open() from waiting for a writer when the path is a FIFO. O_NOCTTY keeps a
    // terminal device from becoming the controlling terminal, and O_CLOEXEC keeps the descriptor
    // out of child processes.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    // Every branch stores its result in `out` and falls through to the single close() below, so
    // the descriptor is closed on every path once open() succeeded.
    std::optional<QByteArray> out;
    // fstat on the open descriptor checks the very file that will be read, not whatever the path
    // names later.
    if (::fstat(fd, &st) != 0) {
        out = fail(QString::fromLocal8Bit(std::strerror(errno)));
    } else if (!S_ISREG(st.st_mode)) {
        out = fail(QStringLiteral("not a regular file"));
    } else if (st.st_size > maxSize) {
        out = fail(QStringLiteral("larger than %1 bytes").arg(maxSize));
    } else {
        // One read more than the size, to notice a file that grew meanwhile.
        QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
        qsizetype filled = 0;
        int error = 0;
        while (filled < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            // Interrupted reads are retried. Zero marks end of file, so a file that shrank simply
            // ends short.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = errno;
            if (n <= 0)
                break;
            filled += n;
        }
        if (error != 0) {
            out = fail(QString::fromLocal8Bit(std::strerror(error)));
        } else if (filled > maxSize) {
            out = fail(QStringLiteral("larger than %1 bytes").arg(maxSize));
        } else {
            // Drops the unused spare byte, and more if the file shrank.
            bytes.truncate(filled);
            out = std::move(bytes);
        }
    }
    ::close(fd);
    return out;
}

// encodeFileName gives the bytes that open() needs. A read failure fills `why` and gives none;
// parse failures leave `why` untouched.
std::optional<DesktopEntry> DesktopEntryReader::read(const QString &path, const QString &desktopID,
                                                     const QString &currentDesktop,
                                                     ProgramLookup *programs, QString *why)
{
    const auto bytes = readSmallFile(kestrelkit::encodeFileName(path), kMaxFileSize, why);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes, path, desktopID, currentDesktop, programs);
}

std::optional<DesktopEntry> DesktopEntryReader::parse(const QByteArray &contents,
                                                      const QString &path, const QString &desktopID,
                                                      const QString &currentDesktop,
                                                      ProgramLookup *programs)
{
    // Without a caller's lookup, a local one lives only for this call, so nothing is remembered
    // between parses.
    ProgramLookup ownLookup;
    ProgramLookup &lookup = programs ? *programs : ownLookup;
    // The size limit is checked here too, because parse() can be called directly with bytes that
    // never went through readSmallFile.
    if (contents.size() > kMaxFileSize)
        return std::nullopt;
    std::unique_ptr<GKeyFile, KeyFileDeleter> keyFile(g_key_file_new());
    // G_KEY_FILE_KEEP_TRANSLATIONS keeps the Name[xx]-style keys that the localized lookups below
    // need. A parse error gives none.
    if (!g_key_file_load_from_data(keyFile.get(), contents.constData(), gsize(contents.size()),
                                   G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
        return std::nullopt;
    // A Hidden entry counts as deleted; it needs no Type, yet it shadows other copies.
    if (g_key_file_get_boolean(keyFile.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_HIDDEN, nullptr)) {
        // Only path and ID are set: the stub exists to shadow other copies, not to be displayed.
        DesktopEntry hidden;
        hidden.item.path = path;
        hidden.item.bundleID = desktopID;
        hidden.shown = false;
        hidden.displayable = false;
        return hidden;
    }
    gchar *type =
        g_key_file_get_string(keyFile.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_TYPE, nullptr);
    // Type is compared exactly, so a missing Type or Type=Link gives none.
    const bool isApplication = type && qstrcmp(type, G_KEY_FILE_DESKTOP_TYPE_APPLICATION) == 0;
    g_free(type);
    if (!isApplication)
        return std::nullopt;

    // GDesktopAppInfo's rules, with the PATH look-ups memoised: GIO searches PATH for
    // every entry, which was most of a cold scan's system calls. An entry whose TryExec
    // or Exec program is missing is not shown, but still shadows other copies.
    const QStringList argv = execArguments(keyFile.get());
    const std::optional<QStringList> required = requiredPrograms(keyFile.get(), argv);

    DesktopEntry entry;
    MetadataItem &item = entry.item;
    item.kind = MetadataItem::Kind::DesktopEntry;
    item.path = path;
    item.bundleID = desktopID;
    item.displayName = localizedName(keyFile.get());
    item.desktopCategories = stringList(keyFile.get(), G_KEY_FILE_DESKTOP_KEY_CATEGORIES);
    // categoryRawValue keeps its default when the desktop categories map to no store category.
    if (const auto category = storeCategoryFromDesktopCategories(item.desktopCategories))
        item.categoryRawValue = rawValue(*category);
    gchar *icon =
        g_key_file_get_string(keyFile.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_ICON, nullptr);
    item.iconName = icon ? QString::fromUtf8(icon) : QString();
    g_free(icon);
    item.actions = desktopActions(keyFile.get());
    SearchWords::Source words;
    words.name = item.displayName;
    // The unlocalized Name, kept beside the localized displayName.
    words.englishName = stringValue(keyFile.get(), G_KEY_FILE_DESKTOP_KEY_NAME).trimmed();
    words.genericName = localizedString(keyFile.get(), kGroup, G_KEY_FILE_DESKTOP_KEY_GENERIC_NAME);
    words.keywords = localizedList(keyFile.get(), "Keywords", MetadataItem::kMaxKeywords);
    words.program = programName(argv);
    words.desktopID = desktopID;
    // Example: org.example.Foo.desktop loses its 8-character suffix and becomes org.example.Foo.
    if (words.desktopID.endsWith(QLatin1String(".desktop")))
        words.desktopID.chop(8);
    for (const DesktopAction &action : std::as_const(item.actions))
        words.actionNames.append(action.name);
    item.searchWords = SearchWords(words);

    // Not displayable when Exec cannot be parsed, when NoDisplay is true, or when the desktop
    // rules hide the entry.
    entry.displayable = required &&
                        !g_key_file_get_boolean(keyFile.get(), kGroup,
                                                G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY, nullptr) &&
                        shownInDesktop(keyFile.get(), currentDesktop);
    // An unparseable Exec stores no programs. displayable is already false then, so shown stays
    // false.
    entry.programs = required.value_or(QStringList());
    // && short-circuits, so entries that are not displayable cause no PATH lookups at all.
    entry.shown = entry.displayable && lookup.allExist(entry.programs);
    return entry;
}

} // namespace velmora
