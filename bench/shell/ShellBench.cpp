// Figures for the shell, on an X display (run it under xvfb-run):
//  - cold start of the launcher to its first frame (the 0.3 s first-show delay set to 0),
//    each a fresh process, and its resident memory then;
//  - a "toggle" message from another start to the launcher's first frame on screen;
//  - `velmora --toggle` as a whole process, beside `velmora --version` as the floor;
//  - the hot key (xdotool key alt+space) to the first frame, and release-to-frame.
// The same on a Wayland display (bench/shell/on-sway.sh runs it on a headless sway), without
// the hot key. The reference for the toggle is an empty window of the same size shown in the
// same process. Prints medians. usage: velmora_shell_bench [runs]
#include "velmora/app/AppDelegate.h"
#include "velmora/app/GuiStart.h"
#include "velmora/app/VelmoraWindow.h"
#include "velmora/discovery/AppDiscoverService.h"
#include "velmora/platform/HotKey.h"
#include "velmora/platform/SingleInstance.h"

#include "kestrelkit/DefaultsStore.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Entry count of the generated desktop-entry tree. bigTreeChild also uses it as the size a
// discovered list must reach to count as complete.
constexpr int kBigTreeEntries = 5000;

using Clock = std::chrono::steady_clock;

// Milliseconds from t0 to t1 as a double. t1 defaults to the moment of the call, so msSince(t0)
// gives the time elapsed so far.
double msSince(Clock::time_point t0, Clock::time_point t1 = Clock::now())
{
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// Takes the vector by value so sorting leaves the caller's samples alone. An empty set gives -1,
// which the report lines print as is. With an even count the two middle values are averaged: {4,
// 1, 3, 2} sorts to {1, 2, 3, 4} and gives 2.5.
double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void report(const char *what, const std::vector<double> &values)
{
    // Min and max also fall back to -1 on an empty set, so a series that produced no samples still
    // prints a line.
    std::printf("%-48s median %8.2f ms  (min %.2f, max %.2f, n=%zu)\n", what, median(values),
                values.empty() ? -1 : *std::min_element(values.begin(), values.end()),
                values.empty() ? -1 : *std::max_element(values.begin(), values.end()),
                values.size());
    // Flushed at once so each line appears in order even when stdout is a pipe.
    std::fflush(stdout);
}

// Reads the VmRSS line of the kernel's status file, whose value is in kB: "VmRSS:   123456 kB"
// gives 123456. Gives -1 if the file cannot be opened or has no such line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The child of a cold-start run: the real GUI start, first show without delay.
int coldChild(int argc, char **argv)
{
    // Same start as the real launcher except for a zero first-show delay, so the first frame comes
    // as soon as the window can draw.
    velmora::GuiTuning tuning;
    tuning.firstShowDelayMs = 0;
    // Listens only to the first frameSwapped (single-shot connection). It prints "frame <KiB>" for
    // coldStarts to parse, then queues quit so the print is complete before shutdown.
    tuning.started = [](velmora::AppDelegate &delegate) {
        auto *window = delegate.window();
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                std::printf("frame %ld\n", residentKiB());
                std::fflush(stdout);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            },
            Qt::SingleShotConnection);
    };
    return velmora::runGui(argc, argv, {}, tuning);
}

// The child of a big-tree run: the real start over the 5,000-entry tree; once the
// discovered list arrived and the launcher drew it, its resident memory.
int bigTreeChild(int argc, char **argv)
{
    velmora::GuiTuning tuning;
    tuning.firstShowDelayMs = 0;
    tuning.started = [](velmora::AppDelegate &delegate) {
        auto *window = delegate.window();
        // Ignores result lists shorter than kBigTreeEntries. The connection stays, so a later,
        // complete update still triggers the reading.
        QObject::connect(&velmora::AppDiscoverService::shared(),
                         &velmora::AppDiscoverService::resultsUpdated, window,
                         [window](const velmora::MDSearchItemList &items) {
                             if (items.size() < kBigTreeEntries)
                                 return;
                             // Let the synchronisation, the save and the grid settle, then draw
                             // once more.
                             QTimer::singleShot(1500, window, [window] {
                                 QObject::connect(
                                     window, &QQuickWindow::frameSwapped, window,
                                     [] {
                                         std::printf("rss %ld\n", residentKiB());
                                         std::fflush(stdout);
                                         QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                                     },
                                     Qt::SingleShotConnection);
                                 // update asks for a new frame, so frameSwapped fires even on an
                                 // idle window and the reading is taken right after a fresh draw.
                                 window->update();
                             });
                         });
    };
    return velmora::runGui(argc, argv, {}, tuning);
}

// Writes kBigTreeEntries desktop entries into a temporary share/applications folder. For each run
// it then starts two children over that tree, both with one fresh data folder: the first start
// finds the data folder empty, and the second finds whatever the first saved. Children report
// their resident size in KiB, which is printed here in MiB.
void bigTreeStarts(const QString &self, int runs)
{
    QTemporaryDir tree;
    const QString apps = tree.filePath(QStringLiteral("share/applications"));
    QDir().mkpath(apps);
    // The eight category strings are cycled by i % 8, so each gets 625 of the 5,000 entries.
    const char *categories[] = {"Utility;",          "Game;",    "Office;",   "Development;",
                                "AudioVideo;Video;", "Network;", "Graphics;", "System;"};
    for (int i = 0; i < kBigTreeEntries; ++i) {
        QFile entry(QStringLiteral("%1/app%2.desktop").arg(apps).arg(i));
        entry.open(QIODevice::WriteOnly);
        entry.write("[Desktop Entry]\nType=Application\nName=Application " + QByteArray::number(i) +
                    "\nExec=true\nIcon=app-" + QByteArray::number(i) +
                    "\nCategories=" + categories[i % 8] + "\n");
    }
    std::vector<double> first, later;
    for (int i = 0; i < runs; ++i) {
        // A new data folder for each run, so every pair's first start begins with no saved state.
        QTemporaryDir data;
        for (int start = 0; start < 2; ++start) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Setting XDG_DATA_DIRS to the generated tree alone makes the child discover these
            // entries rather than the machine's own.
            env.insert(QStringLiteral("XDG_DATA_DIRS"), tree.filePath(QStringLiteral("share")));
            env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
            child.setProcessEnvironment(env);
            child.start(self, {QStringLiteral("--big-tree-child")});
            QByteArray output;
            qsizetype at = -1;
            // Keeps reading until "rss " appears or a 30-second wait brings nothing. at then holds
            // the marker's offset, or -1 if the child never reported.
            while ((at = output.indexOf("rss ")) < 0 && child.waitForReadyRead(30000))
                output += child.readAllStandardOutput();
            if (at >= 0) {
                // A short extra read, so the rest of the number and its newline are likely in.
                // mid(at + 4) skips "rss ", and the KiB value is divided by 1024 to give MiB.
                child.waitForReadyRead(1000);
                output += child.readAllStandardOutput();
                (start == 0 ? first : later)
                    .push_back(output.mid(at + 4).split('\n').first().toDouble() / 1024.0);
            }
            child.waitForFinished(10000);
        }
    }
    // A series with no samples prints -1 here.
    std::printf("%-48s median %8.1f MiB (n=%zu)\n", "resident, 5,000 entries, first start",
                median(first), first.size());
    std::printf("%-48s median %8.1f MiB (n=%zu)\n", "resident, 5,000 entries, later start",
                median(later), later.size());
}

// Each run starts this binary afresh with --cold-child. It times from just before start() to the
// arrival of the child's first complete line, which covers process start, loading Qt and the first
// frame. Only lines beginning with "frame" count, so a child that fails or stays silent for 5
// seconds adds no sample.
void coldStarts(const QString &self, int runs)
{
    std::vector<double> times;
    std::vector<double> rss;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        const auto t0 = Clock::now();
        child.start(self, {QStringLiteral("--cold-child")});
        QByteArray line;
        while (!line.contains('\n') && child.waitForReadyRead(5000))
            line += child.readAllStandardOutput();
        if (line.startsWith("frame")) {
            times.push_back(msSince(t0));
            // mid(6) skips "frame ", and the KiB value is divided by 1024 to give MiB.
            rss.push_back(line.mid(6).trimmed().toDouble() / 1024.0);
        }
        child.waitForFinished(5000);
    }
    report("cold start to first frame", times);
    std::printf("%-48s median %8.1f MiB (this machine's own applications)\n",
                "resident memory at first frame", median(rss));
}

// Runs `trigger` (which starts something asynchronous) and waits for the launcher's next
// frame on screen; the time from `t0` as `trigger` set it.
double untilFrame(QQuickWindow &window, const std::function<void(Clock::time_point &)> &trigger)
{
    // The nested loop ends at the first frame swapped while the window is visible, or after 3
    // seconds. framed makes later frames, and frames drawn while hidden, change nothing.
    QEventLoop loop;
    Clock::time_point t0;
    Clock::time_point t1;
    bool framed = false;
    // Connected before trigger runs, so a frame that comes very quickly is not missed.
    const auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (!framed && window.isVisible()) {
            framed = true;
            t1 = Clock::now();
            loop.quit();
        }
    });
    // trigger stamps t0 itself, so the clock starts right before the asynchronous work begins
    // rather than before any setup.
    trigger(t0);
    // The timeout is tied to loop, so it is dropped with the loop and cannot end a later call's
    // loop.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    // Gives -1 on timeout; every caller drops negative samples.
    return framed ? msSince(t0, t1) : -1;
}

// Runs a local event loop for ms milliseconds, so timers, socket traffic and drawing go on during
// the wait, unlike a sleep.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs inside the launcher that runGui started. The series run in order: a "toggle" message sent
// from a thread, the whole `--toggle` client process, the xdotool hot key on X11, the `--version`
// floor, and an empty-window reference. All the reports print together at the end.
void warmRuns(velmora::AppDelegate &delegate, int runs)
{
    QQuickWindow &window = *delegate.window();
    settle(500);
    std::vector<double> message, process, hotKey, releaseToFrame;
    std::thread worker;
    // Each timed show starts from hidden; the 60 ms wait lets the hide take effect before the
    // clock starts.
    const auto hideFirst = [&] {
        delegate.hideLauncher();
        settle(60);
    };

    for (int i = 0; i < runs; ++i) {
        hideFirst();
        const double ms = untilFrame(window, [&](Clock::time_point &t0) {
            t0 = Clock::now();
            // The message is sent from a worker because this same process receives and answers it.
            // The main thread must stay free to run untilFrame's event loop.
            worker = std::thread([] {
                velmora::SingleInstance::sendMessage(velmora::SingleInstance::defaultSocketPath(),
                                                     QStringLiteral("toggle"));
            });
        });
        // The worker is reused by every series, and assigning to a std::thread that is still
        // joinable terminates the program, so each one is joined before the next.
        worker.join();
        if (ms >= 0)
            message.push_back(ms);
    }

    for (int i = 0; i < runs; ++i) {
        // Alternates showing and hiding; the process's own time is what counts.
        double elapsed = -1;
        // Atomic because the worker sets it while the main thread polls it. elapsed is read only
        // after join, which orders the worker's write before it.
        std::atomic<bool> done{false};
        worker = std::thread([&elapsed, &done] {
            QProcess client;
            const auto t0 = Clock::now();
            client.start(QStringLiteral(VELMORA_BINARY), {QStringLiteral("--toggle")});
            // Only a client that exits with code 0 within 5 seconds gives a sample.
            if (client.waitForFinished(5000) && client.exitCode() == 0)
                elapsed = msSince(t0);
            done = true;
        });
        // This process is the running launcher: keep serving while the client runs.
        while (!done)
            settle(1);
        worker.join();
        if (elapsed >= 0)
            process.push_back(elapsed);
        // The 30 ms gap lets the launcher finish its show or hide before the next client starts.
        settle(30);
    }

    // xdotool drives the hot key on X11 only.
    velmora::HotKey *key = qEnvironmentVariableIsEmpty("DISPLAY") ? nullptr : delegate.hotKey();
    if (key) {
        Clock::time_point released;
        int activations = 0;
        // Each hot-key activation stamps released and is counted; the summary line compares that
        // count with the number of presses.
        QObject::connect(key, &velmora::HotKey::activated, &window, [&released, &activations] {
            released = Clock::now();
            ++activations;
        });
        for (int i = 0; i < runs; ++i) {
            hideFirst();
            Clock::time_point start;
            const double ms = untilFrame(window, [&](Clock::time_point &t0) {
                // start keeps a copy of t0 outside untilFrame so the activation offset can be
                // worked out afterwards.
                t0 = start = Clock::now();
                worker = std::thread([] {
                    QProcess::execute(QStringLiteral("xdotool"),
                                      {QStringLiteral("key"), QStringLiteral("alt+space")});
                });
            });
            worker.join();
            if (ms < 0)
                std::printf("  no frame: visible %d\n", int(window.isVisible()));
            if (ms >= 0) {
                hotKey.push_back(ms);
                // Time from the activation to the frame: a frame 40 ms after the press with the
                // activation at 25 ms gives 15 ms.
                releaseToFrame.push_back(ms - msSince(start, released));
            }
        }
        std::printf("hot key: %d releases seen for %d presses\n", activations, runs);
    }
    // The floor any `velmora ...` process pays (loading Qt), measured in the same run.
    std::vector<double> bare;
    for (int i = 0; i < runs; ++i) {
        QProcess client;
        const auto t0 = Clock::now();
        client.start(QStringLiteral(VELMORA_BINARY), {QStringLiteral("--version")});
        if (client.waitForFinished(5000))
            bare.push_back(msSince(t0));
    }
    // The reference: what showing any window costs here, an empty one of the same size.
    std::vector<double> plain;
    {
        // An empty window the size of the launcher, in the same process, shows what any first
        // frame costs here; it is destroyed at the end of the block.
        QQuickWindow empty;
        empty.resize(window.size());
        for (int i = 0; i < runs; ++i) {
            // Hidden and settled before each show, matching the launcher series.
            empty.hide();
            settle(60);
            const double ms = untilFrame(empty, [&](Clock::time_point &t0) {
                t0 = Clock::now();
                empty.show();
            });
            if (ms >= 0)
                plain.push_back(ms);
        }
    }
    report("toggle message to first frame", message);
    report("empty window shown to first frame (reference)", plain);
    // Above 1 means the toggle costs more than showing a bare window.
    std::printf("%-48s %8.2f\n", "ratio toggle / empty window", median(message) / median(plain));
    report("`velmora --version` whole process (floor)", bare);
    report("`velmora --toggle` whole process", process);
    // How many times the cost of loading Qt alone a full `--toggle` client takes.
    std::printf("%-48s %8.2f\n", "ratio --toggle / --version", median(process) / median(bare));
    report("xdotool alt+space (process incl.) to frame", hotKey);
    report("hot-key release to first frame", releaseToFrame);
}

} // namespace

int main(int argc, char **argv)
{
    // The child modes are checked first. Children start only after the setup below, so through
    // QProcess they inherit the temporary home, the XDG folders and the platform choice.
    if (argc > 1 && qstrcmp(argv[1], "--cold-child") == 0)
        return coldChild(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--big-tree-child") == 0)
        return bigTreeChild(argc, argv);
    // No DISPLAY is taken as Wayland. With neither DISPLAY nor WAYLAND_DISPLAY set, the bench
    // prints a hint and exits with 0.
    const bool wayland = qEnvironmentVariableIsEmpty("DISPLAY");
    if (wayland && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::printf("velmora_shell_bench needs a display: run it under xvfb-run or "
                    "bench/shell/on-sway.sh\n");
        return 0;
    }
    // The run count comes from argv[1] and is at least 1: a non-number reads as 0 and is raised to
    // 1. Without an argument it is 25.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;

    // The runtime folder changes below; the compositor's socket stays where it is.
    const QByteArray socket = qgetenv("WAYLAND_DISPLAY");
    // A relative WAYLAND_DISPLAY names a socket inside XDG_RUNTIME_DIR, so it is made absolute
    // against the current runtime folder before that variable is replaced below: "wayland-1" under
    // /run/user/1000 becomes /run/user/1000/wayland-1.
    if (wayland && !socket.startsWith('/'))
        qputenv("WAYLAND_DISPLAY", qgetenv("XDG_RUNTIME_DIR") + '/' + socket);

    // Everything the launcher and its children write goes under this temporary home, which is
    // removed when main returns.
    QTemporaryDir home;
    for (const char *dir : {"config", "data", "cache", "runtime"})
        QDir(home.path()).mkpath(QString::fromLatin1(dir));
    // The runtime folder is made owner-only, the mode XDG runtime folders are expected to have.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", wayland ? "wayland" : "xcb");
    std::printf("display: %s\n", wayland ? "Wayland" : "X11");
    // Set in the fresh defaults before any start, so every child and the warm launcher read it.
    kestrelkit::DefaultsStore::standard().setData(QStringLiteral("oobe.isOnboardingFinished"),
                                                  "true");

    coldStarts(QString::fromLocal8Bit(argv[0]), runs);
    // A fifth as many big-tree runs, at least one: 25 runs give 5 pairs of starts.
    bigTreeStarts(QString::fromLocal8Bit(argv[0]), std::max(1, runs / 5));

    velmora::GuiTuning tuning;
    tuning.firstShowDelayMs = 0;
    // The warm runs are queued with a zero timer, so they start once runGui's event loop is
    // running. The quit that follows them ends runGui.
    tuning.started = [runs](velmora::AppDelegate &delegate) {
        QTimer::singleShot(0, &delegate, [&delegate, runs] {
            warmRuns(delegate, runs);
            QCoreApplication::quit();
        });
    };
    // Only the program name is passed, so the run count in argv[1] never reaches runGui. The array
    // ends in a null pointer, as argv does.
    char *guiArgv[] = {argv[0], nullptr};
    int guiArgc = 1;
    return velmora::runGui(guiArgc, guiArgv, {}, tuning);
}
