// Figures for the launcher model with 10,000 applications in 50 categories: a keystroke
// (substring search alone, then every tier, median and p99 per class of text), the memory
// of the search words, a synchronisation pass over known items, a width change; and `velmora list`
// over a generated tree of 5,000 desktop entries, whole process. Prints medians.

#include "velmora/discovery/DesktopEntryReader.h"
#include "velmora/discovery/LaunchpadDatabase.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/launcher/SearchFields.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"
#include "velmora/ranking/AccessRank.h"

#include "kestrelkit/DefaultsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unordered_set>
#include <vector>

using namespace velmora;

namespace {

constexpr int kApps = 10000;
constexpr int kCategories = 50;
constexpr int kTreeEntries = 5000;

// Returns the upper middle element after sorting, and needs a non-empty vector.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds per call over `runs`.
std::vector<double> times(int runs, const std::function<void(int)> &body)
{
    std::vector<double> out;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        body(i);
        out.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return out;
}

// The body receives the run index, so callers can cycle through inputs.
double measure(int runs, const std::function<void(int)> &body)
{
    return median(times(runs, body));
}

// The index is size × 99 / 100, capped at the last element: 400 samples give index 396, and a
// single sample gives index 0.
double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

// A desktop entry with search words of a realistic size, read as discovery reads it: a
// generic name, eight keywords, a program and two actions.
MetadataItemPtr metadataFor(int i, const QString &displayName, const QString &desktopID,
                            const QString &path, ProgramLookup &programs)
{
    static const char *const generic[] = {"Web Browser", "Text Editor",  "Image Viewer",
                                          "Terminal",    "File Manager", "Music Player",
                                          "Calculator",  "Mail Client"};
    QByteArray entry = "[Desktop Entry]\nType=Application\nName=" + displayName.toUtf8() +
                       "\nGenericName=" + generic[i % 8] + "\nKeywords=";
    // Keyword words repeat every 97 applications, so each one is shared by about a hundred of the
    // 10,000 entries.
    for (int k = 0; k < 8; ++k)
        entry += QStringLiteral("keyword%1x%2;").arg(k).arg(i % 97).toUtf8();
    entry += "\nExec=bench-program-" + QByteArray::number(i) +
             " %U\nActions=new-window;preferences;\n"
             "[Desktop Action new-window]\nName=New Window\nExec=true\n"
             "[Desktop Action preferences]\nName=Preferences\nExec=true\n";
    // The entry goes through the same parser as discovery, with one shared ProgramLookup, and a
    // failed parse aborts the benchmark.
    auto parsed = DesktopEntryReader::parse(entry, path, desktopID, QString(), &programs);
    if (!parsed)
        qFatal("unreadable generated entry %d", i);
    return std::make_shared<const MetadataItem>(std::move(parsed->item));
}

// Heap bytes of one allocation as the allocator holds it: what it can hold plus its size
// word. Each block is counted once however many copies share it.
class HeapCount {
public:
    // Counts the shared header block of an implicitly shared Qt value, so any copies that share
    // one block add nothing more.
    template <typename Shared> void add(const Shared &value)
    {
        addBlock(const_cast<Shared &>(value).data_ptr().d_ptr());
    }
    // A QList keeps its header right before its elements (Qt's own layout for elements
    // aligned no more than the header).
    template <typename T> void addList(const QList<T> &list)
    {
        // The header-before-elements address computed below holds only when T needs no stricter
        // alignment than the header.
        static_assert(alignof(T) <= alignof(QArrayData));
        // A list with no capacity has no heap block to count.
        if (list.capacity() > 0)
            addBlock(reinterpret_cast<const char *>(list.constData()) - sizeof(QArrayData));
    }
    void addInline(qsizetype bytes) { m_bytes += bytes; }
    [[nodiscard]] qsizetype bytes() const { return m_bytes; }

private:
    void addBlock(const void *block)
    {
        // insert reports true only the first time a block is seen, and null blocks are ignored.
        // Each block adds its usable size plus one size_t for the allocator's size word.
        if (block && m_seen.insert(block).second)
            m_bytes += qsizetype(malloc_usable_size(const_cast<void *>(block)) + sizeof(size_t));
    }

    std::unordered_set<const void *> m_seen;
    qsizetype m_bytes = 0;
};

// The watcher is connected before it gets the future, so a finish cannot be missed, and the loop
// is skipped when the future is already done.
void awaitFuture(const QFuture<void> &future)
{
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!watcher.isFinished())
        loop.exec();
}

// Repeats, at most 100 times: wait for the ranking to go idle, handle pending events, then return
// once the model is not updating and the store has no unsaved changes. Otherwise it waits for the
// synchronization to finish before the next round.
void settle(LauncherViewObject &model, AccessRank &rank, DataModel &store)
{
    for (int round = 0; round < 100; ++round) {
        awaitFuture(rank.whenIdle());
        QCoreApplication::processEvents();
        if (!model.updating() && !store.mainContext().hasChanges())
            return;
        QEventLoop loop;
        QObject::connect(&model, &LauncherViewObject::synchronizationFinished, &loop,
                         &QEventLoop::quit);
        if (model.updating())
            loop.exec();
    }
}

// Two words from the 16-word list plus the number: 20 gives "Safari Mix 20" and 17 gives "Mix Mix
// 17". Every name is unique, and substrings such as "sound" match a sixteenth of the applications
// or more.
QString name(int i)
{
    static const char *const words[] = {"Sound", "Mix",   "Photo", "Note",  "Safari", "Key",
                                        "Map",   "Chess", "Word",  "Sheet", "Code",   "Term",
                                        "Mail",  "Calc",  "Draw",  "Tune"};
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromLatin1(words[i % 16]), QString::fromLatin1(words[(i / 16) % 16]),
             QString::number(i));
}

// CPU time of the calling thread only, so time spent waiting or preempted is left out.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Times the scheduler took the CPU away from this thread while it could have run.
long involuntarySwitches()
{
    // ru_nivcsw for this thread alone (RUSAGE_THREAD is Linux-specific).
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

void modelFigures(const QString &folder, int rounds)
{
    kestrelkit::DefaultsStore defaults(folder + QStringLiteral("/defaults.json"));
    auto store = DataModel::open(folder + QStringLiteral("/Velmora.sqlite"));
    // The store, ranking, launchpad and defaults all live under the temporary folder, so no user
    // data is read.
    AccessRank rank(ListStability::medium, 1000, AccessRankModel::Environment{&defaults, {}});
    auto launchpad = LaunchpadDatabase::fromRows({}, {}, {});
    LauncherEnvironment environment;
    environment.store = store.get();
    environment.accessRank = &rank;
    environment.launchpad = launchpad.get();
    environment.defaults = &defaults;
    LauncherViewObject model(environment);

    std::vector<Category *> categories;
    for (int c = 0; c < kCategories; ++c)
        categories.push_back(
            store->mainContext().insertCategory({QStringLiteral("Category %1").arg(c),
                                                 QStringLiteral("folder"),
                                                 c + 1,
                                                 std::nullopt,
                                                 {}}));
    MDSearchItemList items;
    ProgramLookup programs;
    for (int i = 0; i < kApps; ++i) {
        const QString path = QStringLiteral("/apps/app%1.desktop").arg(i);
        const QString bundle = QStringLiteral("org.bench.app%1.desktop").arg(i);
        // Application i is recorded in category i % 50, 200 applications per category.
        store->mainContext().insertAppRecord(
            {name(i), bundle, path, categories[size_t(i % kCategories)], {}});
        items.append(MDSearchItem{name(i), bundle, path, std::nullopt,
                                  metadataFor(i, name(i), bundle, path, programs)});
    }
    (void)store->mainContext().save();
    // The width is set before the list arrives, so the first grid is built at 1000 pt.
    model.setTotalWidth(1000);
    model.discoverServiceDidUpdate(items);
    // Figures are taken only after ranking and synchronisation have settled, so background work
    // started by the delivery is not timed.
    settle(model, rank, *store);

    const QStringList texts{QStringLiteral("s"),       QStringLiteral("so"),
                            QStringLiteral("sou"),     QStringLiteral("soun"),
                            QStringLiteral("sound"),   QStringLiteral("sound m"),
                            QStringLiteral("note"),    QStringLiteral("x"),
                            QStringLiteral("chess 1"), QStringLiteral("")};
    // Substring search alone (the setting off), then every tier.
    (void)defaults.setData(QString::fromLatin1(kMatchKeywordsKey), QByteArrayLiteral("false"));
    // 400 calls cycle through the ten texts, 40 each, in typing order, ending each cycle with the
    // empty text that clears the search.
    const double keystroke =
        measure(400, [&](int i) { model.setSearchText(texts.at(i % texts.size())); });
    QCoreApplication::processEvents();
    (void)defaults.setData(QString::fromLatin1(kMatchKeywordsKey), QByteArrayLiteral("true"));
    // Every tier, by class of text: texts that match thousands of applications, word
    // starts, the typo tier, and no result. Typed one after another, as a user would, over
    // several rounds.
    struct QueryClass {
        const char *name;
        QStringList texts;
        std::vector<double> times;
        // Paired with times, so that waiting and preemption can be told apart from real work.
        std::vector<double> cpuTimes; // the thread's own, without the time it waited
    };
    std::vector<QueryClass> classes{
        {"thousands of results", {"s", "keyword3", "bench-prog", "web"}, {}, {}},
        {"word starts", {"so", "sou", "sound m", "web brow", "text edit", "chess 1"}, {}, {}},
        {"typo tier", {"calculater", "imgae", "termnial"}, {}, {}},
        {"no result", {"qqqq zzzz", "zzzzzz"}, {}, {}},
    };
    std::vector<std::pair<QueryClass *, QString>> sequence;
    for (QueryClass &queryClass : classes) {
        for (const QString &text : queryClass.texts)
            sequence.emplace_back(&queryClass, text);
    }
    // Interleaved so that no class always follows the same one.
    std::vector<std::pair<QueryClass *, QString>> typed;
    // The sequence holds 15 texts, and 7 shares no factor with 15, so stride 7 visits each text
    // exactly once: 0, 7, 14, 6, 13 and so on.
    for (std::size_t i = 0; i < sequence.size(); ++i)
        typed.push_back(sequence[(i * 7) % sequence.size()]);
    // A closing empty text clears the search at the end of each pass. Having no class, it counts
    // only in the overall and per-text figures.
    typed.emplace_back(nullptr, QString());
    constexpr int kTypedPerRound = 40;
    std::vector<double> allTiers;
    std::vector<double> allCpu;
    std::vector<std::vector<double>> perText(typed.size());
    const long preemptedBefore = involuntarySwitches();
    // rounds × 40 passes of 16 keystrokes each; the default of 5 rounds gives 3,200 timed
    // keystrokes.
    for (int round = 0; round < rounds * kTypedPerRound; ++round) {
        for (std::size_t t = 0; t < typed.size(); ++t) {
            const double cpuStart = threadCpuMs();
            QElapsedTimer timer;
            timer.start();
            model.setSearchText(typed[t].second);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            const double cpu = threadCpuMs() - cpuStart;
            allTiers.push_back(ms);
            allCpu.push_back(cpu);
            perText[t].push_back(ms);
            if (typed[t].first) {
                typed[t].first->times.push_back(ms);
                typed[t].first->cpuTimes.push_back(cpu);
            }
        }
        // Queued events are handled once per pass, not after each keystroke, so every keystroke in
        // a pass runs back to back.
        QCoreApplication::processEvents();
    }
    const long preempted = involuntarySwitches() - preemptedBefore;
    std::vector<std::pair<double, QString>> slowest;
    for (std::size_t t = 0; t < typed.size(); ++t)
        slowest.emplace_back(percentile99(perText[t]), typed[t].second);
    // std::greater sorts the pairs by p99, slowest first, so the first three are printed.
    std::sort(slowest.begin(), slowest.end(), std::greater<>());
    QCoreApplication::processEvents();
    model.setSearchText(QString());

    // Everything the extra fields hold, counted by the allocator's own block sizes: the
    // folded words discovery keeps in each item (shared with the launcher's index), the
    // desktop actions (their list and strings), the members that hold them inside each item,
    // and the launcher's per-application match data (its search fields, its cache entry's
    // key, item and shown name, its index entry's additions and filter, its place in the
    // usage order).
    HeapCount extra;
    for (const MDSearchItem &item : std::as_const(items)) {
        extra.add(item.item->searchWords.bytes());
        extra.addList(item.item->actions);
        for (const DesktopAction &action : item.item->actions) {
            extra.add(action.id);
            extra.add(action.name);
        }
        const SearchFields fields(item.displayName, item.item.get());
        // Shares its words with the item when both hold the same block, and then HeapCount counts
        // them once.
        extra.add(fields.words().bytes()); // counted once when shared with the item
    }
    // Sizes of members that sit inside larger objects rather than in blocks of their own,
    // estimated per application from the layouts in the comment above and added as plain bytes.
    const qsizetype perApp =
        qsizetype(sizeof(SearchWords) + sizeof(QList<DesktopAction>)) // in the item
        + qsizetype(sizeof(SearchFields) + sizeof(MetadataItemPtr) + 2 * sizeof(QString)) // cache
        // the index entry (its two flags padded to 8 bytes) and its filter (five masks, one of
        // them an int padded, and the starts)
        + qsizetype(sizeof(SearchFields) + sizeof(void *) + 8) +
        qsizetype(5 * sizeof(quint64) + sizeof(WordStarts)) +
        qsizetype(sizeof(quint32)); // usage order
    extra.addInline(perApp * items.size());

    // The width alternates between 1000 and 1300, so every call is a real change that rebuilds the
    // grid.
    const double width = measure(200, [&](int i) { model.setTotalWidth(i % 2 ? 1000 : 1300); });
    QCoreApplication::processEvents();

    double mainThreadPart = 0;
    // The time of each pass covers the hand-over and the wait for synchronizationFinished. The
    // connection is made before synchronizeCategories, so a finish is not missed.
    const double pass = measure(21, [&](int) {
        QEventLoop loop;
        QObject::connect(&model, &LauncherViewObject::synchronizationFinished, &loop,
                         &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        model.synchronizeCategories();
        // Dividing each pass by 21 makes the sum a mean over the 21 passes.
        mainThreadPart += double(timer.nsecsElapsed()) / 1e6 / 21;
        loop.exec();
    });
    const auto records = store->allAppRecords().size();

    std::printf("launcher model: %d applications in %d categories, %d grid rows at 1000 pt\n",
                kApps, kCategories, int(model.rowCount()));
    std::printf("  keystroke, substring search alone, median:        %.3f ms   (budget 2 ms)\n",
                keystroke);
    std::printf("  keystroke, all tiers, median:                     %.3f ms   (budget 2 ms)\n",
                median(allTiers));
    std::printf("  keystroke, all tiers, p99:                        %.3f ms   (budget 5 ms)\n",
                percentile99(allTiers));
    std::printf("    ratio all tiers / substring alone (medians):    %.2f\n",
                median(allTiers) / keystroke);
    std::printf("  keystroke, all tiers, thread CPU time: median %.3f ms, p99 %.3f ms; the thread"
                " was preempted %ld times in %zu keystrokes\n",
                median(allCpu), percentile99(allCpu), preempted, allCpu.size());
    for (const QueryClass &queryClass : classes)
        std::printf("    %-22s median %.3f ms, p99 %.3f ms; CPU median %.3f ms, p99 %.3f ms (%zu"
                    " keystrokes)\n",
                    queryClass.name, median(queryClass.times), percentile99(queryClass.times),
                    median(queryClass.cpuTimes), percentile99(queryClass.cpuTimes),
                    queryClass.times.size());
    for (std::size_t t = 0; t < 3 && t < slowest.size(); ++t)
        std::printf("    slowest texts, p99: \"%s\" %.3f ms\n", qPrintable(slowest[t].second),
                    slowest[t].first);
    std::printf("  memory of the extra search fields: %.2f MB (budget 10 MB), %.0f bytes per"
                " application\n",
                double(extra.bytes()) / 1e6, double(extra.bytes()) / double(items.size()));
    std::printf("  width change (grid rebuild), median:               %.3f ms   (budget 1 ms)\n",
                width);
    std::printf("  synchronisation pass over %lld known items, median: %.3f ms (budget 30 ms)\n",
                static_cast<long long>(records), pass);
    std::printf("    of which on the main thread before the hand-over (mean): %.3f ms\n",
                mainThreadPart);
}

void listFigures(const QString &folder)
{
    // VELMORA_BINARY must be defined at compile time as the path of the velmora program.
    const QString binary = QStringLiteral(VELMORA_BINARY);
    QDir(folder).mkpath(QStringLiteral("data/applications"));
    QDir(folder).mkpath(QStringLiteral("home"));
    QDir(folder).mkpath(QStringLiteral("config"));
    QDir(folder).mkpath(QStringLiteral("system"));
    // i % 8 cycles through these, so one entry in eight has an empty Categories value.
    static const char *const categories[] = {
        "Game;BoardGame;", "Development;",        "Office;", "Utility;", "AudioVideo;Audio;",
        "Graphics;",       "Network;WebBrowser;", ""};
    for (int i = 0; i < kTreeEntries; ++i) {
        QFile file(folder + QStringLiteral("/data/applications/org.bench.app%1.desktop").arg(i));
        // If a file cannot be created, no list figures are printed at all.
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(
            QStringLiteral(
                "[Desktop Entry]\nType=Application\nName=%1\nExec=/bin/true\nCategories=%2\n")
                .arg(name(i), QString::fromLatin1(categories[i % 8]))
                .toUtf8());
    }
    // Home, data, config and system data all point into the tree, so the program sees only the
    // generated entries and starts from an empty store.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), folder + QStringLiteral("/system"));
    const auto run = [&] {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(binary, {QStringLiteral("list")});
        // Each run may take up to two minutes. Output lines are counted by newlines.
        process.waitForFinished(120000);
        return process.readAllStandardOutput().count('\n');
    };
    qsizetype lines = 0;
    // The first run is timed on its own because it creates every record; the seven later runs find
    // the store already filled.
    const double first = measure(1, [&](int) { lines = run(); });
    const double warm = measure(7, [&](int) { run(); });
    std::printf("velmora list over %d desktop entries (%lld lines of output), whole process:\n",
                kTreeEntries, static_cast<long long>(lines));
    std::printf("  first run (empty store, every record created): %.1f ms\n", first);
    std::printf("  later runs, median:                             %.1f ms   (budget 1000 ms)\n",
                warm);
}

} // namespace

QByteArray loadAverage()
{
    // Reads the first line of /proc/loadavg, or reports "unknown" where it cannot be opened.
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("unknown");
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("load average at start: %s\n", loadAverage().constData());
    QTemporaryDir dir;
    // The standard defaults are pointed at the temporary folder, so no setting the benchmark
    // writes reaches the user's own file.
    kestrelkit::DefaultsStore::resetStandard(
        dir.filePath(QStringLiteral("standard-defaults.json")));
    // "--rounds N" types the texts N × 40 times over (default 5).
    const qsizetype roundsAt = app.arguments().indexOf(QStringLiteral("--rounds"));
    // An index above 0 skips the program name. The value is clamped to at least 1, and a missing
    // value leaves the default of 5.
    const int rounds = roundsAt > 0 && roundsAt + 1 < app.arguments().size()
                           ? std::max(1, app.arguments().at(roundsAt + 1).toInt())
                           : 5;
    modelFigures(dir.path(), rounds);
    std::printf("load average after the model figures: %s\n", loadAverage().constData());
    // --model-only skips generating the 5,000-entry tree and running the program against it.
    if (!app.arguments().contains(QStringLiteral("--model-only")))
        listFigures(dir.filePath(QStringLiteral("tree")));
    return 0;
}
