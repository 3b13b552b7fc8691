// The launch sequence and its three triggers, against a fake workspace.

#include "LauncherFixture.h"

#include "velmora/library/AppWorkspace.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Records every open and action call in opened, so tests can check what was opened and in which
// order. Any path containing Broken fails with "Cannot open " followed by the path.
class FakeWorkspace final : public AppWorkspace {
public:
    QImage loadIcon(const QString &, int) override { return {}; }
    OperationResult open(const QString &path) override
    {
        opened.append(path);
        if (path.contains(QLatin1String("Broken")))
            return OperationResult::failure(QStringLiteral("Cannot open ") + path);
        return OperationResult::success();
    }
    OperationResult openAction(const QString &path, const QString &actionID) override
    {
        opened.append(path + QLatin1Char('#') + actionID);
        return OperationResult::success();
    }
    QStringList opened;
};

// Installs the fake workspace as current and fills First with Mail, Maps, Music and Broken and
// Second with Notes. The destructor resets the current workspace to null.
struct Launcher {
    Launcher()
    {
        AppWorkspace::setCurrent(&workspace);
        Category *first = f.category(QStringLiteral("First"), 1);
        Category *second = f.category(QStringLiteral("Second"), 2);
        LauncherContent content{{first, {}}, {second, {}}};
        for (const char *name : {"Mail", "Maps", "Music", "Broken"})
            content[0].apps.append(f.app(QString::fromUtf8(name), first));
        content[1].apps.append(f.app(QStringLiteral("Notes"), second));
        f.model->setLauncherContent(content);
        // Grid rows in this layout: 0 is the First header, 1 holds Mail, Maps and Music, 2 holds
        // Broken, 3 is the Second header and 4 holds Notes.
        f.model->setTotalWidth(
            400); // 3 columns: [First] / Mail Maps Music / Broken _ _ / [Second] / Notes _ _
        // Lets queued work from the content and width changes run before any test uses the grid.
        QCoreApplication::processEvents();
        // Each analytics call is recorded as name:by, and "by" must be its only parameter.
        f.model->setAnalyticsSignal([this](const QString &name, const QVariantMap &parameters) {
            signals_.append(name + QLatin1Char(':') +
                            parameters.value(QStringLiteral("by")).toString());
            QCOMPARE(parameters.size(), 1);
        });
    }
    ~Launcher() { AppWorkspace::setCurrent(nullptr); }

    // The dismissal must come before the application is opened.
    LauncherViewObject::DismissWindow dismiss()
    {
        // Counts dismissals and checks that nothing was opened yet. A failing QVERIFY here returns
        // only from the lambda.
        return [this] {
            ++dismissals;
            QVERIFY(workspace.opened.isEmpty());
        };
    }

    // Opening happens after the launch call returns, so the test waits up to 5000 ms for
    // launchFinished.
    void waitForLaunch()
    {
        QSignalSpy finished(f.model.get(), &LauncherViewObject::launchFinished);
        QVERIFY(finished.wait(5000));
    }

    // Looks up the ranking state under the same /apps/<name>.desktop path that pathOf builds.
    int visitsOf(const QString &name)
    {
        auto future =
            f.rank->stateForItem(QStringLiteral("/apps/") + name + QStringLiteral(".desktop"));
        await(future);
        return int(future.result().numberOfVisits);
    }

    LauncherFixture f;
    FakeWorkspace workspace;
    QStringList signals_;
    int dismissals = 0;
};

QString pathOf(const char *name)
{
    return QStringLiteral("/apps/") + QString::fromUtf8(name) + QStringLiteral(".desktop");
}

} // namespace

class LaunchSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void returnOpensTheHighlightedApplication();
    void returnWithoutAnApplicationDoesNothing_data();
    void returnWithoutAnApplicationDoesNothing();
    void doubleClick();
    void commandNumber_data();
    void commandNumber();
    void failedOpeningStillCountsAndDismisses();
    void desktopActionCountsAsAVisitOfItsApplication();
};

void LaunchSequenceTest::returnOpensTheHighlightedApplication()
{
    Launcher l;
    // Row 1, column 1 is Maps.
    l.f.model->setHighlightItemY(1);
    l.f.model->setHighlightItemX(1);
    QVERIFY(l.f.model->launchHighlighted(l.dismiss()));
    QCOMPARE(l.dismissals, 1);
    l.waitForLaunch();
    QCOMPARE(l.workspace.opened, QStringList{pathOf("Maps")});
    QCOMPARE(l.signals_, QStringList{QStringLiteral("Launcher.launchApp:Enter")});
    QCOMPARE(l.visitsOf(QStringLiteral("Maps")), 1);
    QVERIFY(l.f.output.isEmpty());
}

void LaunchSequenceTest::returnWithoutAnApplicationDoesNothing_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("x");
    // Row 0 is a header, row 2 column 2 is empty after Broken, and row 9 lies past the last row,
    // 4.
    QTest::newRow("header") << 0 << 0;
    QTest::newRow("spacer") << 2 << 2;
    QTest::newRow("outside the grid") << 9 << 0;
}

void LaunchSequenceTest::returnWithoutAnApplicationDoesNothing()
{
    QFETCH(int, y);
    QFETCH(int, x);
    Launcher l;
    l.f.model->setHighlightItemY(y);
    l.f.model->setHighlightItemX(x);
    QVERIFY(!l.f.model->launchHighlighted(l.dismiss()));
    QCoreApplication::processEvents();
    QCOMPARE(l.dismissals, 0);
    QVERIFY(l.workspace.opened.isEmpty());
}

void LaunchSequenceTest::doubleClick()
{
    Launcher l;
    QSignalSpy dismissed(l.f.model.get(), &LauncherViewObject::dismissWindow);
    // Row 4, column 0 is Notes.
    QVERIFY(l.f.model->launchTile(4, 0)); // the screen's form dismisses by signal
    QCOMPARE(dismissed.count(), 1);
    l.waitForLaunch();
    QCOMPARE(l.workspace.opened, QStringList{pathOf("Notes")});
    QCOMPARE(l.signals_, QStringList{QStringLiteral("Launcher.launchApp:DoubleClick")});
}

void LaunchSequenceTest::commandNumber_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<bool>("numbersShown");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // empty: nothing opens

    // Without search text, key k picks the k-th tile of the first category: 3 is Music, 4 is
    // Broken, and 5 has no tile. With "m", numbering follows the search grid, where Maps is
    // expected second.
    QTest::newRow("third tile of the first category") << "" << true << "3" << pathOf("Music");
    QTest::newRow("fourth") << "" << true << "4" << pathOf("Broken");
    QTest::newRow("no tile has 5") << "" << true << "5"
                                   << "";
    QTest::newRow("not a digit") << "" << true << "x"
                                 << "";
    QTest::newRow("numbers hidden") << "" << false << "1"
                                    << "";
    QTest::newRow("search grid") << "m" << true << "2" << pathOf("Maps");
}

void LaunchSequenceTest::commandNumber()
{
    QFETCH(QString, searchText);
    QFETCH(bool, numbersShown);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    Launcher l;
    l.f.model->setSearchText(searchText);
    const bool launched = l.f.model->launchCommandNumber(key, numbersShown, l.dismiss());
    QCOMPARE(launched, !expected.isEmpty());
    QCOMPARE(l.dismissals, launched ? 1 : 0);
    if (!launched) {
        QCoreApplication::processEvents();
        QVERIFY(l.workspace.opened.isEmpty());
        return;
    }
    l.waitForLaunch();
    QCOMPARE(l.workspace.opened, QStringList{expected});
    // A failed open of Broken records no analytics signal, so that check is skipped.
    if (!expected.contains(QLatin1String("Broken")))
        QCOMPARE(l.signals_, QStringList{QStringLiteral("Launcher.launchApp:Command-Shortcut")});
}

// Row 2, column 0 is Broken. The failed open still dismisses, writes its message to the output and
// counts a visit, but records no analytics signal.
void LaunchSequenceTest::failedOpeningStillCountsAndDismisses()
{
    Launcher l;
    QVERIFY(l.f.model->launchTile(2, 0, l.dismiss()));
    QCOMPARE(l.dismissals, 1);
    l.waitForLaunch();
    QCOMPARE(l.workspace.opened, QStringList{pathOf("Broken")});
    QVERIFY(l.signals_.isEmpty());
    QCOMPARE(l.f.output, QStringList{QStringLiteral("Cannot open ") + pathOf("Broken")});
    QCOMPARE(l.visitsOf(QStringLiteral("Broken")), 1);
}

void LaunchSequenceTest::desktopActionCountsAsAVisitOfItsApplication()
{
    Launcher l;
    QSignalSpy dismissed(l.f.model.get(), &LauncherViewObject::dismissWindow);
    // An unknown path returns false without dismissing, so only the Maps action emits
    // dismissWindow.
    QVERIFY(!l.f.model->launchAction(QStringLiteral("/apps/Nothing.desktop"), "new-window"));
    QVERIFY(l.f.model->launchAction(pathOf("Maps"), QStringLiteral("new-private-window")));
    QCOMPARE(dismissed.count(), 1);
    l.waitForLaunch();
    QCOMPARE(l.workspace.opened, QStringList{pathOf("Maps") + "#new-private-window"});
    QCOMPARE(l.visitsOf(QStringLiteral("Maps")), 1);
    QCOMPARE(l.signals_, QStringList{QStringLiteral("Launcher.launchApp:Action")});
}

QTEST_GUILESS_MAIN(LaunchSequenceTest)
#include "LaunchSequenceTest.moc"
