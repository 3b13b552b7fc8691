// Every launch counts: random interleavings of launches, saves, synchronisation passes and
// discovery updates never lose a visit from the store or the global counter.

#include "LauncherFixture.h"

#include "velmora/library/AppWorkspace.h"

#include "kestrelkit/ObservableUserDefault.h"

#include <QRandomGenerator>

#include <map>

using namespace velmora;
using namespace velmora::test;

namespace {

// Icons come back empty and every open reports success, so launches in these sequences run without
// a real desktop behind them.
class NullWorkspace final : public AppWorkspace {
public:
    QImage loadIcon(const QString &, int) override { return {}; }
    OperationResult open(const QString &) override { return OperationResult::success(); }
};

// Derives the name, the identifier and the desktop-file path from one word: "Mail" gives
// "org.test.Mail" and "/apps/Mail.desktop", so each test app has its own path.
MDSearchItem app(const char *name)
{
    const QString text = QString::fromUtf8(name);
    return item(text, QStringLiteral("org.test.") + text,
                QStringLiteral("/apps/") + text + QStringLiteral(".desktop"));
}

// One random sequence; returns a description of what went wrong, empty when all counted.
QString runSequence(quint32 seed)
{
    // Seeded, so a seed printed in a failure replays the same sequence of steps.
    QRandomGenerator random(seed);
    LauncherFixture f;
    // Counts launchFinished so the end can wait until every launch issued in the loop has
    // completed.
    QSignalSpy finished(f.model.get(), &LauncherViewObject::launchFinished);
    const MDSearchItemList base{app("Mail"), app("Maps"), app("Notes")};
    const MDSearchItem extra = app("Chess");
    // The three base apps are discovered and settled before the loop, so the store already holds
    // records for the first launch to pick from.
    f.model->discoverServiceDidUpdate(base);
    f.settle();

    std::map<QString, int> launches;
    int total = 0;
    QStringList trace;
    // bounded(20) yields 0 to 19, so each sequence runs 4 to 23 steps.
    const int steps = 4 + int(random.bounded(20));
    for (int step = 0; step < steps; ++step) {
        // bounded(7) yields 0 to 6: cases 0 and 1 both launch, so a launch is twice as likely as
        // any other step, and 6 falls through to idle.
        switch (random.bounded(7)) {
        case 0:
        case 1: {
            const QList<AppRecord *> records = f.store->allAppRecords();
            AppRecord *record = records.at(random.bounded(int(records.size())));
            trace.append(QStringLiteral("launch ") + record->displayName());
            f.model->launch(record, QStringLiteral("Enter"), {});
            // Expected visits are keyed by path, the key the reopened records are matched by
            // below.
            ++launches[record->path()];
            ++total;
            break;
        }
        case 2:
            trace.append(QStringLiteral("save"));
            (void)f.context().save();
            break;
        case 3:
            trace.append(QStringLiteral("pass"));
            if (random.bounded(2))
                f.model->synchronizeCategories();
            else
                f.model->updateCategories();
            break;
        case 4: {
            trace.append(QStringLiteral("discovery"));
            // Chess may come or go and the order may flip, so records are added, dropped and
            // reordered between launches.
            MDSearchItemList list = base;
            if (random.bounded(2))
                list.append(extra);
            if (random.bounded(2))
                std::reverse(list.begin(), list.end());
            f.model->discoverServiceDidUpdate(list);
            // Applies the discovery results at once instead of leaving them for a later pass.
            f.model->applyPendingResults();
            break;
        }
        case 5:
            trace.append(QStringLiteral("events"));
            QCoreApplication::processEvents();
            break;
        default:
            trace.append(QStringLiteral("idle"));
            await(f.rank->whenIdle());
            break;
        }
    }
    // Each wait allows up to 5000 ms for another launchFinished; one timeout ends the sequence as
    // a failure.
    while (finished.count() < total) {
        if (!finished.wait(5000))
            return QStringLiteral("a launch never finished");
    }
    f.settle();
    if (!f.context().save())
        return QStringLiteral("the final save failed");

    // What a fresh process would read back.
    const auto reopened = DataModel::open(f.store->path());
    if (!reopened)
        return QStringLiteral("the store does not reopen");
    QStringList wrong;
    for (const AppRecord *record : reopened->allAppRecords()) {
        const auto it = launches.find(record->path());
        // An app never launched in this sequence, such as Chess, must show 0 visits.
        const int expected = it == launches.end() ? 0 : it->second;
        if (record->rankState().numberOfVisits != expected)
            wrong.append(QStringLiteral("%1 has %2 visits, launched %3")
                             .arg(record->displayName())
                             .arg(record->rankState().numberOfVisits)
                             .arg(expected));
    }
    // The global counter lives in the fixture's defaults under kVisitNumberKey with default 0, and
    // must equal the number of launches.
    const kestrelkit::ObservableUserDefault<std::int64_t> visitNumber(
        QString::fromLatin1(AccessRankModel::kVisitNumberKey), 0, f.defaults.get());
    if (visitNumber.get() != total)
        wrong.append(
            QStringLiteral("global counter %1, launches %2").arg(visitNumber.get()).arg(total));
    if (wrong.isEmpty())
        return {};
    // The seed and the step trace go into the message, so a failing run can be started again from
    // that seed through VELMORA_HANDOVER_SEED.
    return QStringLiteral("seed %1: %2\n  after: %3")
        .arg(seed)
        .arg(wrong.join(QStringLiteral("; ")), trace.join(QStringLiteral(", ")));
}

} // namespace

class RankHandOverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppWorkspace::setCurrent(&m_workspace); }
    void cleanupTestCase() { AppWorkspace::setCurrent(nullptr); }

    // Fewer than maxVisits launches per sequence, so the counter never saturates.
    void everyLaunchIsCounted()
    {
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so by
        // default seeds 0 to 999 run.
        const quint32 first = qEnvironmentVariableIntValue("VELMORA_HANDOVER_SEED");
        for (quint32 seed = first; seed < first + 1000; ++seed) {
            const QString failure = runSequence(seed);
            // QVERIFY2 returns at the first failing seed, so later seeds are not run.
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

private:
    NullWorkspace m_workspace;
};

QTEST_GUILESS_MAIN(RankHandOverTest)
#include "RankHandOverTest.moc"
