/*
 * Measures how late the main event loop runs a 1 ms precise timer and appends each lateness above
 * 4 ms to the file it was given. Each tick compares the clock with the previous tick's, so a stall
 * is counted once, at the tick that ends it. When the file cannot be opened, the timer never
 * starts and nothing is written.
 */
#include "velmora/app/StallProbe.h"

#include <QFile>

#include <chrono>

namespace velmora {

namespace {

// The reporting threshold, 4 ms in nanoseconds.
constexpr qint64 kReportNs = 4'000'000;
// The expected gap between ticks, subtracted before comparing: a tick arriving 6.5 ms after the
// last gives 5.5 ms, which is above 4 ms and is written as "5.50".
constexpr qint64 kTickNs = 1'000'000;

qint64 monotonicNs()
{
    // steady_clock is CLOCK_MONOTONIC on Linux, the clock the benches read too.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

StallProbe::StallProbe(const QString &path, QObject *parent)
    : QObject(parent)
    , m_out(std::fopen(QFile::encodeName(path).constData(), "a"))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &StallProbe::tick);
    // The baseline for the first tick; without it the first gap would be measured from the clock's
    // epoch.
    m_last = monotonicNs();
    if (m_out)
        m_timer.start();
}

StallProbe::~StallProbe()
{
    if (m_out)
        std::fclose(m_out);
}

StallProbe *StallProbe::fromEnvironment(QObject *parent)
{
    const QString path = qEnvironmentVariable("VELMORA_STALL_PROBE");
    return path.isEmpty() ? nullptr : new StallProbe(path, parent);
}

void StallProbe::tick()
{
    const qint64 now = monotonicNs();
    const qint64 stall = now - m_last - kTickNs;
    m_last = now;
    if (stall > kReportNs) {
        std::fprintf(m_out, "%lld %.2f\n", static_cast<long long>(now), double(stall) / 1e6);
        std::fflush(m_out);
    }
}

} // namespace velmora
