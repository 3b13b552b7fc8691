// The settings window and the onboarding as the user drives them: QML views on the real
// models, clicked headless. With VELMORA_SCREENSHOT_DIR set, every screen is also saved
// as a PNG in the light and the dark palette.
#include "velmora/discovery/FolderManager.h"
#include "velmora/settings/AboutModel.h"
#include "velmora/settings/FoldersSettingsModel.h"
#include "velmora/settings/GeneralSettingsModel.h"
#include "velmora/settings/HotKeyGuide.h"
#include "velmora/settings/OnboardingController.h"
#include "velmora/settings/SettingsTabController.h"

#include "kestrelkit/BundleInfo.h"
#include "kestrelkit/DefaultsStore.h"
#include "kestrelkit/NotificationCenter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

// Registers the statically linked Settings QML module, so the qrc:/qt/qml/Velmora/Settings/ files
// that open() loads can resolve their types.
Q_IMPORT_QML_PLUGIN(Velmora_SettingsPlugin)

using namespace velmora;

namespace {

// Searches depth-first, checking the item before its children in childItems() order, and returns
// the first match. If two items share a name, the one met first in tree order wins; nullptr means
// no match.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Works like findItem but collects every match. It appends to out without clearing it, so a caller
// that retries must empty the list first.
void findAll(QQuickItem *root, const QString &name, QList<QQuickItem *> &out)
{
    if (root->objectName() == name)
        out.append(root);
    for (QQuickItem *child : root->childItems())
        findAll(child, name, out);
}

// An item counts as shown only if it and every ancestor are visible with opacity above 0.01. A
// parent that has faded out mid-animation therefore hides its children too.
bool shows(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    return true;
}

// QTest mouse calls take a QPoint, so the scene position is rounded. For example, a 100x40 item at
// scene (10,20) gives (60,40).
QPoint centre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Every text that shows lies wholly inside the window.
QStringList clippedTexts(QQuickWindow *window)
{
    QStringList out;
    // Allows one pixel of slack on each side for rounding. A 500x340 window gives a rect from
    // (-1,-1) that is 502x342.
    const QRectF bounds(QPointF(-1, -1), QSizeF(window->size()) + QSizeF(2, 2));
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        // A hidden or faded item prunes its whole subtree, so texts inside it are never checked.
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        // Text items are recognised by class name: any QQuickText class, or any class whose name
        // contains "Label".
        const QByteArray type = item->metaObject()->className();
        if (type.startsWith("QQuickText") || type.contains("Label")) {
            const QString text = item->property("text").toString();
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // Empty texts are ignored, including items whose "text" property is not set. Each
            // report gives the text and its scene rect.
            if (!text.isEmpty() && !bounds.contains(r))
                out << QStringLiteral("\"%1\" at %2,%3 %4x%5")
                           .arg(text)
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height());
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(window->contentItem());
    return out;
}

// Only the Active and Inactive groups get the full set of roles. Disabled gets just the three text
// roles greyed, and its other roles keep QPalette's defaults.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2a, 0x2c, 0x37), base(0x1f, 0x20, 0x28), text(0xe9, 0xea, 0xf0);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        // lighter(110) raises the brightness by 10%, and lighter(140) and darker(150) below work
        // the same way, so the bevel roles track the window colour.
        p.setColor(group, QPalette::AlternateBase, window.lighter(110));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor(0x37, 0x39, 0x47));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor(0x5b, 0x74, 0xf0));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::PlaceholderText, QColor(0x9a, 0x9b, 0xa8));
        p.setColor(group, QPalette::Light, window.lighter(140));
        p.setColor(group, QPalette::Midlight, window.lighter(120));
        p.setColor(group, QPalette::Mid, window.darker(120));
        p.setColor(group, QPalette::Dark, window.darker(150));
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x8a));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x8a));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x8a));
    return p;
}

QPalette lightPalette()
{
    // The QPalette(button, window) constructor derives every role from these two colours. The loop
    // then overrides only Window, Base and Highlight.
    QPalette p(QColor(0xef, 0xf0, 0xf3), QColor(0xf6, 0xf7, 0xf9));
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor(0xf6, 0xf7, 0xf9));
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Highlight, QColor(0x4f, 0x6b, 0xed));
    }
    return p;
}

} // namespace

class SettingsQmlTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A fixed style keeps sizes, clipping checks and screenshots independent of the platform's
        // default style.
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
        // Light is the default palette. screensShowWithoutClipping sets it back after trying dark.
        QGuiApplication::setPalette(lightPalette());
    }

    void init()
    {
        // Each test gets a new temporary dir holding three empty folders. Replacing m_tmp removes
        // the previous test's dir.
        m_tmp = std::make_unique<QTemporaryDir>();
        for (const char *name : {"Portable Apps", "Games", "Emulators"})
            QDir(m_tmp->path()).mkdir(QLatin1String(name));
        // The defaults store and the autostart entry both live in the temp dir, so no test writes
        // to the user's real settings or autostart.
        m_store = std::make_unique<kestrelkit::DefaultsStore>(
            m_tmp->filePath(QStringLiteral("defaults.json")));
        m_loginItem = std::make_unique<LoginItem>(m_tmp->filePath(QStringLiteral("autostart")),
                                                  QStringLiteral("velmora"));
        m_folderManager = std::make_unique<FolderManager>(m_store.get());
        m_bundle = std::make_unique<kestrelkit::BundleInfo>(kestrelkit::BundleInfo::main());
        // A new engine per test means no cached components or singletons carry over between tests.
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    // The window goes first because its bindings reference the models, and the engine goes last
    // because it created the window. The store, login item and folder manager survive until the
    // next init() replaces them.
    void cleanup()
    {
        m_window.reset();
        m_tabs.reset();
        m_general.reset();
        m_folders.reset();
        m_about.reset();
        m_onboarding.reset();
        m_engine.reset();
    }

    void startAtLoginSwitchWritesAndRemovesTheAutostartEntry()
    {
        // Both checks poll with QTRY_, so the model may act after the event loop turns.
        openSettings();
        QQuickItem *toggle = item("startAtLoginSwitch");
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(toggle));
        QTRY_VERIFY(QFile::exists(m_loginItem->entryPath()));
        QVERIFY(toggle->property("checked").toBool());

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(toggle));
        QTRY_VERIFY(!QFile::exists(m_loginItem->entryPath()));
        QVERIFY(!toggle->property("checked").toBool());
    }

    void refusedStartAtLoginTurnsTheSwitchBackAndSaysWhy()
    {
        // An ordinary file named "blocker" stands where a directory would be needed. An autostart
        // path beneath it can never be created.
        QFile blocker(m_tmp->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // This must be replaced before openSettings(), because GeneralSettingsModel is built there
        // from *m_loginItem.
        m_loginItem = std::make_unique<LoginItem>(blocker.fileName() + QStringLiteral("/autostart"),
                                                  QStringLiteral("velmora"));
        openSettings();
        QQuickItem *toggle = item("startAtLoginSwitch");
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(toggle));
        // After the failed write, the switch must fall back to unchecked and the error text must
        // name the offending path.
        QTRY_VERIFY(shows(item("startAtLoginError")));
        QVERIFY(!toggle->property("checked").toBool());
        QVERIFY(item("startAtLoginError")
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("blocker")));
    }

    void appearanceSwitchesStoreAndTellTheShell_data()
    {
        QTest::addColumn<QString>("switchName");
        QTest::addColumn<QString>("key");
        // Each row pairs a switch's objectName with the DefaultsStore key it writes.
        QTest::newRow("menubar icon") << "showMenubarIconSwitch"
                                      << "settings.showMenubarIcon";
        QTest::newRow("dock icon") << "showDockIconSwitch"
                                   << "settings.showDockIcon";
    }
    void appearanceSwitchesStoreAndTellTheShell()
    {
        QFETCH(QString, switchName);
        QFETCH(QString, key);
        openSettings();
        QSignalSpy tray(m_general.get(), &GeneralSettingsModel::showMenubarIconChanged);
        QSignalSpy taskbar(m_general.get(), &GeneralSettingsModel::showDockIconChanged);
        // The spy is chosen by whether the key contains "Menubar". The other spy must stay at
        // zero, which proves each switch emits only its own change.
        QSignalSpy &spy = key.contains(QLatin1String("Menubar")) ? tray : taskbar;
        QSignalSpy &other = key.contains(QLatin1String("Menubar")) ? taskbar : tray;

        QQuickItem *toggle = item(switchName);
        // Both switches start checked on a fresh store. The first click turns the switch off and
        // stores the raw bytes "false".
        QVERIFY(toggle->property("checked").toBool());
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(toggle));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(m_store->data(key), std::optional<QByteArray>("false"));

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(toggle));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
        QCOMPARE(m_store->data(key), std::optional<QByteArray>("true"));
        QCOMPARE(other.count(), 0);
    }

    void windowFollowsTheSelectedTabsSize()
    {
        openSettings();
        // The window's height is the selected tab's preferred height plus the toolbar. General is
        // 500x300, so toolbar + 300.
        const int toolbar = int(item("settingsToolbar")->height());
        QCOMPARE(m_window->width(), 500);
        QCOMPARE(m_window->height(), toolbar + 300);

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(item("settingsTab1")));
        // The height is polled because the resize follows the tab change rather than the click
        // itself.
        QTRY_COMPARE(m_window->height(), toolbar + 400);
        QCOMPARE(m_tabs->currentIndex(), 1);

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(item("settingsTab0")));
        QTRY_COMPARE(m_window->height(), toolbar + 300);

        // A notification posted from outside QML selects the Permissions tab too, and the window
        // follows it to 400 high.
        kestrelkit::NotificationCenter::defaultCenter().post(
            QStringLiteral("showPreferencePermissions"));
        QTRY_COMPARE(m_window->height(), toolbar + 400);
    }

    void folderListAddsRemovesAndRefusesDuplicates()
    {
        openSettings();
        m_tabs->setCurrentIndex(SettingsTabController::Permissions);
        // Folders are added through the model rather than a file dialog, and each must be
        // accepted.
        for (const char *name : {"Portable Apps", "Games", "Emulators"})
            QVERIFY(
                m_folders->addFolder(QUrl::fromLocalFile(m_tmp->filePath(QLatin1String(name)))));
        QQuickItem *list = item("folderList");
        QTRY_COMPARE(list->property("count").toInt(), 3);

        // "Games" is already listed, so addFolder refuses it. The message shows, and the count
        // stays at 3.
        QVERIFY(
            !m_folders->addFolder(QUrl::fromLocalFile(m_tmp->filePath(QStringLiteral("Games")))));
        QTRY_VERIFY(shows(item("folderMessage")));
        QCOMPARE(list->property("count").toInt(), 3);
        QVERIFY(shows(item("restartNote")));

        QList<QQuickItem *> removeButtons;
        // The comma expression clears the list, refills it and yields the size test. QTRY_VERIFY
        // re-runs all three until the three delegates exist.
        QTRY_VERIFY((removeButtons.clear(),
                     findAll(list, QStringLiteral("removeFolderButton"), removeButtons),
                     removeButtons.size() == 3));
        // Sorting by scene y puts the buttons in row order, so index 1 is the middle row. The
        // final check confirms that this was "Games", leaving the other two in their original
        // order.
        std::sort(removeButtons.begin(), removeButtons.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({}).y() < b->mapToScene({}).y();
        });
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(removeButtons.at(1)));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QCOMPARE(m_folderManager->paths(),
                 (QStringList{m_tmp->filePath(QStringLiteral("Portable Apps")),
                              m_tmp->filePath(QStringLiteral("Emulators"))}));
    }

    void aboutShowsTheVersionAndTheIconAsksForTheOnboarding()
    {
        openSettings();
        m_tabs->setCurrentIndex(SettingsTabController::About);
        QSignalSpy asked(m_about.get(), &AboutModel::onboardingRequested);
        QTRY_VERIFY(shows(item("aboutIcon")));
        // The visible version label must be exactly the model's versionText().
        QCOMPARE(item("aboutVersion")->property("text").toString(), m_about->versionText());
        QCOMPARE(item("aboutIcon")->property("status").toInt(),
                 1); // Image.Ready: our icon is there
        // A double-click on the icon asks for the onboarding through the model's signal. The test
        // opens no window itself.
        QTest::mouseDClick(m_window.get(), Qt::LeftButton, {}, centre(item("aboutIcon")));
        QTRY_COMPARE(asked.count(), 1);
    }

    void onboardingWalksTheTourAndFinishes()
    {
        openOnboarding();
        // The spy is created after openOnboarding(), so only posts made during the tour are
        // counted.
        QSignalSpy posted(&kestrelkit::NotificationCenter::defaultCenter(),
                          &kestrelkit::NotificationCenter::posted);
        using Page = OnboardingController::OnboardingPage;

        click("welcomeNextButton");
        QTRY_COMPARE(m_onboarding->currentPage(), Page::manage);
        // The previous page is still animating out, so a click before leftButton shows could miss
        // it.
        QTRY_VERIFY(shows(item("leftButton"))); // the page change animates in
        click("leftButton");
        QTRY_COMPARE(m_onboarding->currentPage(), Page::welcome);

        click("welcomeNextButton");
        // From manage, four forward steps reach startAtLogin. Each step waits for the button to
        // show again after the page transition.
        for (int i = 0; i < 4; ++i) {
            QTRY_VERIFY(shows(item("rightButton")));
            click("rightButton");
        }
        QTRY_COMPARE(m_onboarding->currentPage(), Page::startAtLogin);
        QTRY_VERIFY(shows(item("keyRow")));
        // The last page shows the key row in place of the page indicator.
        QVERIFY(!shows(item("pageIndicator")));

        click("onboardingStartAtLoginSwitch");
        QTRY_VERIFY(QFile::exists(m_loginItem->entryPath()));

        // Nothing is posted before the finish. The final rightButton click hides the window and
        // posts exactly one showMainWindow.
        QVERIFY(posted.isEmpty());
        click("rightButton");
        QTRY_VERIFY(!m_window->isVisible());
        QTRY_COMPARE(posted.count(), 1);
        QCOMPARE(posted.at(0).at(0).toString(), QStringLiteral("showMainWindow"));
    }

    // Right to left, a page's picture is the mirrored drawing, on the other side of its
    // panel, and the arrow keys follow the pages' direction.
    void tourPicturesMirrorRightToLeft_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void tourPicturesMirrorRightToLeft()
    {
        QFETCH(bool, rightToLeft);
        // The layout direction is application-wide. The scope guard restores left to right even
        // when a check returns early, so later tests run left to right.
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const auto restore =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        openOnboarding();
        click("welcomeNextButton");
        QQuickItem *picture = item(QStringLiteral("pagePicture"));
        QVERIFY(picture);
        QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready: the file exists
        const QString source = picture->property("source").toUrl().toString();
        // Right to left, the picture source switches to the "-rtl.svg" file. The title's centre
        // lies left of the picture's centre only in that case, so the picture has moved to the
        // other side.
        QCOMPARE(source.endsWith(QLatin1String("-rtl.svg")), rightToLeft);
        const qreal pictureMiddle = picture->mapToScene(picture->boundingRect().center()).x();
        QQuickItem *title = item(QStringLiteral("pageTitle"));
        const qreal titleMiddle = title->mapToScene(title->boundingRect().center()).x();
        QCOMPARE(titleMiddle < pictureMiddle, rightToLeft);

        // The arrow key that goes on points the way the pages run.
        const int page = int(m_onboarding->currentPage());
        // Right to left, Key_Left moves forward one page (page + 1) and Key_Right moves back.
        QTest::keyClick(m_window.get(), rightToLeft ? Qt::Key_Left : Qt::Key_Right);
        QTRY_COMPARE(int(m_onboarding->currentPage()), page + 1);
        QTest::keyClick(m_window.get(), rightToLeft ? Qt::Key_Right : Qt::Key_Left);
        QTRY_COMPARE(int(m_onboarding->currentPage()), page);
    }

    // The last page promises the keys only when they work, and offers the desktop's fix.
    void finalPageTellsWhetherTheKeyWorks_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QStringList>("windowMenu");
        QTest::addColumn<bool>("keysShown");
        QTest::addColumn<QString>("headline");
        // In the GNOME row, "<Alt>space" in the window-menu list stands for the desktop's own use
        // of the combination set at setKeys. The key then counts as bound but still does not work.
        QTest::newRow("bound") << true << QStringList() << true << "Press Alt + Space";
        QTest::newRow("GNOME's window menu owns it")
            << true << QStringList{"<Alt>space"} << false << "GNOME's window menu";
        QTest::newRow("refused") << false << QStringList() << false << "does not work here";
    }
    void finalPageTellsWhetherTheKeyWorks()
    {
        QFETCH(bool, bound);
        QFETCH(QStringList, windowMenu);
        QFETCH(bool, keysShown);
        QFETCH(QString, headline);
        QStringList gnomeCalls;
        HotKeyGuide::Gnome gnome;
        // The GNOME hooks report that nothing is installed, and install only records the call and
        // reports success, so no real desktop setting is touched.
        gnome.isInstalled = [] { return false; };
        gnome.install = [&gnomeCalls](QKeyCombination, QString *) {
            gnomeCalls << QStringLiteral("install");
            return true;
        };
        // The lambda answers every lookup with this row's windowMenu list, whatever keys are asked
        // for.
        HotKeyGuide guide(DesktopShortcuts(DesktopShortcuts::Desktop::gnome,
                                           {QString(),
                                            [windowMenu](const QString &, const QString &) {
                                                return std::optional<QStringList>(windowMenu);
                                            }}),
                          gnome, {});
        guide.setKeys(QKeyCombination(Qt::AltModifier, Qt::Key_Space));
        if (bound)
            guide.setBound();
        else
            guide.setFailed(QStringLiteral("no portal"));
        openOnboarding();
        // The guide is attached after the window exists, and the controller jumps straight to the
        // last page instead of walking the tour.
        m_onboarding->setHotKeyGuide(&guide);
        m_onboarding->setCurrentPage(OnboardingController::OnboardingPage::startAtLogin);
        QTRY_VERIFY(shows(item("hotKeyHeadline")));
        QVERIFY2(item("hotKeyHeadline")->property("text").toString().contains(headline),
                 qPrintable(item("hotKeyHeadline")->property("text").toString()));
        QCOMPARE(shows(item("keyRow")), keysShown);
        // The GNOME button appears exactly when the key row is hidden, which is true in both rows
        // where the key does not work.
        QCOMPARE(shows(item("gnomeShortcutButton")), !keysShown);
        if (!keysShown) {
            QVERIFY(gnomeCalls.isEmpty()); // nothing changes before the user asks
            click("gnomeShortcutButton");
            QCOMPARE(gnomeCalls, QStringList{"install"});
        }
        // guide is a local that dies when this function returns. The window is closed and the
        // controller released from the guide first, before cleanup() would tear the window down.
        m_window.reset();
        m_onboarding->setHotKeyGuide(nullptr);
    }

    void screensShowWithoutClipping_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screensShowWithoutClipping()
    {
        QFETCH(bool, dark);
        QGuiApplication::setPalette(dark ? darkPalette() : lightPalette());
        const QString shade = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // Two folders give the Permissions list rows to render. addFolder's result is not checked
        // here.
        for (const char *name : {"Portable Apps", "Games"})
            m_folderManager->addFolder(QUrl::fromLocalFile(m_tmp->filePath(QLatin1String(name))));

        openSettings();
        // The names follow tab index order and feed the file names, such as
        // "settings-permissions-dark".
        const char *tabNames[] = {"general", "permissions", "about"};
        for (int tab = 0; tab < 3; ++tab) {
            m_tabs->setCurrentIndex(tab);
            // 150 ms lets the window's resize and the tab switch settle before the texts are
            // measured.
            QTest::qWait(150);
            const QStringList clipped = clippedTexts(m_window.get());
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
            save(m_window.get(),
                 QStringLiteral("settings-%1-%2").arg(QLatin1String(tabNames[tab]), shade));
        }
        m_window.reset();

        openOnboarding();
        // windowBecameKey() starts the welcome page's animation, which the 1.5 s wait lets finish.
        m_onboarding->windowBecameKey();
        QTest::qWait(1500); // let the welcome spring settle
        for (int page = 0; page < 6; ++page) {
            m_onboarding->setCurrentPage(OnboardingController::OnboardingPage(page));
            // Page 0 has already settled. Every later page gets 700 ms to finish its transition
            // before it is checked and grabbed as "onboarding-<page>-<shade>".
            QTest::qWait(page == 0 ? 0 : 700);
            const QStringList clipped = clippedTexts(m_window.get());
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
            save(m_window.get(), QStringLiteral("onboarding-%1-%2").arg(page).arg(shade));
        }
        // The light palette is restored for the tests that run after this one.
        QGuiApplication::setPalette(lightPalette());
    }

private:
    void openSettings()
    {
        // Fresh models are built on each call over the per-test login item, store and folder
        // manager. They reach QML as the initial properties tabs, general, folders and about.
        m_tabs = std::make_unique<SettingsTabController>();
        m_general = std::make_unique<GeneralSettingsModel>(*m_loginItem, m_store.get());
        m_folders = std::make_unique<FoldersSettingsModel>(*m_folderManager);
        // The URL callback returns true without acting, so nothing leaves the test.
        m_about = std::make_unique<AboutModel>(*m_bundle, [](const QUrl &) { return true; });
        open(QStringLiteral("SettingsWindow.qml"),
             {{QStringLiteral("tabs"), QVariant::fromValue(m_tabs.get())},
              {QStringLiteral("general"), QVariant::fromValue(m_general.get())},
              {QStringLiteral("folders"), QVariant::fromValue(m_folders.get())},
              {QStringLiteral("about"), QVariant::fromValue(m_about.get())}});
    }

    void openOnboarding()
    {
        // The onboarding controller is built on the same login item, so its start-at-login switch
        // writes the entry in the temp dir.
        m_onboarding = std::make_unique<OnboardingController>(*m_loginItem);
        open(QStringLiteral("OnboardingWindow.qml"),
             {{QStringLiteral("controller"), QVariant::fromValue(m_onboarding.get())}});
    }

    void open(const QString &file, const QVariantMap &properties)
    {
        // A QVERIFY in this helper ends only open() on failure. The failure is still recorded
        // against the running test.
        QQmlComponent component(m_engine.get(),
                                QUrl(QStringLiteral("qrc:/qt/qml/Velmora/Settings/") + file));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The root object must be a QQuickWindow, and m_window takes ownership of it. Any other
        // root type casts to null and fails the next check.
        m_window.reset(
            qobject_cast<QQuickWindow *>(component.createWithInitialProperties(properties)));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_window->show();
        // Waiting for exposure ensures clicks and grabs hit a rendered scene.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QQuickItem *item(const QString &name)
    {
        // Names the missing item in the log, since callers only see a nullptr.
        QQuickItem *found = findItem(m_window->contentItem(), name);
        if (!found)
            qWarning("no item named %s", qPrintable(name));
        return found;
    }

    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        QVERIFY(target);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(target));
        // The 60 ms pause lets handlers and short transitions run before the next step.
        QTest::qWait(60);
    }

    static void save(QQuickWindow *window, const QString &name)
    {
        const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
        // The window is always grabbed and checked, so rendering is verified even without
        // VELMORA_SCREENSHOT_DIR. Files are written only when that variable is set.
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        if (!folder.isEmpty())
            QVERIFY(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // The temp dir, store, login item, folder manager and bundle are rebuilt by init(). The models
    // below are rebuilt by openSettings() or openOnboarding().
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<kestrelkit::DefaultsStore> m_store;
    std::unique_ptr<LoginItem> m_loginItem;
    std::unique_ptr<FolderManager> m_folderManager;
    std::unique_ptr<kestrelkit::BundleInfo> m_bundle;
    std::unique_ptr<SettingsTabController> m_tabs;
    std::unique_ptr<GeneralSettingsModel> m_general;
    std::unique_ptr<FoldersSettingsModel> m_folders;
    std::unique_ptr<AboutModel> m_about;
    std::unique_ptr<OnboardingController> m_onboarding;
    // The engine is declared before the window, so when the test object is destroyed the window
    // goes first and the engine after it.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

// QTEST_MAIN gives this test its own main() and application object, apart from the models' shared
// runner.
QTEST_MAIN(SettingsQmlTest)

#include "SettingsQmlTest.moc"
