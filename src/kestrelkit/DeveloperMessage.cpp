/*
 * Writes developer-facing lines to standard output or standard error, chosen by a process-wide
 * atomic setting. Each line gets a newline and is written and flushed under one mutex.
 */
#include "kestrelkit/DeveloperMessage.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>

namespace DeveloperMessage {
namespace {

std::atomic<Stream> g_stream{Stream::standardOutput};

std::mutex &writeLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

void setStream(Stream stream)
{
    g_stream.store(stream);
}

Stream stream()
{
    return g_stream.load();
}

void print(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    // The stream is read on each call, so a switch applies from the next line on.
    std::FILE *out = g_stream.load() == Stream::standardError ? stderr : stdout;
    // One write per line: lines from worker threads never interleave mid-line.
    const std::lock_guard guard(writeLock());
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
    std::fflush(out);
}

} // namespace DeveloperMessage
