/*
 * Tests OnboardingController, a six-page tour: a welcome page, four instruction pages and a final
 * start-at-login page, with back and next buttons whose symbols and targets depend on the page.
 * Each page gives a picture, a symbol, a title built from key names, text lines and a progress
 * indicator counted over the four middle pages. Finishing from the last page asks for the window
 * to be dismissed, then posts showMainWindow on the default NotificationCenter; closing the window
 * posts nothing. restart goes back to the welcome page and reads the login entry again, while
 * windowBecameKey and windowWillClose switch the welcome animation flag.
 */
#include "TestMain.h"

#include "velmora/settings/OnboardingController.h"

#include "kestrelkit/NotificationCenter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using velmora::LoginItem;
using velmora::OnboardingController;
using Page = OnboardingController::OnboardingPage;

class OnboardingControllerTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh directory per test, so no login entry is left over from an earlier test.
    void init() { m_tmp.reset(new QTemporaryDir); }

    void navigation_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("leftSymbol");
        QTest::addColumn<Page>("left");
        QTest::addColumn<QString>("rightSymbol");
        QTest::addColumn<Page>("right");
        const QString back = QStringLiteral("arrow.left");
        const QString next = QStringLiteral("arrow.right");
        // The welcome page has no back button (empty symbol), and previousPage leaves it in place.
        QTest::newRow("welcome") << Page::welcome << QString() << Page::welcome << next
                                 << Page::manage;
        QTest::newRow("manage") << Page::manage << back << Page::welcome << next << Page::rename;
        QTest::newRow("rename") << Page::rename << back << Page::manage << next
                                << Page::commandAction;
        QTest::newRow("commandAction")
            << Page::commandAction << back << Page::rename << next << Page::optionAction;
        QTest::newRow("optionAction")
            << Page::optionAction << back << Page::commandAction << next << Page::startAtLogin;
        // The last page shows a checkmark instead of a next arrow, and nextPage does not move past
        // it.
        QTest::newRow("startAtLogin") << Page::startAtLogin << back << Page::optionAction
                                      << QStringLiteral("checkmark") << Page::startAtLogin;
    }
    void navigation()
    {
        QFETCH(Page, page);
        QFETCH(QString, leftSymbol);
        QFETCH(Page, left);
        QFETCH(QString, rightSymbol);
        QFETCH(Page, right);
        OnboardingController tour(loginItem());
        tour.setCurrentPage(page);
        QCOMPARE(tour.leftSymbol(), leftSymbol);
        QCOMPARE(tour.rightSymbol(), rightSymbol);
        tour.previousPage();
        QCOMPARE(tour.currentPage(), left);
        // The page is set again because previousPage moved it.
        tour.setCurrentPage(page);
        tour.nextPage();
        QCOMPARE(tour.currentPage(), right);
    }

    void pages_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("indicator");
        // The indicator counts only the four instruction pages, from 1/4 to 4/4.
        QTest::newRow("manage") << Page::manage << "Onboarding1Category"
                                << "menucard"
                                << "Right click to"
                                << QStringList{"Add apps to categories.", "Pin or hide apps."}
                                << "1/4";
        QTest::newRow("rename") << Page::rename << "Onboarding2Section"
                                << "pencil.line"
                                << "Click the pencil icon to"
                                << QStringList{"Edit section title.", "Change section icon."}
                                << "2/4";
        QTest::newRow("commandAction")
            << Page::commandAction << "Onboarding3Command"
            << "command"
            << "Command + number to" << QStringList{"Quickly open top apps."} << "3/4";
        QTest::newRow("optionAction")
            << Page::optionAction << "Onboarding4Option"
            << "option"
            << "Option + number to" << QStringList{"Quickly select app categories."} << "4/4";
        // The final page has no lines and an empty indicator.
        QTest::newRow("startAtLogin") << Page::startAtLogin << "Onboarding5Final"
                                      << "fireworks"
                                      << "Launch Velmora by" << QStringList{} << "";
    }
    void pages()
    {
        QFETCH(Page, page);
        QFETCH(QString, picture);
        QFETCH(QString, symbol);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        QFETCH(QString, indicator);
        // With a Mac's key names the texts are word for word the original ones.
        OnboardingController tour(loginItem(), {QStringLiteral("Command"), QStringLiteral("Option"),
                                                QStringLiteral("space")});
        tour.setCurrentPage(page);
        QCOMPARE(tour.picture(), picture);
        QCOMPARE(tour.symbol(), symbol);
        QCOMPARE(tour.title(), title);
        QCOMPARE(tour.lines(), lines);
        QCOMPARE(tour.indicator(), indicator);
    }

    void thisPlatformNamesItsOwnKeys()
    {
        OnboardingController tour(loginItem());
        // With no key names given, this platform's names are used: the hot key shows as Alt and
        // Space, and the number shortcuts say Ctrl and Alt.
        QCOMPARE(tour.keyCaps(), (QStringList{QStringLiteral("Alt"), QStringLiteral("Space")}));
        tour.setCurrentPage(Page::commandAction);
        QCOMPARE(tour.title(), QStringLiteral("Ctrl + number to"));
        tour.setCurrentPage(Page::optionAction);
        QCOMPARE(tour.title(), QStringLiteral("Alt + number to"));
        QCOMPARE(tour.welcomeTitle(), QStringLiteral("Welcome to Velmora Launcher !"));
        QCOMPARE(tour.welcomeSubtitle(), QStringLiteral("All your applications, one key away."));
    }

    void fivePressesReachTheEndAndFinishShowsTheLauncher()
    {
        OnboardingController tour(loginItem());
        QSignalSpy posted(&kestrelkit::NotificationCenter::defaultCenter(),
                          &kestrelkit::NotificationCenter::posted);
        QStringList order;
        // Both handlers append to one list, so the test sees the order of the dismissal and the
        // notification.
        connect(&tour, &OnboardingController::dismissRequested, this,
                [&] { order << QStringLiteral("dismiss"); });
        connect(&kestrelkit::NotificationCenter::defaultCenter(),
                &kestrelkit::NotificationCenter::posted, this,
                [&](const QString &name) { order << name; });

        // Five presses go from welcome through the four instruction pages to startAtLogin, and
        // nothing is requested on the way.
        for (int i = 0; i < 5; ++i)
            tour.nextPage();
        QCOMPARE(tour.currentPage(), Page::startAtLogin);
        QCOMPARE(tour.rightSymbol(), QStringLiteral("checkmark"));
        QVERIFY(order.isEmpty());

        // A press on the final page finishes the tour: dismissRequested comes first, then
        // showMainWindow.
        tour.nextPage();
        // QTRY_COMPARE runs the event loop until the lists match or it times out, so a queued
        // notification still counts.
        QTRY_COMPARE(order,
                     (QStringList{QStringLiteral("dismiss"), QStringLiteral("showMainWindow")}));
    }

    void closingTheWindowPostsNothingAndReopeningStartsAnew()
    {
        OnboardingController tour(loginItem());
        QSignalSpy posted(&kestrelkit::NotificationCenter::defaultCenter(),
                          &kestrelkit::NotificationCenter::posted);
        QSignalSpy animation(&tour, &OnboardingController::velmoraAnimationChanged);
        // Becoming the key window starts the welcome animation.
        tour.windowBecameKey();
        QVERIFY(tour.velmoraAnimation());
        tour.nextPage();
        tour.nextPage();
        // Closing mid-tour stops the animation and, unlike finishing, posts nothing.
        tour.windowWillClose();
        QVERIFY(!tour.velmoraAnimation());
        // The short wait lets any queued notification arrive before checking that none was posted.
        QTest::qWait(10);
        QCOMPARE(posted.count(), 0);

        tour.restart();
        QCOMPARE(tour.currentPage(), Page::welcome);
        tour.windowBecameKey(); // the welcome animation runs again
        QVERIFY(tour.velmoraAnimation());
        // Three changes so far: on when the window became key, off at close, on again after
        // restart.
        QCOMPARE(animation.count(), 3);

        // Reopened from About after the window was only hidden (never closed).
        tour.restart();
        // The animation was on, so restart turns it off and windowBecameKey turns it on again: two
        // more signals, five in all.
        tour.windowBecameKey();
        QVERIFY(tour.velmoraAnimation());
        QCOMPARE(animation.count(), 5);
    }

    void lastPageSwitchRegistersTheLoginItem()
    {
        const LoginItem item = loginItem();
        OnboardingController tour(item);
        // No entry exists yet in the fresh directory, so the switch starts off.
        QVERIFY(!tour.isStartAtLoginEnable());
        tour.setStartAtLoginEnable(true);
        QVERIFY(QFile::exists(item.entryPath()));
        tour.setStartAtLoginEnable(false);
        QVERIFY(!QFile::exists(item.entryPath()));

        // Enabled elsewhere (the General tab) while the window was away: read again on restart.
        QVERIFY(item.enable().succeeded());
        QSignalSpy changed(&tour, &OnboardingController::isStartAtLoginEnableChanged);
        // restart reads the entry written above and emits one change.
        tour.restart();
        QVERIFY(tour.isStartAtLoginEnable());
        QCOMPARE(changed.count(), 1);
    }

private:
    // Every call points at the same autostart folder, so items made within one test see each
    // other's entry files.
    LoginItem loginItem() const
    {
        return LoginItem(m_tmp->filePath(QStringLiteral("autostart")), QStringLiteral("velmora"));
    }
    std::unique_ptr<QTemporaryDir> m_tmp;
};

int runOnboardingControllerTest(int argc, char *argv[])
{
    OnboardingControllerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OnboardingControllerTest.moc"
