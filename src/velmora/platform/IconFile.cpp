#include "velmora/platform/IconFile.h"

#include "kestrelkit/FileName.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velmora::IconFile {

namespace {

bool regular(const struct stat &info)
{
    return S_ISREG(info.st_mode);
}

} // namespace

std::optional<QByteArray> read(const QString &path, qint64 maxBytes)
{
    const QByteArray name = kestrelkit::encodeFileName(path);
    struct stat before {};
    // Checked before opening: opening a device can have effects of its own.
    if (name.isEmpty() || ::stat(name.constData(), &before) != 0 || !regular(before) ||
        before.st_size > maxBytes)
        return std::nullopt;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    // The name may have been swapped for something else since the stat.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !regular(opened) || opened.st_size > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(opened.st_size));
    qint64 done = 0;
    // One byte more than allowed tells a file that grew since the fstat.
    while (done <= maxBytes) {
        if (done == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, done * 2 + 4096)));
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    if (done > maxBytes)
        return std::nullopt;
    bytes.resize(qsizetype(done));
    return bytes;
}

std::optional<qint64> modified(const QString &path)
{
    struct stat info {};
    if (::stat(kestrelkit::encodeFileName(path).constData(), &info) != 0 || !regular(info))
        return std::nullopt;
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

} // namespace velmora::IconFile
