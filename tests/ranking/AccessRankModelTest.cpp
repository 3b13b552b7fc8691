/*
 * Tests AccessRankModel's scoring, prediction list, visit counters and reports, using a temporary
 * defaults file and a clock the test sets by hand. Each test builds a Fixture, which connects a
 * model to a fresh DefaultsStore in a temporary directory, to a ManualClock that starts at at(2,
 * 12), and to a Recorder that copies every reporter callback in the order it arrives. visit() sets
 * the clock before each recordVisit, so the hour and weekday stored with a transition come from
 * the test. scoring() and transitions() build RankState values for setItems, which lets a test
 * isolate one rule. Several tests check the model against the straightforward:: reference
 * functions, and a restart is simulated by building a new model over the same store and clock.
 */
#include "velmora/ranking/AccessRankModel.h"

#include "StraightforwardAccessRank.h"

#include "kestrelkit/DefaultsStore.h"
#include "kestrelkit/ObservableUserDefault.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace velmora;

namespace {

// The id that stands for "no previous item": it is the source of the first transition ever
// recorded, and mostRecentItemID() returns it after a visit with no identifier.
const QString nil = QStringLiteral("<access_rank_nil>");

// Seconds since 1970 of a day in the week of Sunday 2026-12-06 (weekday 1), UTC.
double at(int weekday, int hour, int minute = 30)
{
    // Day 5 + weekday, so at(2, 9) is 2026-12-07 09:30 UTC; minute 30 keeps each time inside its
    // hour.
    const QDateTime t(QDate(2026, 12, 5 + weekday), QTime(hour, minute), QTimeZone::utc());
    // Returned as a double because the model's times, such as timeOfLastVisit, are compared as
    // doubles.
    return double(t.toSecsSinceEpoch());
}

// Everything the model reports, in order, with the state as it was reported.
struct Recorder final : AccessRankReporter {
    // One entry per callback; a list report leaves state default-built and a state report leaves
    // list empty.
    struct Report {
        QString id; // empty for the list
        RankState state;
        PredictionList list;
    };
    std::vector<Report> reports;

    void rankStateChanged(const QString &id, const SharedRankState &state) override
    {
        // Dereferencing copies the state as it is at this moment, so later changes made by the
        // model cannot alter what was recorded.
        reports.push_back({id, *state, {}});
    }
    void predictionListChanged(const PredictionList &list) override
    {
        reports.push_back({QString(), {}, list});
    }
    // Flattens the reports into ids, with "list" for each list report, so a whole callback
    // sequence can be compared in one QCOMPARE.
    [[nodiscard]] QStringList order() const
    {
        QStringList out;
        for (const Report &r : reports)
            out << (r.id.isEmpty() ? QStringLiteral("list") : r.id);
        return out;
    }
};

// A model with its own defaults file and a clock the test sets.
struct Fixture {
    // Defaults to medium stability and a transition cap of 1000; the clock starts at weekday 2,
    // 12:30.
    explicit Fixture(ListStability stability = ListStability::medium, int maxVisits = 1000)
        : store(dir.filePath(QStringLiteral("defaults.json")))
        , clock(std::make_shared<ManualClock>(at(2, 12), QTimeZone::utc()))
    {
        // Built in the body because makeModel needs store, clock and recorder to exist already.
        model = makeModel(stability, maxVisits);
    }
    // Also simulates a restart: a new model over the same store and clock reads back the counters
    // that earlier models saved.
    std::unique_ptr<AccessRankModel> makeModel(ListStability stability, int maxVisits)
    {
        auto m = std::make_unique<AccessRankModel>(stability, maxVisits,
                                                   AccessRankEnvironment{&store, clock});
        m->setReporter(&recorder);
        return m;
    }
    void visit(const QString &id, double when)
    {
        // The clock must be set first, because recordVisit takes the visit's time, hour and
        // weekday from it.
        clock->setTime(when);
        model->recordVisit(id);
    }
    void setMostRecent(const QString &id)
    {
        // Writes the most-recent key straight into the store without going through the model; the
        // model's next visit then records a transition from id.
        kestrelkit::ObservableUserDefault<QString>(AccessRankModel::kMostRecentItemKey, nil, &store)
            .set(id);
    }
    QStringList listIds() const
    {
        QStringList ids;
        for (const ScoredItem &item : model->predictionList())
            ids << item.id;
        return ids;
    }

    // dir must stay declared before store, because members are built in declaration order and
    // store's path comes from dir. model comes last, so it is destroyed before the recorder it
    // reports to.
    QTemporaryDir dir;
    kestrelkit::DefaultsStore store;
    std::shared_ptr<ManualClock> clock;
    Recorder recorder;
    std::unique_ptr<AccessRankModel> model;
};

// A state that scores exactly `score` when nothing was visited before it and time
// weighting is off: the Markov weight is 1, so score = crfWeight^(1/e).
RankState scoring(double score, ListStability stability, std::int64_t rank, double time = 1.0)
{
    RankState s;
    s.numberOfVisits = 1;
    // Raising the target score to the stability exponent undoes the root the model takes, so the
    // helper can ask for any score directly.
    s.crfWeight = std::pow(score, stabilityExponent(stability));
    // The stored rank is what the stability bonus looks at: rank 0 is the item listed first.
    s.rank = rank;
    s.timeOfLastVisit = time;
    return s;
}

// "A@23/1*9,B@0/2" -> transitions from one source: target@hour/weekday, repeated *n times.
RankState transitions(const QString &text)
{
    RankState s;
    s.numberOfVisits = 1;
    // Example "A@23/1*9": target A, rest "23/1*9", hour 23, weekday 1, count 9; a part without '*'
    // counts once.
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString target = part.section(QLatin1Char('@'), 0, 0);
        const QString rest = part.section(QLatin1Char('@'), 1);
        const int hour = rest.section(QLatin1Char('/'), 0, 0).toInt();
        const QString wdAndCount = rest.section(QLatin1Char('/'), 1);
        const int weekday = wdAndCount.section(QLatin1Char('*'), 0, 0).toInt();
        const int count = wdAndCount.contains(QLatin1Char('*'))
                              ? wdAndCount.section(QLatin1Char('*'), 1).toInt()
                              : 1;
        for (int i = 0; i < count; ++i)
            s.nextVisits[target].push_back({target, hour, weekday});
    }
    return s;
}

} // namespace

// Each slot builds its own Fixture, so no defaults file, clock or model is shared between tests.
class AccessRankModelTest : public QObject {
    Q_OBJECT
private slots:
    void firstLaunchEverListsTheItemTwice()
    {
        Fixture f;
        f.visit(QStringLiteral("/apps/Mail"), at(2, 9));

        // On a first launch the previous item is nil, so the first transition is stored under nil,
        // keyed by target, with hour 9 and weekday 2.
        const RankState nilState = f.model->stateForItem(nil);
        QCOMPARE(nilState.nextVisits.size(), std::size_t(1));
        QCOMPARE(nilState.nextVisits.at(QStringLiteral("/apps/Mail")),
                 (std::vector<ItemVisit>{{QStringLiteral("/apps/Mail"), 9, 2}}));
        const PredictionList &list = f.model->predictionList();
        // Three entries: Mail with its score, nil at 0, and Mail appended again with score 0
        // because it is a new item.
        QCOMPARE(list.size(), std::size_t(3));
        QCOMPARE(list[0].id, QStringLiteral("/apps/Mail"));
        QVERIFY(list[0].score > 0.0);
        QCOMPARE(list[1], (ScoredItem{nil, 0.0}));
        QCOMPARE(list[2], (ScoredItem{QStringLiteral("/apps/Mail"), 0.0}));
        QCOMPARE(f.model->visitNumber(), 1);
        QCOMPARE(f.model->mostRecentItemID(), QStringLiteral("/apps/Mail"));
        // The second visit ends the double listing.
        f.visit(QStringLiteral("/apps/Mail"), at(2, 10));
        QCOMPARE(f.listIds(), (QStringList{QStringLiteral("/apps/Mail"), nil}));
    }

    // previous, visited, one per list entry in list order, the list, visited again.
    void visitReportsInOrderWithCopiesTakenWhenReported()
    {
        Fixture f;
        f.visit(QStringLiteral("A"), at(2, 9));
        // Clearing here keeps only the reports caused by B's visit.
        f.recorder.reports.clear();
        f.visit(QStringLiteral("B"), at(2, 10));

        // B is new, so the list ends with its extra entry, which updateRanks never saw.
        QStringList ranked = f.listIds();
        // takeLast removes that appended entry; the rest of the list is the ranked order that
        // updateRanks reported.
        QCOMPARE(ranked.takeLast(), QStringLiteral("B"));
        QStringList expected{QStringLiteral("A"), QStringLiteral("B")};
        expected << ranked << QStringLiteral("list") << QStringLiteral("B");
        QCOMPARE(f.recorder.order(), expected);
        const auto &reports = f.recorder.reports;
        // The visited item's first report predates its ranking; the last one has it.
        QCOMPARE(reports[1].state.rank, RankState::kNeverRanked);
        // indexOf gives B's first position, the rank it received when sorted, not the position of
        // the appended copy.
        QCOMPARE(reports.back().state.rank, std::int64_t(f.listIds().indexOf(QStringLiteral("B"))));
        QCOMPARE(reports.back().state, f.model->stateForItem(QStringLiteral("B")));
        // The list report comes second to last, just before B's final report.
        QCOMPARE(reports[reports.size() - 2].list, f.model->predictionList());
        // reports[0] is A, the previous item, which already carries its new transition to B.
        QCOMPARE(reports[0].state.nextVisits.at(QStringLiteral("B")).size(), std::size_t(1));
    }

    void recencyAndFrequencyDecayWithTheGlobalCounter()
    {
        Fixture f;
        f.visit(QStringLiteral("A"), at(2, 9));
        QCOMPARE(f.model->stateForItem(QStringLiteral("A")).crfWeight, 1.0);
        f.visit(QStringLiteral("B"), at(2, 10));
        f.visit(QStringLiteral("A"), at(2, 11));
        const RankState a = f.model->stateForItem(QStringLiteral("A"));
        // A was last visited at counter 1 and is revisited at counter 3, so its weight 1 decays by
        // 2^(-0.1 × 2) before the new visit adds 1.
        QCOMPARE(a.crfWeight, std::pow(2.0, -0.2) + 1.0);
        QCOMPARE(a.visitNumber, 3);
        QCOMPARE(a.numberOfVisits, 2);
        QCOMPARE(a.timeOfLastVisit, at(2, 11));
    }

    void counterStopsAtMaxVisitsAndEachVisitThenAddsOne()
    {
        Fixture f(ListStability::medium, 3);
        for (int i = 0; i < 5; ++i)
            f.visit(i % 2 ? QStringLiteral("B") : QStringLiteral("A"), at(2, 9) + i);
        QCOMPARE(f.model->visitNumber(), 3);
        const double before = f.model->stateForItem(QStringLiteral("A")).crfWeight;
        f.visit(QStringLiteral("A"), at(2, 10));
        // The capped counter equals A's stored counter of 3, so the decay factor is 2^0 = 1 and
        // the weight only gains 1.
        QCOMPARE(f.model->stateForItem(QStringLiteral("A")).crfWeight, before + 1.0);
    }

    // A reset defaults file with records kept: the state's counter is ahead of the
    // global one. The weight must not be multiplied by 2^(0.1 x 500).
    void stateAheadOfTheCounterIsNotInflated()
    {
        Fixture f;
        RankState ahead;
        ahead.visitNumber = 500;
        ahead.numberOfVisits = 40;
        ahead.crfWeight = 3.5;
        // The stored counter of 500 is ahead of the global counter, which is still 0 in this fresh
        // store.
        f.model->setItems({{QStringLiteral("A"), ahead}});
        f.visit(QStringLiteral("A"), at(2, 9));
        const RankState a = f.model->stateForItem(QStringLiteral("A"));
        // 3.5 + 1 with no decay factor at all: a state counter ahead of the global one contributes
        // no decay.
        QCOMPARE(a.crfWeight, 4.5);
        QCOMPARE(a.visitNumber, 1);
    }

    void visitWithoutIdentifierOnlyResetsTheLastItem()
    {
        Fixture f;
        f.visit(QStringLiteral("A"), at(2, 9));
        const auto itemsBefore = f.model->items();
        const auto listBefore = f.model->predictionList();
        f.recorder.reports.clear();
        // With no identifier the model only sets the last item to nil; counters, states, list and
        // reports stay as they were.
        f.model->recordVisit(std::nullopt);
        QCOMPARE(f.model->mostRecentItemID(), nil);
        QCOMPARE(f.model->visitNumber(), 1);
        QVERIFY(f.recorder.reports.empty());
        QVERIFY(f.model->items() == itemsBefore);
        QCOMPARE(f.model->predictionList(), listBefore);

        f.visit(QStringLiteral("B"), at(2, 10));
        // B's visit counts as a transition from nil, and A gets no transition to B.
        QCOMPARE(f.model->stateForItem(nil).nextVisits.count(QStringLiteral("B")), std::size_t(1));
        QCOMPARE(f.model->stateForItem(QStringLiteral("A")).nextVisits.size(), std::size_t(0));
    }

    void countersSurviveARestartUnderTheirKeys()
    {
        Fixture f;
        f.visit(QStringLiteral("A"), at(2, 9));
        f.visit(QStringLiteral("B"), at(2, 10));
        f.model = f.makeModel(ListStability::medium, 1000);
        QCOMPARE(f.model->visitNumber(), 2);
        QCOMPARE(f.model->mostRecentItemID(), QStringLiteral("B"));
        // Both counters are persisted under fixed keys in the defaults file; the item id is saved
        // as a quoted string.
        QCOMPARE(f.store.data(QStringLiteral("AccessRank.visitNumber")), QByteArray("2"));
        QCOMPARE(f.store.data(QStringLiteral("AccessRank.mostRecentItemID")), QByteArray("\"B\""));
        // The first visit after the restart is a transition from the last item before it.
        f.visit(QStringLiteral("A"), at(2, 11));
        QCOMPARE(f.model->stateForItem(QStringLiteral("B")).nextVisits.count(QStringLiteral("A")),
                 std::size_t(1));
        // The counter continues from 2 after the restart instead of starting again at 0.
        QCOMPARE(f.model->stateForItem(QStringLiteral("A")).visitNumber, 3);
    }

    void stabilityBonusHelpsOnlyTheHigherRankedItem_data()
    {
        QTest::addColumn<ListStability>("stability");
        QTest::addColumn<double>("firstScore");  // ranked 0
        QTest::addColumn<double>("secondScore"); // ranked 1
        QTest::addColumn<QString>("expectedFirst");
        // A is ranked 0 in every row, so any bonus goes to A; B has to overcome it.
        QTest::newRow("medium keeps a 0.15 lead out")
            << ListStability::medium << 1.0 << 1.15 << "A";
        QTest::newRow("medium yields to a 0.25 lead")
            << ListStability::medium << 1.0 << 1.25 << "B";
        QTest::newRow("low has no bonus") << ListStability::low << 1.0 << 1.15 << "B";
        QTest::newRow("high keeps a 0.45 lead out") << ListStability::high << 1.0 << 1.45 << "A";
        // Here the higher-ranked item already leads on its own score, and the expected order does
        // not change.
        QTest::newRow("lower-ranked item ahead gets nothing")
            << ListStability::medium << 1.1 << 1.0 << "A";
    }
    void stabilityBonusHelpsOnlyTheHigherRankedItem()
    {
        QFETCH(ListStability, stability);
        QFETCH(double, firstScore);
        QFETCH(double, secondScore);
        QFETCH(QString, expectedFirst);
        Fixture f(stability);
        f.model->setUseTimeWeighting(false);
        f.model->setItems({{QStringLiteral("A"), scoring(firstScore, stability, 0)},
                           {QStringLiteral("B"), scoring(secondScore, stability, 1)}});
        f.model->updatePredictionList();
        QCOMPARE(f.listIds().first(), expectedFirst);
        // The item that wins also has rank 0 written back to its state.
        QCOMPARE(f.model->stateForItem(expectedFirst).rank, 0);
    }

    void equalScoresGoByTheLaterVisit()
    {
        // Low stability gives no rank bonus, so only the time of the last visit separates equal
        // scores: 200 beats 150, which beats 100.
        Fixture f(ListStability::low);
        f.model->setUseTimeWeighting(false);
        f.model->setItems({{QStringLiteral("A"), scoring(1.0, ListStability::low, 0, 100.0)},
                           {QStringLiteral("B"), scoring(1.0, ListStability::low, 1, 200.0)},
                           {QStringLiteral("C"), scoring(1.0, ListStability::low, 2, 150.0)}});
        f.model->updatePredictionList();
        QCOMPARE(f.listIds(), (QStringList{"B", "C", "A"}));
        // Empty states take no place in the list.
        QCOMPARE(f.model->predictionList().size(), std::size_t(3));
    }

    void timeWeight_data()
    {
        QTest::addColumn<QString>("given"); // transitions from one source state
        QTest::addColumn<int>("weekday");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<double>("expected");
        // Expected weights are the factor raised to 0.25; top is the upper clamp of 1.25, and the
        // "clamped low" row uses 0.8 the same way.
        const double top = std::pow(1.25, 0.25);
        QTest::newRow("fewer than 10 either way") << "A@12/2*9,B@3/3*9" << 2 << 12 << "A" << 1.0;
        QTest::newRow("at 00:xx hour 23 is outside") << "A@23/3*20" << 2 << 0 << "A" << 1.0;
        QTest::newRow("at 23:xx hour 23 is inside") << "A@23/3*20" << 2 << 23 << "A" << top;
        QTest::newRow("at 00:xx hour 1 is inside") << "A@1/3*10" << 2 << 0 << "A" << top;
        QTest::newRow("no transitions in, hour count reached")
            << "A@1/3*10" << 2 << 0 << "B" << top;
        QTest::newRow("no transitions in, weekday count reached")
            << "A@5/3*10" << 3 << 20 << "B" << top;
        QTest::newRow("clamped low")
            << "A@12/4,A@3/4*30,B@12/2*10" << 2 << 12 << "A" << std::pow(0.8, 0.25);
        // 1.125 is 0.125 × 9, with nine of A's transitions in the text.
        QTest::newRow("between the clamps")
            << "A@12/3,A@6/3*8,B@12/1*10" << 2 << 12 << "A" << std::pow(1.0 / 1.125, 0.25);
        QTest::newRow("hour and weekday multiply")
            << "A@12/3*2,A@5/2*3,A@6/4*15,B@12/2*10" << 2 << 12 << "A"
            << std::pow((2.0 / (0.125 * 20.0)) * (3.0 / (20.0 / 7.0)), 0.25);
    }
    void timeWeight()
    {
        QFETCH(QString, given);
        QFETCH(int, weekday);
        QFETCH(int, hour);
        QFETCH(QString, candidate);
        QFETCH(double, expected);
        Fixture f;
        // Weekday and hour of "now" decide which stored transitions fall inside the hour and
        // weekday being counted.
        f.clock->setTime(at(weekday, hour));
        f.model->setItems({{QStringLiteral("S"), transitions(given)}});
        QCOMPARE(f.model->timeWeight(candidate), expected);
        const auto items = f.model->items();
        // Also checks the model's kept counts against the reference function, which walks every
        // transition.
        QCOMPARE(f.model->timeWeight(candidate),
                 straightforward::timeWeight(items, candidate, f.clock->now()));
    }

    void transitionListKeepsTheNewestMaxVisits()
    {
        Fixture f;
        // 1000 transitions from X to Y, the oldest being hour 3 on weekday 2; the fixture's cap is
        // 1000.
        RankState x = transitions(QStringLiteral("Y@3/2*1,Y@4/2*999"));
        f.model->setItems({{QStringLiteral("X"), x}, {QStringLiteral("Y"), RankState{}}});
        // Marking X as most recent makes the visit to Y a transition from X.
        f.setMostRecent(QStringLiteral("X"));
        f.visit(QStringLiteral("Y"), at(5, 8));
        const RankState after = f.model->stateForItem(QStringLiteral("X"));
        const auto &list = after.nextVisits.at(QStringLiteral("Y"));
        QCOMPARE(list.size(), std::size_t(1000));
        // The oldest transition was dropped and the new one, hour 8 on weekday 5, was appended at
        // the end.
        QCOMPARE(list.front(), (ItemVisit{QStringLiteral("Y"), 4, 2}));
        QCOMPARE(list.back(), (ItemVisit{QStringLiteral("Y"), 8, 5}));
        // The dropped transition no longer counts for the time weight either.
        f.clock->setTime(at(2, 3));
        QCOMPARE(
            f.model->timeWeight(QStringLiteral("Y")),
            straightforward::timeWeight(f.model->items(), QStringLiteral("Y"), f.clock->now()));
    }

    // With more ranked items than maxVisits, the new item's extra entry must not push
    // the best-ranked items out of the list.
    void appendingANewItemTrimsTheWorstNotTheBest()
    {
        // A cap of 3 also limits the prediction list to three entries.
        Fixture f(ListStability::low, 3);
        f.model->setUseTimeWeighting(false);
        f.model->setItems({{QStringLiteral("A"), scoring(4.0, ListStability::low, 0)},
                           {QStringLiteral("B"), scoring(3.0, ListStability::low, 1)},
                           {QStringLiteral("C"), scoring(2.0, ListStability::low, 2)}});
        f.model->updatePredictionList();
        QCOMPARE(f.listIds(), (QStringList{"A", "B", "C"}));
        // The most recent item is nil, so N's transition comes from nil, which also enters the
        // list.
        f.setMostRecent(nil);
        f.visit(QStringLiteral("N"), at(2, 9));
        // Sorted: A B C N <nil>, then N appended; three entries remain.
        QCOMPARE(f.listIds(), (QStringList{"A", "B", "N"}));
        // The surviving appended N entry keeps its score of 0.
        QCOMPARE(f.model->predictionList().back().score, 0.0);
    }

    void updateRanksWritesPositionsAndReportsEveryEntry()
    {
        Fixture f(ListStability::low);
        f.model->setUseTimeWeighting(false);
        // The stored ranks 5 and 7 are deliberately wrong; updateRanks must replace them with list
        // positions.
        f.model->setItems({{QStringLiteral("A"), scoring(1.0, ListStability::low, 5)},
                           {QStringLiteral("B"), scoring(2.0, ListStability::low, 7)}});
        f.model->updatePredictionList();
        f.recorder.reports.clear();
        f.model->updateRanks();
        // B scores 2 against A's 1, and low stability adds no bonus, so B is first both in the
        // list and in the reports.
        QCOMPARE(f.recorder.order(), (QStringList{"B", "A"}));
        QCOMPARE(f.recorder.reports[0].state.rank, 0);
        QCOMPARE(f.recorder.reports[1].state.rank, 1);
    }

    // The kept transition counts must give the scores the rules give when every
    // candidate walks every transition: random visits, hours and weekdays, a small
    // maxVisits so lists overflow, and a hand-over of the states half way.
    void scoresMatchTheStraightforwardRules_data()
    {
        QTest::addColumn<ListStability>("stability");
        QTest::addColumn<int>("maxVisits");
        QTest::newRow("medium, lists overflow") << ListStability::medium << 6;
        QTest::newRow("high, roomy") << ListStability::high << 1000;
    }
    void scoresMatchTheStraightforwardRules()
    {
        QFETCH(ListStability, stability);
        QFETCH(int, maxVisits);
        Fixture f(stability, maxVisits);
        // A fixed seed makes every run follow the same sequence of visits.
        QRandomGenerator random(7);
        double now = at(1, 0);
        for (int i = 0; i < 400; ++i) {
            // Steps from 1 second up to just under 12 hours, so visits spread across many hours
            // and weekdays.
            now += random.bounded(1, 12 * 3600);
            // Draws 0 to 11; 11, one draw in twelve, records a visit without an identifier.
            const int pick = random.bounded(12);
            if (pick == 11) {
                f.model->recordVisit(std::nullopt);
                continue;
            }
            // pick² mod 9 gives only app0, app1, app4 and app7, for example pick 5 → 25 mod 9 = 7
            // → app7, so items are revisited often.
            f.visit(QStringLiteral("app%1").arg(pick * pick % 9), now);
            if (i == 200) {
                const auto items = f.model->items();
                // A fresh model over the same store receives the old states, simulating a
                // hand-over halfway through.
                f.model = f.makeModel(stability, maxVisits);
                f.model->setItems(items);
                f.model->updatePredictionList();
            }
            // Compares every item at i = 0, 37, 74 and so on, rather than on every step.
            if (i % 37 == 0) {
                const auto items = f.model->items();
                const QString recent = f.model->mostRecentItemID();
                for (const auto &[id, state] : items)
                    QCOMPARE(
                        f.model->score(id),
                        straightforward::score(items, recent, id, f.clock->now(), stability, true));
            }
        }
    }
};

// Runs the slots under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(AccessRankModelTest)
#include "AccessRankModelTest.moc"
