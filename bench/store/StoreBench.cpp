// The library store at a realistic size: 5,000 applications in 60 categories.
// Run from the release build: build/release/bench/store/store_bench
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace velmora;

namespace {

constexpr int kApps = 5000;
constexpr int kCategories = 60;
constexpr int kChanged = 2000;

// Desktop-file path for index i; stateFor also uses these paths as the keys of its transitions.
QString appPath(int i)
{
    return QStringLiteral("/usr/share/applications/org.example.App%1.desktop").arg(i);
}

// A used application: a few transitions, as after some weeks of launches.
RankState stateFor(int i, int salt)
{
    RankState state;
    for (int k = 1; k <= 3; ++k) {
        const QString next = appPath((i + k * 17) % kApps);
        for (int v = 0; v < 4; ++v)
            state.nextVisits[next].push_back({next, (i + v + salt) % 24, (i + v) % 7 + 1});
    }
    state.visitNumber = i + salt;
    state.numberOfVisits = 12 + salt;
    state.timeOfLastVisit = 1765440000.0 + i * 0.137 + salt;
    state.crfWeight = 1.0 / (3.0 + i + salt);
    state.rank = i;
    return state;
}

// Writes a fresh store of 60 categories and 5,000 apps, with app i in category i % 60 and salt 0,
// in a single save. A failed save aborts through qFatal.
QString buildStore(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("Velmora/Velmora.sqlite"));
    auto model = DataModel::open(path);
    ModelContext &context = model->mainContext();
    QList<Category *> categories;
    for (int c = 0; c < kCategories; ++c)
        categories << context.insertCategory(
            {QStringLiteral("Category %1").arg(c), QStringLiteral("folder"), c, {}, {}});
    for (int i = 0; i < kApps; ++i)
        context.insertAppRecord({QStringLiteral("App %1").arg(i),
                                 QStringLiteral("org.example.App%1").arg(i), appPath(i),
                                 categories[i % kCategories], stateFor(i, 0)});
    if (!context.save())
        qFatal("could not build the store");
    return path;
}

// Each benchmark run reopens the store that the last run saved: a round number that
// goes on across runs keeps every change a real one.
int &nextRound()
{
    static int round = 1;
    return round;
}

// Built on the first call only. The folder is static, so the store file lasts until the program
// exits.
const QString &storePath()
{
    static QTemporaryDir dir;
    static const QString path = buildStore(dir);
    return path;
}

void BM_OpenStore(benchmark::State &state)
{
    for (auto _ : state) {
        auto model = DataModel::open(storePath());
        if (!model || model->allAppRecords().size() != kApps)
            state.SkipWithError("store did not open");
        // Closing the model is kept out of the timing, so only opening and listing count.
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}

// Each iteration gives the first kChanged apps the next round's states with the timer paused, so
// only the save is timed.
void BM_SaveAfterRankStatesChanged(benchmark::State &state)
{
    auto model = DataModel::open(storePath());
    const QList<AppRecord *> apps = model->allAppRecords();
    int &round = nextRound();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kChanged; ++i)
            apps[i]->setRankState(stateFor(i, round));
        ++round;
        state.ResumeTiming();
        if (!model->mainContext().save())
            state.SkipWithError("save failed");
    }
}

// Times a save with nothing changed. It reports how many did-save signals came and how much the
// write-ahead log grew.
void BM_SaveWithNothingChanged(benchmark::State &state)
{
    auto model = DataModel::open(storePath());
    const QString wal = storePath() + QStringLiteral("-wal");
    int saves = 0;
    QObject::connect(model.get(), &DataModel::didSave, [&saves] { ++saves; });
    // Taken before the first save, so the growth covers every iteration.
    const QFileInfo before(wal);
    for (auto _ : state) {
        if (!model->mainContext().save())
            state.SkipWithError("save failed");
    }
    QFileInfo after(wal);
    after.refresh();
    // Both stay 0: no transaction was written and no did-save was sent.
    state.counters["didSave"] = saves;
    state.counters["walBytesGrown"] = double(after.size() - before.size());
}

} // namespace

// Nine repetitions, with only their aggregates reported.
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveAfterRankStatesChanged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveWithNothingChanged)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    // The application object exists before any Qt object is made, the store included.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Built here so the store's creation is not timed inside the first benchmark.
    storePath();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
