// Figures for the live index on a generated tree of 5,000 desktop entries and 500 .app
// bundles: cold gathering, update latency and CPU, index memory, and GIO's own
// g_app_info_get_all() on the same XDG folders. Run from the release build.

#include "velmora/discovery/AppDiscoverService.h"
#include "velmora/discovery/DiscoveryEnvironment.h"
#include "velmora/discovery/FolderManager.h"
#include "velmora/discovery/MetadataQuery.h"

#include "kestrelkit/DefaultsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

constexpr int kDesktopEntries = 5000;
constexpr int kBundles = 500;
// An odd run count makes median() return the true middle sample.
constexpr int kRuns = 9;

// Entry i gets kCategories[i % 8], so each category holds an eighth of the tree.
const char *const kCategories[] = {
    "Utility;",          "Game;ArcadeGame;",    "Office;",   "Development;IDE;",
    "AudioVideo;Video;", "Network;WebBrowser;", "Graphics;", "System;"};

// Parent folders are created first because the vendor sub-folders and the bundle Contents folders
// do not exist yet.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(contents);
}

// The suffix goes only into Name, so the live-update runs can change an entry's content while
// keeping its file and identity.
QByteArray desktopEntry(int i, const QByteArray &suffix = {})
{
    return "[Desktop Entry]\nType=Application\nName=Application " + QByteArray::number(i) + suffix +
           "\nName[de]=Anwendung " + QByteArray::number(i) + "\nComment=Does thing number " +
           QByteArray::number(i) + "\nExec=sh -c true %U\nIcon=app-" + QByteArray::number(i) +
           "\nTerminal=false\nCategories=" + kCategories[i % 8] + "\nKeywords=one;two;three;\n";
}

// Bundle i gets identifier org.bench.app<i>, so it cannot collide with the binary plists'
// org.bench.bin<i>.
QByteArray xmlPlist(int i)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>org.bench.app" +
           QByteArray::number(i) +
           "</string>"
           "<key>CFBundleName</key><string>Bundle " +
           QByteArray::number(i) +
           "</string>"
           "<key>LSApplicationCategoryType</key><string>public.app-category.productivity</string>"
           "<key>CFBundleIconFile</key><string>AppIcon</string></dict></plist>\n";
}

// A minimal binary plist: a dictionary of two ASCII strings.
QByteArray binaryPlist(int i)
{
    // Objects 0 to 4 are the dictionary, then k1, k2, v1 and v2, in the order their offsets are
    // pushed; the dictionary's reference bytes 1 to 4 depend on that order.
    const QByteArray k1 = "CFBundleIdentifier", v1 = "org.bench.bin" + QByteArray::number(i);
    const QByteArray k2 = "CFBundleName", v2 = "Binary " + QByteArray::number(i);
    QByteArray body = "bplist00";
    std::vector<int> offsets;
    // An ASCII string object: marker 0x5 with the length in the low nibble. From 15 characters the
    // nibble is 0xF and the length follows as a one-byte integer object (0x10);
    // "CFBundleIdentifier" (18) becomes 0x5F 0x10 0x12.
    auto ascii = [&](const QByteArray &s) {
        offsets.push_back(body.size());
        body += char(0x50 | qMin(int(s.size()), 15));
        if (s.size() >= 15) {
            body += char(0x10);
            body += char(s.size());
        }
        body += s;
    };
    offsets.push_back(body.size());
    body += char(0xD2); // dict, 2 entries: keys 1,2 values 3,4
    body += char(1);
    body += char(2);
    body += char(3);
    body += char(4);
    ascii(k1);
    ascii(k2);
    ascii(v1);
    ascii(v2);
    const int tableOffset = body.size();
    // Offsets go in as single bytes, matching the trailer's offset size of 1. This holds only
    // while the body stays below 256 bytes, which these short strings keep.
    for (int o : offsets)
        body += char(o);
    // The 32-byte trailer's big-endian object count and offset-table offset fit in their last
    // byte. The top-object index is left 0, pointing at the dictionary.
    QByteArray trailer(32, '\0');
    trailer[6] = 1; // offset int size
    trailer[7] = 1; // object ref size
    trailer[15] = char(offsets.size());
    trailer[31] = char(tableOffset);
    return body + trailer;
}

// The temporary directory, and the whole generated tree with it, is removed when the Tree is
// destroyed.
struct Tree {
    QTemporaryDir dir;
    QString apps() const { return dir.path() + "/usr/share/applications"; }
    QString bundles() const { return dir.path() + "/Applications"; }

    void generate()
    {
        for (int i = 0; i < kDesktopEntries; ++i) {
            // A tenth in vendor sub-folders, for the desktop-file-ID prefix rule.
            const QString sub = i % 10 == 0 ? QStringLiteral("/vendor%1").arg(i % 7) : QString();
            writeFile(QStringLiteral("%1%2/app%3.desktop").arg(apps(), sub).arg(i),
                      desktopEntry(i));
        }
        for (int i = 0; i < kBundles; ++i) {
            const QString plist =
                QStringLiteral("%1/Bundle%2.app/Contents/Info.plist").arg(bundles()).arg(i);
            // Indices 0, 3, …, 498 get a binary plist, (500 + 2) / 3 = 167 of them, which is the
            // count printed in main.
            writeFile(plist, i % 3 == 0 ? binaryPlist(i) : xmlPlist(i));
        }
    }
};

// Takes the middle element after sorting, and needs a non-empty vector.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// User plus system time of the whole process in milliseconds, so the discovery service's worker
// threads are counted along with the main thread.
double cpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// Runs a local event loop until the signal arrives, returning true, or the timeout exits it with
// 1, returning false. Only emissions made after the connection ends the wait.
template <typename Sender, typename Signal>
bool waitFor(const Sender *sender, Signal signal, int timeoutMs = 20000)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, [&] { loop.exit(1); });
    return loop.exec() == 0;
}

// withBundles decides whether the bundle folder is scanned at all. Home, XDG data home and data
// dirs all point into the tree, so nothing outside it is gathered.
DiscoveryEnvironment environmentFor(const Tree &tree, bool withBundles)
{
    DiscoveryEnvironment env;
    env.homePath = tree.dir.path() + "/home";
    env.fixedScopes = withBundles ? QStringList{tree.bundles()} : QStringList{};
    env.xdgDataHome = tree.dir.path() + "/home/.local/share";
    env.xdgDataDirs = {tree.dir.path() + "/usr/share"};
    env.exportFolders = {};
    env.currentDesktop = "GNOME";
    return env;
}

// Records the size of each delivered list and, once clock is set, the milliseconds since the
// clock's last start.
class Delegate : public QObject, public AppDiscoverServiceDelegate {
public:
    qsizetype lastCount = 0;
    QElapsedTimer *clock = nullptr;
    double deliveredAtMs = 0;
    void discoverServiceDidUpdate(const MDSearchItemList &items) override
    {
        lastCount = items.size();
        if (clock)
            deliveredAtMs = double(clock->nsecsElapsed()) / 1e6;
    }
    void discoverServiceDidUpdateStatus(SpotlightStatus) override {}
};

// Runs in a child process started by main with --gio, so GIO's caches start empty. The environment
// is set before the first GIO call, and the output "milliseconds count" is parsed by the parent.
int runGio(const QString &root)
{
    qputenv("XDG_DATA_DIRS", (root + "/usr/share").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/home/.local/share").toLocal8Bit());
    QElapsedTimer t;
    t.start();
    GList *all = g_app_info_get_all();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("%.3f %u\n", ms, g_list_length(all));
    g_list_free_full(all, g_object_unref);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The child mode returns before any QCoreApplication is created.
    if (argc == 3 && qstrcmp(argv[1], "--gio") == 0)
        return runGio(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    // The defaults store lives in a temporary folder that is removed at exit.
    QTemporaryDir defaults;
    kestrelkit::DefaultsStore store(defaults.path() + "/defaults.json");
    FolderManager folders(&store);

    Tree tree;
    tree.generate();
    std::printf("tree: %d desktop entries, %d .app bundles (%d binary plists)\n", kDesktopEntries,
                kBundles, (kBundles + 2) / 3);

    // Cold gathering: a fresh service (empty cache) from start() to the delegate's list.
    std::vector<double> coldFull, coldXdg, coldCpu;
    qsizetype delivered = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Each run measures a fresh service with the bundle scope and then one without it, so both
        // cold figures come from services with no cached state.
        for (bool withBundles : {true, false}) {
            AppDiscoverService service(environmentFor(tree, withBundles), &folders);
            Delegate delegate;
            service.setDelegate(&delegate);
            const double cpu0 = cpuMs();
            QElapsedTimer t;
            t.start();
            service.start();
            // A delivery that does not come within 20 s ends the benchmark with status 1.
            if (!waitFor(&service, &AppDiscoverService::resultsUpdated))
                return 1;
            const double ms = double(t.nsecsElapsed()) / 1e6;
            (withBundles ? coldFull : coldXdg).push_back(ms);
            // CPU and the delivered count are taken only from the all-scopes run, which the first
            // printed line reports.
            if (withBundles) {
                coldCpu.push_back(cpuMs() - cpu0);
                delivered = delegate.lastCount;
            }
        }
    }
    std::printf(
        "cold gathering, all scopes (%lld apps delivered): median %.1f ms wall, %.1f ms CPU\n",
        qint64(delivered), median(coldFull), median(coldCpu));
    std::printf("cold gathering, XDG folders only: median %.1f ms\n", median(coldXdg));

    // GIO's own enumeration of the same XDG folders, each in a fresh process (GIO caches).
    std::vector<double> gio;
    for (int run = 0; run < kRuns; ++run) {
        QProcess p;
        // Starts this same binary in its --gio mode on the tree, and waits without a time limit.
        p.start(QCoreApplication::applicationFilePath(), {"--gio", tree.dir.path()});
        p.waitForFinished(-1);
        const auto parts = QString::fromLocal8Bit(p.readAllStandardOutput()).split(' ');
        // Output that does not split into exactly two fields adds no sample; the count line still
        // prints parts.value(1), which is empty then.
        if (parts.size() == 2)
            gio.push_back(parts[0].toDouble());
        if (run == 0)
            std::printf("g_app_info_get_all(): %s apps\n", qPrintable(parts.value(1).trimmed()));
    }
    std::printf("g_app_info_get_all() on the same XDG tree: median %.1f ms\n", median(gio));
    std::printf("ratio ours (XDG only) / GIO: %.2f; ours (all scopes) / GIO: %.2f\n",
                median(coldXdg) / median(gio), median(coldFull) / median(gio));

    // Live update: one entry rewritten; time from the write to the delegate's new list,
    // and the CPU the process spent in between (scan thread + main thread).
    {
        // mallinfo2().uordblks is the allocator's in-use heap bytes. The difference counts
        // everything allocated between the two reads, the service's own state included.
        const size_t heap0 = mallinfo2().uordblks;
        auto service = std::make_unique<AppDiscoverService>(environmentFor(tree, true), &folders);
        Delegate delegate;
        service->setDelegate(&delegate);
        service->start();
        waitFor(service.get(), &AppDiscoverService::resultsUpdated);
        const size_t heap1 = mallinfo2().uordblks;
        std::printf("index memory (heap in use after gathering): %.1f MB\n",
                    double(heap1 - heap0) / 1e6);

        std::vector<double> latency, cpu;
        QElapsedTimer clock;
        delegate.clock = &clock;
        for (int run = 0; run < kRuns; ++run) {
            // 300 ms of idle event processing before each write keeps earlier watcher events and
            // coalescing out of the next measurement.
            QEventLoop idle; // let the watcher settle between runs
            QTimer::singleShot(300, &idle, &QEventLoop::quit);
            idle.exec();
            const double cpu0 = cpuMs();
            // The clock restarts just before the write, and the delegate stamps the delivery
            // against it, so the latency covers writing, watching, coalescing, re-reading and
            // delivery.
            clock.start();
            // Run r rewrites app(r + 1), so runs 0 to 8 touch app1 to app9, all in the top-level
            // folder.
            QSaveFile f(QStringLiteral("%1/app%2.desktop").arg(tree.apps()).arg(1 + run));
            f.open(QIODevice::WriteOnly);
            f.write(desktopEntry(1 + run, " (changed " + QByteArray::number(run) + ")"));
            // QSaveFile writes to a temporary file and renames it over the entry on commit, so the
            // watcher never sees a half-written file.
            f.commit();
            if (!waitFor(service.get(), &AppDiscoverService::resultsUpdated))
                return 1;
            latency.push_back(delegate.deliveredAtMs);
            cpu.push_back(cpuMs() - cpu0);
        }
        std::printf("update after one changed entry: median %.1f ms from write to delegate "
                    "(coalescing %d ms), %.1f ms CPU; files re-read: %d\n",
                    median(latency), service->environment().coalesceMilliseconds, median(cpu),
                    service->query().lastScanParsedCount());
    }
    return 0;
}
