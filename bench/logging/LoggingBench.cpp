// Logging one entry from one and from two threads, and one Collect of 10,000 entries
// into the log file. Run: bench_logging --benchmark_repetitions=10 (medians printed).
#include "kestrelkit/DefaultsStore.h"
#include "kestrelkit/LogManager.h"
#include "kestrelkit/Logger.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kestrelkit;

namespace {

// One static store, created on first call, is shared by both single-entry benchmarks and by every
// thread they run on, so entries from earlier runs and repetitions stay in it.
LogStore &benchStore()
{
    static LogStore store;
    return store;
}

void BM_LogOneEntry(benchmark::State &state)
{
    // Each benchmark thread builds its own Logger over the shared store, and the message is built
    // once before the loop, so only the info call is timed.
    const Logger logger(QString::fromLatin1(kBundleIdentifier), QStringLiteral("Bench"),
                        &benchStore());
    const QString message = QStringLiteral("Start updating categories for 42 applications");
    for (auto _ : state)
        logger.info(message);
}
// This registers one run with one thread and one with two; UseRealTime reports wall time, so any
// contention between the two threads shows up in the figure.
BENCHMARK(BM_LogOneEntry)->Threads(1)->Threads(2)->UseRealTime();

void BM_LogFormattedEntry(benchmark::State &state)
{
    const Logger logger(QString::fromLatin1(kBundleIdentifier), QStringLiteral("Bench"),
                        &benchStore());
    int i = 0;
    // Unlike BM_LogOneEntry, the two arg calls run inside the timed loop, so formatting is part of
    // the cost; i counts separately in each thread.
    for (auto _ : state)
        logger.info(QStringLiteral("Launched %1 (visit %2)")
                        .arg(QStringLiteral("/usr/share/applications/x.desktop"))
                        .arg(++i));
}
BENCHMARK(BM_LogFormattedEntry)->Threads(1)->Threads(2)->UseRealTime();

void BM_Collect10000(benchmark::State &state)
{
    // The defaults file and the logs folder live in a temporary directory that is removed when the
    // function returns.
    QTemporaryDir dir;
    LogStore store;
    DefaultsStore defaults(dir.filePath(QStringLiteral("defaults.json")));
    LogManager::Environment env;
    env.logFolder = dir.filePath(QStringLiteral("logs"));
    env.store = &store;
    env.defaults = &defaults;
    env.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    LogManager manager(env);
    const Logger logger(QString::fromLatin1(kBundleIdentifier),
                        QStringLiteral("AppDiscoverService"), &store);
    for (auto _ : state) {
        // Clearing and writing the 10,000 entries happen with timing paused, and waitForFinished
        // lets the clear end before new entries arrive, so only collect and waitForIdle are timed.
        state.PauseTiming();
        manager.clearAllLogs().waitForFinished();
        for (int i = 0; i < 10000; ++i)
            logger.info(QStringLiteral("Found application %1 in /usr/share/applications").arg(i));
        state.ResumeTiming();
        manager.collect();
        manager.waitForIdle();
    }
    // Each iteration collects 10,000 entries, so 3 iterations report 30,000 items and the rate is
    // printed in entries per second.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Collect10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
