// What a person waits for, measured on the screen for Velmora and the launchers people
// already use (rofi, kupfer, synapse: whichever is installed; nothing is installed here).
// Every launcher gets the same generated tree of 5,000 desktop entries with real theme
// icons, its own private HOME and XDG folders, and the same scenarios, interleaved round by
// round:
//  - cold start -> first and complete paint (Velmora minus its 0.3 s first-show delay);
//  - resident and private dirty memory after showing once;
//  - first and second typed key -> complete paint;
//  - hot key -> complete paint, the launcher hidden after a search;
//  - the launcher's own command (`velmora --toggle`, `kupfer`, `synapse`) -> complete paint.
// Paint is read from the root window by XShm polling; a caret blink does not count.
// Velmora's main-loop stalls over 4 ms (its VELMORA_STALL_PROBE) are counted per scenario.
// usage (on an X server without a window manager, e.g.
//   xvfb-run -a -s "-screen 0 1280x800x24 -noreset" velmora_peers_bench [rounds] [names...])
#include "ScreenProbe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#ifndef VELMORA_BINARY
// The build can override this default, and main lets the VELMORA_BINARY environment variable
// override both.
#define VELMORA_BINARY "velmora"
#endif
#ifndef VELMORA_QUICK_FLOOR
// Empty means no "qtfloor" launcher unless the VELMORA_QUICK_FLOOR environment variable names an
// executable.
#define VELMORA_QUICK_FLOOR ""
#endif

namespace {

constexpr int kEntries = 5000;
constexpr int kQuietMs = 600; // icons arrive late: the paint is complete once this long still
// Limit for every wait after the cold start; the cold start may take up to kColdTimeoutMs.
constexpr int kTimeoutMs = 5000;
constexpr int kColdTimeoutMs = 30000;

using Clock = ScreenProbe::Clock;

// ---- the generated tree -------------------------------------------------------------

QStringList themeIconNames()
{
    // Collects the base name of every non-symbolic PNG under the two themes; removing duplicates
    // and sorting makes the list, and so each entry's icon, independent of the order in which find
    // lists the files.
    QStringList names;
    for (const char *theme : {"/usr/share/icons/Adwaita", "/usr/share/icons/hicolor"}) {
        QProcess find;
        find.start(QStringLiteral("find"),
                   {QString::fromLatin1(theme), QStringLiteral("-type"), QStringLiteral("f"),
                    QStringLiteral("-name"), QStringLiteral("*.png")});
        // A timeout of -1 waits for find without any limit.
        find.waitForFinished(-1);
        for (const QByteArray &line : find.readAllStandardOutput().split('\n')) {
            QString name = QFileInfo(QString::fromUtf8(line)).completeBaseName();
            if (!name.isEmpty() && !name.endsWith(QLatin1String("-symbolic")))
                names << name;
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

bool writeTree(const QString &root)
{
    // The 32 words build the entry names; wordCount takes its value from the array's size.
    static const char *const words[] = {
        "Alpha",  "Bright", "Cedar",   "Delta",  "Ember",  "Fable",  "Garnet", "Harbor",
        "Indigo", "Jasper", "Kestrel", "Lumen",  "Maple",  "Nimbus", "Orbit",  "Pixel",
        "Quartz", "Raven",  "Sierra",  "Tundra", "Umber",  "Vector", "Willow", "Xenon",
        "Yonder", "Zephyr", "Draft",   "Record", "Studio", "Viewer", "Editor", "Monitor"};
    constexpr int wordCount = int(std::size(words));
    const QStringList icons = themeIconNames();
    if (icons.isEmpty()) {
        std::fprintf(stderr, "no theme icons under /usr/share/icons\n");
        return false;
    }
    const QString folder = root + QStringLiteral("/share/applications");
    QDir().mkpath(folder);
    for (int i = 0; i < kEntries; ++i) {
        // Names are padded to four digits, e.g. bench-0042.desktop; 4999 still fits in four
        // digits.
        QFile file(folder + QStringLiteral("/bench-%1.desktop").arg(i, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The first word cycles with i and the second moves one step every 32 entries: i = 5 gives
        // "Fable Harbor 5" and i = 33 gives "Bright Indigo 33".
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(QLatin1String(words[i % wordCount]),
                                      QLatin1String(words[(i / wordCount + 7) % wordCount]))
                                 .arg(i);
        QTextStream out(&file);
        // The icon cycles through the theme list by i modulo its size, and Exec=/bin/true makes
        // launching an entry do nothing.
        out << "[Desktop Entry]\nType=Application\nName=" << name
            << "\nExec=/bin/true\nIcon=" << icons.at(i % icons.size()) << "\nCategories=Utility;\n";
    }
    return true;
}

// ---- processes ----------------------------------------------------------------------

std::vector<qint64> processTree(qint64 root)
{
    // Repeats full passes over /proc, adding each process whose parent is already in the tree,
    // until a pass adds none, so grandchildren listed before their parent are still found.
    std::vector<qint64> tree{root};
    bool grew = true;
    while (grew) {
        grew = false;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number || std::find(tree.begin(), tree.end(), pid) != tree.end())
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            // The command name in parentheses may contain spaces, so fields are read after the
            // last ')' plus the following space: field 0 is the state and field 1 the parent pid.
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 &&
                std::find(tree.begin(), tree.end(), fields.at(1).toLongLong()) != tree.end()) {
                tree.push_back(pid);
                grew = true;
            }
        }
    }
    return tree;
}

// Totals in MiB over a whole process tree or over one kind of mapping.
struct Memory {
    double rssMiB = 0;
    double dirtyMiB = 0;
};

// Adds one "Rss:" or "Private_Dirty:" line of smaps or smaps_rollup (in kB).
void addMemoryLine(Memory &memory, const QList<QByteArray> &fields)
{
    if (fields.size() < 2)
        return;
    // smaps values are in kB, so "Rss: 2048 kB" adds 2.0 MiB.
    if (fields.at(0) == "Rss:")
        memory.rssMiB += fields.at(1).toDouble() / 1024;
    else if (fields.at(0) == "Private_Dirty:")
        memory.dirtyMiB += fields.at(1).toDouble() / 1024;
}

Memory memoryOf(qint64 root)
{
    // Sums the smaps_rollup of every process in the tree; a process that has exited, or whose file
    // cannot be opened, is skipped.
    Memory memory;
    for (qint64 pid : processTree(root)) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : rollup.readAll().split('\n'))
            addMemoryLine(memory, line.simplified().split(' '));
    }
    return memory;
}

// Where a process's memory lies, by kind of mapping (/proc/PID/smaps), in MiB.
using MemoryParts = std::map<QString, Memory>;

// Order matters: "[anon" is matched before the general "[" case, and ".so" before the font rules;
// an empty name is an anonymous mapping with no path.
QString kindOf(const QByteArray &name)
{
    if (name.isEmpty() || name.startsWith("[anon"))
        return QStringLiteral("anonymous (malloc arenas, JS heap, thread stacks)");
    if (name == "[heap]")
        return QStringLiteral("brk heap");
    if (name.startsWith("[stack"))
        return QStringLiteral("main stack");
    if (name.startsWith('['))
        return QStringLiteral("kernel ([vdso], [vvar])");
    if (name.startsWith("/dev/shm") || name.startsWith("/memfd:") || name.startsWith("/SYSV") ||
        name.startsWith("/dev/dri"))
        return QStringLiteral("shared memory (X shm, GPU buffers)");
    if (name.contains(".so"))
        return QStringLiteral("shared libraries and plugins");
    if (name.contains("/fonts/") || name.endsWith(".ttf") || name.endsWith(".otf"))
        return QStringLiteral("fonts (mapped files)");
    return QStringLiteral("other mapped files");
}

MemoryParts memoryPartsOf(qint64 root)
{
    MemoryParts parts;
    for (qint64 pid : processTree(root)) {
        QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
        if (!smaps.open(QIODevice::ReadOnly))
            continue;
        QString kind;
        for (const QByteArray &raw : smaps.readAll().split('\n')) {
            const QList<QByteArray> fields = raw.simplified().split(' ');
            // A mapping header starts with an address range containing '-' and has at least five
            // fields before the optional name, which is rejoined from field 5 on; the Rss and
            // Private_Dirty lines that follow are credited to that header's kind.
            if (fields.size() >= 5 && fields.at(0).contains('-') && !fields.at(0).endsWith(':')) {
                kind = kindOf(fields.mid(5).join(' '));
                continue;
            }
            // Lines before the first header have no kind yet and are skipped.
            if (!kind.isEmpty())
                addMemoryLine(parts[kind], fields);
        }
    }
    return parts;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    // The first field of /proc/loadavg is the one-minute average; -1 stands for an unreadable
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

// The tree is read once, sent SIGTERM, then polled with signal 0 up to 40 times 50 ms (2 s);
// whatever is still alive then gets SIGKILL.
void endTree(qint64 root)
{
    const std::vector<qint64> tree = processTree(root);
    for (qint64 pid : tree)
        ::kill(pid_t(pid), SIGTERM);
    for (int i = 0; i < 40; ++i) {
        bool alive = false;
        for (qint64 pid : tree)
            alive = alive || ::kill(pid_t(pid), 0) == 0;
        if (!alive)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (qint64 pid : tree)
        ::kill(pid_t(pid), SIGKILL);
}

// ---- launchers ----------------------------------------------------------------------

struct Launcher {
    // Keys the samples, matches the names given on the command line and names the launcher's
    // private home folder.
    QString name;
    QStringList start;               // the cold start; shows the launcher
    std::vector<std::string> hotKey; // keysym then modifiers; empty: `start` again
    QStringList command;             // its own "show" command; empty: none
    int firstShowDelayMs = 0;        // the launcher's own delay before the first show
    bool exitsOnHide = false;        // a process per show (rofi)
    QStringList prepare;             // run once before the first start
    bool startOnly = false;          // no keys: cold start and memory only (the Qt floor)
};

QString executable(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// Fields are filled positionally in the struct's order; qtfloor comes first, velmora always
// follows, and rofi, kupfer and synapse are added only when found on PATH.
std::vector<Launcher> launchers(const QString &velmora)
{
    std::vector<Launcher> all;
    const QString floor = qEnvironmentVariableIsSet("VELMORA_QUICK_FLOOR")
                              ? qEnvironmentVariable("VELMORA_QUICK_FLOOR")
                              : QStringLiteral(VELMORA_QUICK_FLOOR);
    if (!floor.isEmpty() && QFileInfo(floor).isExecutable())
        all.push_back({QStringLiteral("qtfloor"), {floor}, {}, {}, 0, false, {}, true});
    // Velmora's prepare step sets the oobe.isOnboardingFinished default through its own defaults
    // command before the first start.
    all.push_back({QStringLiteral("velmora"),
                   {velmora},
                   {"space", "Alt_L"},
                   {velmora, QStringLiteral("--toggle")},
                   300,
                   false,
                   {velmora, QStringLiteral("defaults"), QStringLiteral("write"),
                    QStringLiteral("oobe.isOnboardingFinished"), QStringLiteral("true")}});
    // rofi has no hot key, so showByHotKey starts it again, and exitsOnHide makes hide end its
    // tree.
    if (!executable(QStringLiteral("rofi")).isEmpty())
        all.push_back({QStringLiteral("rofi"),
                       {QStringLiteral("rofi"), QStringLiteral("-show"), QStringLiteral("drun")},
                       {},
                       {},
                       0,
                       true,
                       {}});
    if (!executable(QStringLiteral("kupfer")).isEmpty())
        all.push_back({QStringLiteral("kupfer"),
                       {QStringLiteral("kupfer")},
                       {"space", "Control_L"},
                       {QStringLiteral("kupfer")},
                       0,
                       false,
                       {}});
    if (!executable(QStringLiteral("synapse")).isEmpty())
        all.push_back({QStringLiteral("synapse"),
                       {QStringLiteral("synapse")},
                       {"space", "Control_L"},
                       {QStringLiteral("synapse")},
                       0,
                       false,
                       {}});
    return all;
}

// ---- figures ------------------------------------------------------------------------

using Samples = std::map<QString, std::map<QString, std::vector<double>>>; // metric→launcher

// Takes a copy so the caller's samples keep their order; an even count averages the middle two, so
// {1, 3, 5, 7} gives 4. Callers only pass non-empty vectors.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void record(Samples &samples, const QString &metric, const QString &launcher,
            std::optional<double> value)
{
    // A missing paint is reported and not counted, so n can differ between launchers for the same
    // metric.
    if (value)
        samples[metric][launcher].push_back(*value);
    else
        std::fprintf(stderr, "  %s: %s saw no paint\n", qPrintable(launcher), qPrintable(metric));
}

void printFigures(const Samples &samples, const std::vector<QString> &metrics)
{
    // Metrics print in the order given, and missing ones are skipped; launchers print in the map's
    // name order.
    for (const QString &metric : metrics) {
        const auto found = samples.find(metric);
        if (found == samples.end())
            continue;
        std::printf("\n%s\n", qPrintable(metric));
        const auto velmora = found->second.find(QStringLiteral("velmora"));
        const double own = velmora != found->second.end() && !velmora->second.empty()
                               ? median(velmora->second)
                               : -1;
        for (const auto &[launcher, values] : found->second) {
            if (values.empty())
                continue;
            const double m = median(values);
            std::printf("  %-8s median %8.1f  range %8.1f .. %8.1f  n=%zu", qPrintable(launcher), m,
                        *std::min_element(values.begin(), values.end()),
                        *std::max_element(values.begin(), values.end()), values.size());
            // The ratio is velmora's median over this launcher's, e.g. 120 over 240 prints 0.50x;
            // it is left out when velmora has no samples or the other median is not positive.
            if (launcher != QLatin1String("velmora") && own >= 0 && m > 0)
                std::printf("  velmora/%s %.2fx", qPrintable(launcher), own / m);
            std::printf("\n");
        }
    }
    std::fflush(stdout);
}

// ---- main-loop stalls ---------------------------------------------------------------

// Velmora reports each main-loop stall over 4 ms (VELMORA_STALL_PROBE); each is counted
// against the scenario whose wait it fell in.
struct Window {
    QString scenario;
    qint64 fromNs = 0;
    qint64 toNs = 0;
};

qint64 nsOf(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

void printStalls(const QString &file, const std::vector<Window> &windows)
{
    QFile in(file);
    if (windows.empty() || !in.open(QIODevice::ReadOnly))
        return;
    std::map<QString, std::vector<double>> stalls;
    for (const QByteArray &line : in.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        // Each line is "end-ns duration-ms"; "1000000000 6.5" spans 993,500,000 to 1,000,000,000,
        // compared directly with nsOf values, so both must come from the same clock.
        const qint64 end = parts.at(0).toLongLong();
        const double ms = parts.at(1).toDouble();
        const qint64 start = end - qint64(ms * 1e6);
        // A stall is counted in every window it overlaps, so one that spans two waits is counted
        // twice.
        for (const Window &w : windows) {
            if (start < w.toNs && end > w.fromNs)
                stalls[w.scenario].push_back(ms);
        }
    }
    // Counting windows separately lists scenarios with no stalls too, printed with zero stalls.
    std::map<QString, int> waits;
    for (const Window &w : windows)
        ++waits[w.scenario];
    std::printf("\nvelmora main-loop stalls over 4 ms, while a person waits\n");
    for (const auto &[scenario, count] : waits) {
        const std::vector<double> &found = stalls[scenario];
        std::printf("  %-34s %3zu stalls in %d waits", qPrintable(scenario), found.size(), count);
        if (!found.empty())
            std::printf(", median %.1f ms, max %.1f ms", median(found),
                        *std::max_element(found.begin(), found.end()));
        std::printf("\n");
    }
    std::fflush(stdout);
}

// ---- one round of one launcher ------------------------------------------------------

class Round {
public:
    // One launcher's scenarios for one round; windows is passed only for velmora, and parts
    // collects the memory split by kind of mapping.
    Round(ScreenProbe &probe, const Launcher &launcher, QProcessEnvironment env, Samples &samples,
          std::vector<Window> *windows = nullptr, Samples *parts = nullptr)
        : m_probe(probe)
        , m_launcher(launcher)
        , m_env(std::move(env))
        , m_samples(samples)
        , m_windows(windows)
        , m_parts(parts)
    {
    }

    ~Round()
    {
        // Ends whatever launcher process is current, so the next round starts cold.
        if (m_pid > 0)
            endTree(m_pid);
    }

    // `counted` false: the first start of a fresh HOME fills the launcher's own caches.
    void run(bool counted)
    {
        // The screen settles before t0, so the cold wait times the launcher's paint alone.
        m_probe.settle(300, 3000);
        const Clock::time_point t0 = Clock::now();
        m_pid = spawn(m_launcher.start);
        const ScreenProbe::Paint cold = m_probe.waitForPaint(t0, 1500, kColdTimeoutMs);
        if (counted)
            (void)waited(QStringLiteral("cold start (whole start-up)"), t0, cold.completeMs);
        // In warm-up the settle may last up to 60 s while the fresh HOME fills, then the round
        // returns without recording anything.
        m_probe.settle(1000, counted ? 10000 : 60000);
        if (!counted)
            return;
        // The launcher's own first-show delay is subtracted: with 300 ms, a paint seen at 780 ms
        // is recorded as 480 ms.
        const double delay = m_launcher.firstShowDelayMs;
        record(m_samples, QStringLiteral("cold start -> first paint (ms)"), m_launcher.name,
               cold.firstMs ? std::optional(*cold.firstMs - delay) : std::nullopt);
        record(m_samples, QStringLiteral("cold start -> complete paint (ms)"), m_launcher.name,
               cold.completeMs ? std::optional(*cold.completeMs - delay) : std::nullopt);
        // Memory is read after the cold paint has settled, that is after the launcher has shown
        // once.
        const Memory memory = memoryOf(m_pid);
        m_samples[QStringLiteral("RSS after showing once (MiB)")][m_launcher.name].push_back(
            memory.rssMiB);
        m_samples[QStringLiteral("private dirty after showing once (MiB)")][m_launcher.name]
            .push_back(memory.dirtyMiB);
        m_samples[QStringLiteral("load average (1 min) at the memory reading")][m_launcher.name]
            .push_back(loadAverage());
        if (m_parts) {
            for (const auto &[kind, part] : memoryPartsOf(m_pid)) {
                (*m_parts)[QStringLiteral("RSS: ") + kind][m_launcher.name].push_back(part.rssMiB);
                (*m_parts)[QStringLiteral("private dirty: ") + kind][m_launcher.name].push_back(
                    part.dirtyMiB);
            }
        }
        if (m_launcher.startOnly)
            return;

        // The order matters: the hot-key and own-command figures are labelled "hidden after a
        // search" because each is preceded by search and hide.
        record(m_samples, QStringLiteral("first key -> complete paint (ms)"), m_launcher.name,
               typed("d"));
        record(m_samples, QStringLiteral("second key -> complete paint (ms)"), m_launcher.name,
               typed("r"));
        hide();

        record(m_samples, QStringLiteral("hot key -> complete paint, hidden after a search (ms)"),
               m_launcher.name, showByHotKey());
        search();
        hide();
        if (!m_launcher.command.isEmpty()) {
            // The snapshot is taken before the clock starts, as in typed and showByHotKey.
            m_probe.snapshot();
            const Clock::time_point t = Clock::now();
            const qint64 helper = spawn(m_launcher.command);
            record(m_samples,
                   QStringLiteral("own command -> complete paint, hidden after a search (ms)"),
                   m_launcher.name,
                   waited(QStringLiteral("show by own command"), t,
                          m_probe.waitForPaint(t, kQuietMs, kTimeoutMs).completeMs));
            m_helpers.push_back(helper);
            search();
            hide();
        }
    }

private:
    // startDetached lets the launcher outlive this QProcess; pid stays 0 when the start fails,
    // which the destructor and hide treat as no process.
    qint64 spawn(const QStringList &command)
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setProgram(command.first());
        process.setArguments(command.mid(1));
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        qint64 pid = 0;
        process.startDetached(&pid);
        return pid;
    }

    std::optional<double> typed(const char *key)
    {
        m_probe.snapshot();
        const Clock::time_point t = Clock::now();
        m_probe.key(key);
        return waited(QStringLiteral("typing"), t,
                      m_probe.waitForPaint(t, kQuietMs, kTimeoutMs).completeMs);
    }

    // Types the same two keys without timing them, so a search is in place when hide is pressed.
    void search()
    {
        m_probe.key("d");
        m_probe.key("r");
        m_probe.settle(kQuietMs, kTimeoutMs);
    }

    void hide()
    {
        m_probe.key("Escape");
        m_probe.settle(kQuietMs, kTimeoutMs);
        // For a launcher that exits on hide, its tree is ended anyway and the pid cleared, so the
        // next show spawns afresh.
        if (m_launcher.exitsOnHide && m_pid > 0) {
            endTree(m_pid);
            m_pid = 0;
        }
    }

    std::optional<double> showByHotKey()
    {
        m_probe.snapshot();
        const Clock::time_point t = Clock::now();
        // With no hot key the program is spawned again, as a desktop binding would; otherwise the
        // first keysym is pressed with the rest as modifiers, e.g. space with Alt_L.
        if (m_launcher.hotKey.empty()) {
            // No daemon: the desktop's key binding starts the program.
            m_pid = spawn(m_launcher.start);
        } else {
            m_probe.key(m_launcher.hotKey.front(),
                        {m_launcher.hotKey.begin() + 1, m_launcher.hotKey.end()});
        }
        return waited(QStringLiteral("show by hot key"), t,
                      m_probe.waitForPaint(t, kQuietMs, kTimeoutMs).completeMs);
    }

    // The wait from `start` to the complete paint, for the stall report.
    std::optional<double> waited(const QString &scenario, Clock::time_point start,
                                 std::optional<double> completeMs)
    {
        // Only velmora's rounds pass windows, and only a seen paint makes a window; 50 ms of
        // margin is added, so a 120 ms paint covers start to start + 170 ms.
        if (m_windows && completeMs)
            m_windows->push_back(
                {scenario, nsOf(start), nsOf(start) + qint64((*completeMs + 50) * 1e6)});
        return completeMs;
    }

    ScreenProbe &m_probe;
    const Launcher &m_launcher;
    QProcessEnvironment m_env;
    Samples &m_samples;
    std::vector<Window> *m_windows;
    Samples *m_parts;
    qint64 m_pid = 0;
    std::vector<qint64> m_helpers;
};

QProcessEnvironment environmentFor(const QString &home, const QString &tree, const QString &bus)
{
    // Each launcher gets its own HOME and XDG folders; XDG_DATA_DIRS puts the generated tree
    // before /usr/share, where the themes remain.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), tree + QStringLiteral("/share:/usr/share"));
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    // Without a Wayland display or a forced Qt platform, the launchers connect to the X display
    // the probe reads.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // When no private bus started, the inherited DBUS_SESSION_BUS_ADDRESS is kept.
    if (!bus.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    return env;
}

// A private session bus: kupfer and synapse keep their single instance on it.
struct SessionBus {
    QString address;
    qint64 pid = 0;
    SessionBus()
    {
        // With --fork the daemon's parent exits after printing the address and then the pid on two
        // lines, so waitForFinished returns; on failure address stays empty and pid 0.
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--fork"),
                      QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
        if (!daemon.waitForFinished(5000))
            return;
        const QList<QByteArray> lines = daemon.readAllStandardOutput().split('\n');
        if (lines.size() >= 2) {
            address = QString::fromUtf8(lines.at(0).trimmed());
            pid = lines.at(1).trimmed().toLongLong();
        }
    }
    ~SessionBus()
    {
        if (pid > 0)
            ::kill(pid_t(pid), SIGTERM);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // A non-numeric count gives atoi 0, raised to 1; without arguments 5 rounds run, and further
    // arguments restrict which launchers run.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    const QString velmora = qEnvironmentVariableIsSet("VELMORA_BINARY")
                                ? qEnvironmentVariable("VELMORA_BINARY")
                                : QStringLiteral(VELMORA_BINARY);

    ScreenProbe probe;
    if (!probe.ok()) {
        std::fprintf(stderr, "%s\n", probe.error().c_str());
        return 2;
    }
    QTemporaryDir work;
    if (!work.isValid() || !writeTree(work.path() + QStringLiteral("/tree")))
        return 2;
    const SessionBus bus;

    std::vector<Launcher> all;
    for (Launcher &launcher : launchers(velmora)) {
        if (only.isEmpty() || only.contains(launcher.name))
            all.push_back(std::move(launcher));
    }
    std::printf("%d entries, %d rounds; launchers:", kEntries, rounds);
    for (const Launcher &launcher : all)
        std::printf(" %s", qPrintable(launcher.name));
    std::printf("\n");
    std::fflush(stdout);

    std::map<QString, QProcessEnvironment> environments;
    for (const Launcher &launcher : all) {
        const QString home = work.path() + QStringLiteral("/home-") + launcher.name;
        // The runtime folder is made owner-only, as XDG_RUNTIME_DIR requires.
        QDir().mkpath(home + QStringLiteral("/run"));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environments[launcher.name] =
            environmentFor(home, work.path() + QStringLiteral("/tree"), bus.address);
        // Only velmora gets the stall file; its path must match the one printStalls reads at the
        // end.
        if (launcher.name == QLatin1String("velmora"))
            environments[launcher.name].insert(QStringLiteral("VELMORA_STALL_PROBE"),
                                               home + QStringLiteral("/stalls.txt"));
        if (!launcher.prepare.isEmpty()) {
            QProcess prepare;
            prepare.setProcessEnvironment(environments[launcher.name]);
            prepare.start(launcher.prepare.first(), launcher.prepare.mid(1));
            prepare.waitForFinished(10000);
        }
        std::fprintf(stderr, "warming up %s\n", qPrintable(launcher.name));
        Samples ignored;
        // The warm-up Round is a temporary, so its destructor ends the launcher before the counted
        // rounds begin.
        Round(probe, launcher, environments[launcher.name], ignored).run(false);
    }

    Samples samples;
    Samples parts;
    std::vector<Window> windows;
    // Rounds interleave launchers, so a change in machine load during the run affects all of them
    // alike.
    for (int round = 0; round < rounds; ++round) {
        for (const Launcher &launcher : all) {
            std::fprintf(stderr, "round %d: %s\n", round + 1, qPrintable(launcher.name));
            const bool own = launcher.name == QLatin1String("velmora");
            Round(probe, launcher, environments[launcher.name], samples, own ? &windows : nullptr,
                  &parts)
                .run(true);
        }
    }
    printFigures(samples,
                 {QStringLiteral("hot key -> complete paint, hidden after a search (ms)"),
                  QStringLiteral("own command -> complete paint, hidden after a search (ms)"),
                  QStringLiteral("first key -> complete paint (ms)"),
                  QStringLiteral("second key -> complete paint (ms)"),
                  QStringLiteral("cold start -> first paint (ms)"),
                  QStringLiteral("cold start -> complete paint (ms)"),
                  QStringLiteral("RSS after showing once (MiB)"),
                  QStringLiteral("private dirty after showing once (MiB)"),
                  QStringLiteral("load average (1 min) at the memory reading")});
    std::printf("\nwhere the memory lies, by kind of mapping (MiB)");
    std::vector<QString> kinds;
    for (const auto &[kind, values] : parts)
        kinds.push_back(kind);
    printFigures(parts, kinds);
    printStalls(work.path() + QStringLiteral("/home-velmora/stalls.txt"), windows);
    return 0;
}
