// The launcher screen with 2,000 applications in 60 categories, offscreen with the software
// renderer: one typed character to the next rendered frame, the frame times of a scroll from the
// top of the grid to its bottom, and resident memory afterwards.

#include "velmora/app/AppIconProvider.h"
#include "velmora/app/PublicSettings.h"
#include "velmora/app/VelmoraWindow.h"
#include "velmora/app/WindowContent.h"
#include "velmora/launcher/LauncherScreen.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/AppWorkspace.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"
#include "velmora/ranking/AccessRank.h"
#include "velmora/ranking/AccessRankClock.h"

#include "kestrelkit/DefaultsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

// Icons as a real theme lookup would hand them over: a 128-pixel image drawn per call.
class DrawnIcons final : public AppWorkspace {
public:
    // Draws a rounded square on a transparent size by size canvas, its hue being the path's hash
    // modulo 360, so an application keeps one colour across calls while the drawing cost is paid
    // on every call.
    QImage loadIcon(const QString &path, int size) override
    {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromHsv(int(qHash(path) % 360), 160, 220));
        painter.drawRoundedRect(QRectF(8, 8, size - 16, size - 16), 24, 24);
        return image;
    }
    // Opening launches nothing and always reports success.
    OperationResult open(const QString &) override { return OperationResult::success(); }
};

// Nearest rank: p times the last index, plus 0.5 and truncated, capped at the last index. Example:
// ten values at p 0.9 give 8.1 + 0.5 = 8.6, index 8, the ninth smallest; p 1.0 gives the maximum.
// The vector comes by value, so sorting leaves the caller's copy unchanged.
double percentile(std::vector<double> values, double p)
{
    // Empty input reports 0 rather than indexing an empty vector.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// Waits for the next frame the window renders; returns the milliseconds it took.
double untilNextFrame(QQuickWindow &window, const std::function<void()> &change)
{
    // The frame connection and the 2-second guard are set before change runs, so a swap caused by
    // the change is still caught; if no frame comes, the loop quits on the guard and the figure is
    // about 2000 ms.
    QEventLoop loop;
    const auto connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    change();
    // Schedules a frame even when the change alters nothing visible, so the wait normally ends on
    // a swap rather than the guard.
    window.update();
    loop.exec();
    QObject::disconnect(connection);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Reads the VmRSS line, such as "VmRSS:   123456 kB": the 6-character label is dropped, the rest
// trimmed, and the number before the unit parsed. Returns -1 when the file cannot be opened or has
// no such line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Runs the event loop for ms milliseconds, so queued events and frames are processed before the
// next measurement.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Line-buffered, so each result line appears as soon as it is printed, even when stdout is a
    // pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Set before QApplication is built, so the offscreen platform and software Quick backend are
    // in place for the window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    // The defaults file and database live in a temporary folder removed when dir goes out of
    // scope.
    QTemporaryDir dir;
    kestrelkit::DefaultsStore defaults(dir.filePath(QStringLiteral("defaults.json")));
    auto store = DataModel::open(dir.filePath(QStringLiteral("Velmora.sqlite")));
    AccessRank rank(ListStability::medium, 1000,
                    AccessRankModel::Environment{&defaults, std::make_shared<ManualClock>(1.7e9)});
    LauncherEnvironment environment;
    environment.store = store.get();
    environment.accessRank = &rank;
    environment.defaults = &defaults;
    environment.standardOutput = [](const QString &) {};
    LauncherViewObject viewObject(environment);
    // Cuts every connection from the store's didSave to viewObject, so saves do not reach the view
    // object while the content below is set by hand.
    QObject::disconnect(store.get(), &DataModel::didSave, &viewObject, nullptr);

    const QStringList words{QStringLiteral("Terminal"), QStringLiteral("Editor"),
                            QStringLiteral("Viewer"),   QStringLiteral("Player"),
                            QStringLiteral("Manager"),  QStringLiteral("Studio"),
                            QStringLiteral("Monitor"),  QStringLiteral("Browser")};
    // 2,000 applications in 60 categories: many pinned headers pass by while scrolling.
    constexpr int kApps = 2000;
    // Application i goes to category i mod 60: categories 0 to 19 get 34 applications and 20 to 59
    // get 33, as 20 * 34 + 40 * 33 = 2000.
    constexpr int kCategories = 60;
    LauncherContent content;
    for (int c = 0; c < kCategories; ++c) {
        Category *category =
            store->mainContext().insertCategory({QStringLiteral("Category %1").arg(c + 1),
                                                 QStringLiteral("folder"),
                                                 c + 1,
                                                 std::nullopt,
                                                 {}});
        LauncherSection section{category, {}};
        for (int i = c; i < kApps; i += kCategories) {
            // Names cycle through the eight words by i mod 8, so i = 9 gives "Editor 9" and one
            // name in eight starts with "Terminal".
            const QString name = words[i % words.size()] + QStringLiteral(" %1").arg(i);
            section.apps.append(
                store->mainContext().insertAppRecord({name,
                                                      QStringLiteral("org.bench.app%1").arg(i),
                                                      QStringLiteral("/bench/app%1.desktop").arg(i),
                                                      category,
                                                      {}}));
        }
        content.append(section);
    }
    QElapsedTimer contentTimer;
    contentTimer.start();
    // Timed alone: how long the view object takes to take in all 60 sections.
    viewObject.setLauncherContent(content);
    std::printf("content set: %.0f ms\n", double(contentTimer.elapsed()));

    DrawnIcons icons;
    // icons is declared before the window and screen, so it is destroyed after them.
    AppWorkspace::setCurrent(&icons);
    LauncherScreen screen(viewObject);
    PublicSettings settings(&defaults);
    WindowContent windowContent;
    // The engine takes ownership of the provider and deletes it.
    windowContent.engine().addImageProvider(QStringLiteral("appicon"), new AppIconProvider);
    VelmoraWindow window;
    window.resize(900, 700);
    // Ends with status 1, printing nothing, when the launcher cannot be loaded.
    if (!windowContent.loadLauncher(window, settings, &screen))
        return 1;
    QElapsedTimer startup;
    startup.start();
    window.show();
    // The figure includes this fixed 500 ms wait, so it never reads below 500 ms.
    settle(500);
    std::printf("first show and settle: %.0f ms\n", double(startup.elapsed()));
    std::printf("applications: %d, grid rows: %d, columns: %d\n",
                int(store->allAppRecords().size()), viewObject.rowCount(),
                viewObject.gridColumnCount());

    // Typing: each keystroke changes the search text and waits for the rendered frame.
    std::vector<double> keystrokes;
    // Each round types the ten characters one prefix at a time and then clears the text: 11
    // measurements a round, 55 in all.
    const QString typed = QStringLiteral("terminal 1");
    for (int round = 0; round < 5; ++round) {
        for (int i = 1; i <= typed.size(); ++i)
            keystrokes.push_back(
                untilNextFrame(window, [&] { viewObject.setSearchText(typed.left(i)); }));
        keystrokes.push_back(untilNextFrame(window, [&] { viewObject.setSearchText(QString()); }));
    }
    std::printf("keystroke to frame (ms, %zu keystrokes): median %.2f, p90 %.2f, max %.2f\n",
                keystrokes.size(), percentile(keystrokes, 0.5), percentile(keystrokes, 0.9),
                percentile(keystrokes, 1.0));

    // Scrolling: the grid from top to bottom in 60-pixel steps, one frame each.
    settle(300);
    // Looked up by the object name gridFlickable; without it the run ends with status 1.
    QObject *flickable =
        window.contentItem()->findChild<QObject *>(QStringLiteral("gridFlickable"));
    if (!flickable)
        return 1;
    // The largest contentY that still fills the view; the loop stops at the last multiple of 60
    // not past it, so 1,000 px gives 17 steps, 0 to 960.
    const double bottom =
        flickable->property("contentHeight").toDouble() - flickable->property("height").toDouble();
    std::vector<double> frames;
    for (double y = 0; y <= bottom; y += 60)
        frames.push_back(untilNextFrame(window, [&] { flickable->setProperty("contentY", y); }));
    // 16 ms is about one frame at 60 Hz; frames slower than that are counted.
    const auto over16 =
        std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16.0; });
    std::printf(
        "scroll frames (ms, %zu frames over %.0f px): median %.2f, p90 %.2f, p99 %.2f, max %.2f; "
        "%ld over 16 ms\n",
        frames.size(), bottom, percentile(frames, 0.5), percentile(frames, 0.9),
        percentile(frames, 0.99), percentile(frames, 1.0), long(over16));
    // Waits again so memory is read after the scroll's pending work has been processed.
    settle(500);
    // KiB to MB by dividing by 1024; a failed read of -1 prints as -0.0.
    std::printf("resident memory after scrolling: %.1f MB\n", double(residentKiB()) / 1024.0);
    return 0;
}
