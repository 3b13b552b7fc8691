// The cost of one scroll step of the launcher grid as the number of categories grows:
// 10 and 60 categories of 12 applications each, scrolled from the top to the bottom in
// 40-pixel steps (a wheel notch) through the screen's scroll tracker and visible rows.
// Prints, per size: pinned-header changes per step (mean and most), the median time of a
// step over the whole way and near the bottom, and the 60/10 ratio. The baseline in the
// same run is a tracker that announces every header it passes on the way down, as the
// screen once did. Each announcement is read back as the pinned header's binding reads it;
// the QML drawing that follows is not counted.

#include "velmora/discovery/LaunchpadDatabase.h"
#include "velmora/launcher/LauncherScreen.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/launcher/ScrollId.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"
#include "velmora/ranking/AccessRank.h"

#include "kestrelkit/DefaultsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace velmora;

namespace {

constexpr int kAppsPerCategory = 12;
constexpr double kStep = 40;
constexpr double kViewport = 560;
constexpr int kRounds = 15;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double meanChanges = 0;
    int mostChanges = 0;
    double stepMs = 0;       // median over the whole way down
    double bottomStepMs = 0; // median over the last tenth of the way
    int steps = 0;
};

// The screen's old way: every header above the offset, announced one after the other.
void announceEveryHeader(LauncherViewObject &model, const ScrollViewProxy &proxy, double offset)
{
    const auto &sorted = model.sortedCategories();
    for (int i = 0; i < sorted.size(); ++i) {
        const QUuid uuid = QUuid::fromString(sorted[i]->categoryUUID());
        const double y =
            proxy.getPosition(uuid.isNull() ? ScrollId(sorted[i]->categoryUUID()) : ScrollId(uuid));
        if ((y != 0 || i == 0) && y < offset - 1)
            model.setShowingCategoryHeaderIndex(i);
    }
}

Figures scrollDown(int categories, bool baseline)
{
    QTemporaryDir folder;
    kestrelkit::DefaultsStore defaults(folder.filePath(QStringLiteral("defaults.json")));
    auto store = DataModel::open(folder.filePath(QStringLiteral("Velmora.sqlite")));
    AccessRank rank(ListStability::medium, 1000, AccessRankModel::Environment{&defaults, {}});
    auto launchpad = LaunchpadDatabase::fromRows({}, {}, {});
    LauncherEnvironment environment;
    environment.store = store.get();
    environment.accessRank = &rank;
    environment.launchpad = launchpad.get();
    environment.defaults = &defaults;
    LauncherViewObject model(environment);

    LauncherContent content;
    for (int c = 0; c < categories; ++c) {
        Category *category =
            store->mainContext().insertCategory({QStringLiteral("Category %1").arg(c),
                                                 QStringLiteral("folder"),
                                                 c + 1,
                                                 std::nullopt,
                                                 {}});
        QList<AppRecord *> apps;
        for (int a = 0; a < kAppsPerCategory; ++a) {
            const int i = c * kAppsPerCategory + a;
            apps.append(
                store->mainContext().insertAppRecord({QStringLiteral("App %1").arg(i),
                                                      QStringLiteral("org.bench.app%1").arg(i),
                                                      QStringLiteral("/apps/app%1.desktop").arg(i),
                                                      category,
                                                      {}}));
        }
        content.append({category, apps});
    }
    // The content is set by hand: no synchronisation pass may replace it after the save.
    QObject::disconnect(store.get(), &DataModel::didSave, &model, nullptr);
    (void)store->mainContext().save();
    model.rebuildCategoryLists();
    model.setLauncherContent(content);
    model.setTotalWidth(700);
    QCoreApplication::processEvents();

    LauncherScreen screen(model);
    screen.saveProxy(nullptr);
    screen.setHeaderHeight(30); // lays the grid out (a changed height), with the proxy in place
    int changes = 0;
    QObject::connect(&model, &LauncherViewObject::showingCategoryHeaderIndexChanged,
                     [&changes] { ++changes; });
    // What the pinned header's binding does at each change: read the header anew.
    QString pinnedTitle;
    QObject::connect(&screen, &LauncherScreen::pinnedHeaderChanged, [&] {
        pinnedTitle = screen.pinnedHeader().value(QStringLiteral("displayTitle")).toString();
    });

    std::vector<double> all;
    std::vector<double> bottom;
    std::vector<int> changesPerStep;
    const double end = std::max(0.0, screen.contentHeight() - kViewport);
    if (model.rowCount() < categories * 2) {
        std::fprintf(stderr, "the grid has only %d rows\n", int(model.rowCount()));
        std::exit(1);
    }
    for (int round = 0; round < kRounds; ++round) {
        screen.setViewport(0, kViewport);
        screen.trackScrollOffset(0);
        for (double offset = kStep; offset <= end; offset += kStep) {
            changes = 0;
            QElapsedTimer timer;
            timer.start();
            screen.setViewport(offset, kViewport);
            if (baseline)
                announceEveryHeader(model, *screen.savedProxy(), offset);
            else
                screen.trackScrollOffset(offset);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            all.push_back(ms);
            if (offset > end * 0.9)
                bottom.push_back(ms);
            changesPerStep.push_back(changes);
        }
    }
    Figures figures;
    figures.steps = int(changesPerStep.size()) / kRounds;
    for (int n : changesPerStep) {
        figures.meanChanges += n;
        figures.mostChanges = std::max(figures.mostChanges, n);
    }
    figures.meanChanges /= double(std::max<size_t>(1, changesPerStep.size()));
    figures.stepMs = median(all);
    figures.bottomStepMs = median(bottom);
    return figures;
}

void print(const char *label, int categories, const Figures &f)
{
    std::printf("%-9s %3d categories: %4d steps, header changes per step %.2f (most %d), "
                "step %.4f ms median, near the bottom %.4f ms\n",
                label, categories, f.steps, f.meanChanges, f.mostChanges, f.stepMs, f.bottomStepMs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Figures small = scrollDown(10, false);
    const Figures large = scrollDown(60, false);
    const Figures oldSmall = scrollDown(10, true);
    const Figures oldLarge = scrollDown(60, true);
    print("tracker", 10, small);
    print("tracker", 60, large);
    print("baseline", 10, oldSmall);
    print("baseline", 60, oldLarge);
    std::printf("60/10 near the bottom: tracker %.2f, baseline %.2f; baseline/tracker at 60: "
                "%.2f\n",
                large.bottomStepMs / std::max(1e-9, small.bottomStepMs),
                oldLarge.bottomStepMs / std::max(1e-9, oldSmall.bottomStepMs),
                oldLarge.bottomStepMs / std::max(1e-9, large.bottomStepMs));
    return 0;
}
