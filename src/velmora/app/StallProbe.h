#pragma once

#include <QObject>
#include <QTimer>

#include <cstdio>

namespace velmora {

// A diagnostic for the benches: ticks on the main loop every millisecond and appends each
// stall longer than 4 ms to a file, one line "<end, CLOCK_MONOTONIC ns> <stall ms>". Only
// made when VELMORA_STALL_PROBE names that file; costs the wake-ups, so never by default.
class StallProbe final : public QObject {
public:
    explicit StallProbe(const QString &path, QObject *parent = nullptr);
    ~StallProbe() override;
    StallProbe(const StallProbe &) = delete;
    StallProbe &operator=(const StallProbe &) = delete;

    // From VELMORA_STALL_PROBE; null when it is not set.
    static StallProbe *fromEnvironment(QObject *parent);

private:
    void tick();

    QTimer m_timer;
    std::FILE *m_out = nullptr;
    qint64 m_last = 0;
};

} // namespace velmora
