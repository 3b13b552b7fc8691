/*
 * Zips a folder with libzip into a per-user archive folder and reports a ZipResult or a
 * CreateZipError. zipFolder checks the source and picks the destination folder: the one given, or
 * userArchiveFolder's, which prefers XDG_RUNTIME_DIR over the cache folder and forces mode 0700.
 * It writes the archive through addTree into a temporary file beside the destination, then
 * replaces any older archive by renaming. Each failure becomes one of three error kinds, and
 * description puts a readable prefix before the payload.
 */
#include "kestrelkit/ZipFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kestrelkit {

namespace {

QString zipErrorText(zip_t *archive)
{
    // zip_strerror reports the archive's last error, so this must be called right after the libzip
    // call that failed.
    return QString::fromUtf8(zip_strerror(archive));
}

// Adds the folder's tree under `prefix`; returns the first error, none on success.
std::optional<QString> addTree(zip_t *archive, const QString &folder, const QString &prefix)
{
    // The top entry is the prefix itself, such as "logs/", so unzipping recreates the folder by
    // name.
    if (zip_dir_add(archive, prefix.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
        return zipErrorText(archive);
    // Hidden and system entries are included, . and .. are not, and subfolders are walked
    // recursively.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Links, whether to files or to folders, are left out of the archive.
        if (info.isSymLink())
            continue;
        // Entry names are relative to the folder and use "/". For example, folder /x/logs, file
        // /x/logs/a/b.txt and prefix "logs/" give "logs/a/b.txt".
        const QString name = prefix + QDir(folder).relativeFilePath(path);
        if (info.isDir()) {
            if (zip_dir_add(archive, (name + QLatin1Char('/')).toUtf8().constData(),
                            ZIP_FL_ENC_UTF_8) < 0)
                return zipErrorText(archive);
            continue;
        }
        // Sockets, pipes and devices are skipped.
        if (!info.isFile())
            continue;
        // An unreadable file fails the whole archive instead of being left out.
        if (!info.isReadable())
            return QStringLiteral("%1 cannot be read").arg(path);
        // A start of 0 and a length of -1 take the whole file.
        zip_source_t *source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, -1);
        if (!source)
            return zipErrorText(archive);
        if (zip_file_add(archive, name.toUtf8().constData(), source,
                         ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // After a failed add the archive does not own the source, so it is freed here; after a
            // successful add, libzip owns it.
            zip_source_free(source);
            return zipErrorText(archive);
        }
    }
    return std::nullopt;
}

} // namespace

QString CreateZipError::description() const
{
    // Each kind puts a prefix before the payload; the return after the switch covers a value
    // outside the listed kinds.
    switch (m_kind) {
    case Kind::urlNotDirectory:
        return QStringLiteral("Not a folder: %1").arg(m_payload);
    case Kind::failedToCreateZip:
        return QStringLiteral("Could not create the archive: %1").arg(m_payload);
    case Kind::failedToMoveZip:
        return QStringLiteral("Could not move the archive: %1").arg(m_payload);
    }
    return m_payload;
}

namespace {

// `path` is a real folder (not a link) of this user with mode 0700, made so if need be.
bool makePrivateFolder(const QString &path, QString *why)
{
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is accepted so that an existing folder can be checked and repaired below; any other
    // mkdir failure ends here.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *why = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info {};
    // lstat is used rather than stat, so a link at the path is rejected instead of followed. The
    // folder must also belong to the effective user.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        *why = QStringLiteral("%1 is not a folder of this user").arg(path);
        return false;
    }
    // Only the permission bits are compared: 0755 is tightened to 0700, and 0700 is left alone.
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        *why = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace

// Tries each base in order and returns the first whose private subfolder can be made. When every
// base fails, the error lists each reason, joined by "; ".
std::optional<QString> userArchiveFolder(QString *error)
{
    QStringList bases;
    // The runtime folder is the user's own by definition, and emptied at logout.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset, relative or missing runtime folder is skipped. The cache base is tried in every
    // case, using ~/.cache when XDG_CACHE_HOME is not absolute.
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        bases.append(runtime);
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    bases.append(QDir::isAbsolutePath(cache) ? cache
                                             : QDir::homePath() + QStringLiteral("/.cache"));
    QStringList reasons;
    for (const QString &base : std::as_const(bases)) {
        QString why;
        if (!QDir().mkpath(base)) {
            reasons.append(QStringLiteral("cannot create %1").arg(base));
            continue;
        }
        const QString folder = base + QStringLiteral("/velmora");
        if (makePrivateFolder(folder, &why))
            return folder;
        reasons.append(why);
    }
    if (error)
        *error = reasons.join(QStringLiteral("; "));
    return std::nullopt;
}

ZipResult zipFolder(const QString &folderPath, const QString &tempFolder)
{
    const QFileInfo folder(folderPath);
    // Anything but an existing folder, including a plain file, fails at once.
    if (!folder.isDir())
        return CreateZipError(CreateZipError::Kind::urlNotDirectory, folderPath);

    QString temp = tempFolder;
    // An empty tempFolder means the user's private archive folder.
    if (temp.isEmpty()) {
        QString why;
        const auto own = userArchiveFolder(&why);
        if (!own)
            return CreateZipError(CreateZipError::Kind::failedToCreateZip, why);
        temp = *own;
    }
    // The archive is named after the folder's last component once the path is cleaned, so
    // "/x/logs/" gives "logs.zip"; "/" has no such name and gives "root.zip".
    const QString name = folder.absoluteDir().isRoot() && folder.fileName().isEmpty()
                             ? QStringLiteral("root")
                             : QFileInfo(QDir::cleanPath(folder.absoluteFilePath())).fileName();
    const QString destination = QDir(temp).filePath(name + QStringLiteral(".zip"));

    // Build beside the destination, then rename: a reader never sees half an archive.
    QTemporaryFile staging(QDir(temp).filePath(name + QStringLiteral(".zip.XXXXXX")));
    // The XXXXXX pattern gives a unique name in the same folder, so the later rename stays on one
    // filesystem.
    if (!staging.open())
        return CreateZipError(CreateZipError::Kind::failedToCreateZip, staging.errorString());
    // Closed so that libzip can open the path itself. ZIP_TRUNCATE then starts an empty archive in
    // a file that staging still owns and deletes on any early return.
    staging.close();

    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(staging.fileName()).constData(), ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t ze;
        // zip_open gives only an error code, which is turned into text through a temporary
        // zip_error_t.
        zip_error_init_with_code(&ze, error);
        const QString text = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return CreateZipError(CreateZipError::Kind::failedToCreateZip, text);
    }
    if (const auto failure = addTree(archive, folder.absoluteFilePath(), name + QLatin1Char('/'))) {
        // The unfinished archive is dropped, and the staging file is deleted when staging goes out
        // of scope.
        zip_discard(archive);
        return CreateZipError(CreateZipError::Kind::failedToCreateZip, *failure);
    }
    // libzip writes the archive at close, so errors reading the added files can appear here.
    if (zip_close(archive) < 0) {
        const QString text = zipErrorText(archive);
        // A failed close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        return CreateZipError(CreateZipError::Kind::failedToCreateZip, text);
    }

    // An older archive or anything else of that name goes first (a failure shows below).
    const QFileInfo existing(destination);
    // A real folder in the way is removed with its contents. A link or a file is only unlinked, so
    // a link to a folder never has its target emptied.
    if (existing.isDir() && !existing.isSymLink())
        QDir(destination).removeRecursively();
    else
        QFile::remove(destination);
    // QFile::rename fails while the destination still exists, which is why it was removed just
    // above.
    if (!QFile::rename(staging.fileName(), destination)) {
        return CreateZipError(
            CreateZipError::Kind::failedToMoveZip,
            QStringLiteral("cannot move %1 to %2").arg(staging.fileName(), destination));
    }
    // Auto-removal is turned off only after the rename has succeeded, so every earlier failure
    // still deletes the staging file.
    staging.setAutoRemove(false);
    return ZipResult(destination);
}

} // namespace kestrelkit
