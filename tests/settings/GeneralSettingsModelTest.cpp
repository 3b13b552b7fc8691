/*
 * Tests GeneralSettingsModel, which backs the General settings tab: start at login, keyword
 * matching and the menubar and dock icon switches. Start at login is a LoginItem entry file. The
 * model reads whether the entry exists, writes or removes it when switched, reports failures as
 * text and emits its changed signal only when the shown state changes. The other switches are
 * stored in a DefaultsStore as the text true or false; absent keys read as on and reading writes
 * nothing. One test shares a StartAtLoginSwitch between the model and OnboardingController.
 */
#include "TestMain.h"

#include "velmora/launcher/SearchFields.h"
#include "velmora/settings/GeneralSettingsModel.h"
#include "velmora/settings/OnboardingController.h"

#include "kestrelkit/DefaultsStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using velmora::GeneralSettingsModel;
using velmora::LoginItem;

class GeneralSettingsModelTest : public QObject {
    Q_OBJECT
private slots:
    // The autostart folder is not created here, so enabling a LoginItem must create it.
    void init()
    {
        m_tmp.reset(new QTemporaryDir);
        m_store.reset(
            new kestrelkit::DefaultsStore(m_tmp->filePath(QStringLiteral("defaults.json"))));
    }

    void startAtLoginReflectsTheEntryAtCreation()
    {
        const LoginItem item(m_tmp->filePath(QStringLiteral("autostart")),
                             QStringLiteral("velmora"));
        // The first model is built before the entry exists and reads off; a new model is built
        // after enabling to read the new state.
        QVERIFY(!GeneralSettingsModel(item, m_store.get()).isStartAtLoginEnable());
        QVERIFY(item.enable().succeeded());
        QVERIFY(GeneralSettingsModel(item, m_store.get()).isStartAtLoginEnable());
    }

    void startAtLoginWritesAndRemovesTheEntry()
    {
        const LoginItem item(m_tmp->filePath(QStringLiteral("autostart")),
                             QStringLiteral("velmora"));
        GeneralSettingsModel model(item, m_store.get());
        QSignalSpy changed(&model, &GeneralSettingsModel::isStartAtLoginEnableChanged);

        // Turning on writes the entry file and leaves no error text.
        model.setStartAtLoginEnable(true);
        QVERIFY(model.isStartAtLoginEnable());
        QVERIFY(QFile::exists(item.entryPath()));
        QCOMPARE(model.startAtLoginError(), QString());

        model.setStartAtLoginEnable(false);
        QVERIFY(!model.isStartAtLoginEnable());
        QVERIFY(!QFile::exists(item.entryPath()));
        // One signal for each real change: on, then off.
        QCOMPARE(changed.count(), 2);

        model.setStartAtLoginEnable(false); // no change, no signal
        QCOMPARE(changed.count(), 2);
    }

    // Turned on in the tour, the General tab shows it on in the same run, and back.
    void tourAndGeneralTabShareOneState()
    {
        const LoginItem item(m_tmp->filePath(QStringLiteral("autostart")),
                             QStringLiteral("velmora"));
        // Both objects hold this one shared switch, so a change made through either reaches the
        // other's listeners.
        auto state = std::make_shared<velmora::StartAtLoginSwitch>(item);
        velmora::OnboardingController tour(state);
        GeneralSettingsModel general(state, m_store.get());
        QSignalSpy generalChanged(&general, &GeneralSettingsModel::isStartAtLoginEnableChanged);
        QSignalSpy tourChanged(&tour, &velmora::OnboardingController::isStartAtLoginEnableChanged);

        tour.setStartAtLoginEnable(true);
        QVERIFY(general.isStartAtLoginEnable());
        QCOMPARE(generalChanged.count(), 1);
        QVERIFY(QFile::exists(item.entryPath()));

        general.setStartAtLoginEnable(false);
        QVERIFY(!tour.isStartAtLoginEnable());
        // The tour's count is 2: once for its own change to on, and once when the General tab
        // turned it off.
        QCOMPARE(tourChanged.count(), 2);
        QVERIFY(!QFile::exists(item.entryPath()));

        // The tour reads the entry again when reopened; the tab follows what it found.
        QVERIFY(item.enable().succeeded());
        // restart reads the entry from disk again; through the shared switch the General tab sees
        // the change as its third signal.
        tour.restart();
        QVERIFY(general.isStartAtLoginEnable());
        QCOMPARE(generalChanged.count(), 3);
    }

    void matchKeywordsIsOnUntilTurnedOff()
    {
        // This LoginItem points at the temporary directory itself; the test never touches start at
        // login.
        GeneralSettingsModel model(LoginItem(m_tmp->path(), QStringLiteral("velmora")),
                                   m_store.get());
        QSignalSpy spy(&model, &GeneralSettingsModel::matchKeywordsChanged);
        const QString key = QString::fromLatin1(velmora::kMatchKeywordsKey);
        QVERIFY(model.matchKeywords());
        // The default is read without writing the key.
        QVERIFY(!m_store->contains(key));
        model.setMatchKeywords(false);
        QVERIFY(!model.matchKeywords());
        // The launcher reads the same entry.
        QCOMPARE(m_store->data(key), std::optional<QByteArray>("false"));
        QCOMPARE(spy.count(), 1);
        // Setting the same value again emits nothing.
        model.setMatchKeywords(false);
        QCOMPARE(spy.count(), 1);
    }

    void refusedRegistrationTurnsTheSwitchBack()
    {
        // A plain file stands where the autostart folder's parent should be, so the folder cannot
        // be created under it.
        QFile blocker(m_tmp->filePath(QStringLiteral("notAFolder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const LoginItem item(blocker.fileName() + QStringLiteral("/autostart"),
                             QStringLiteral("velmora"));
        GeneralSettingsModel model(item, m_store.get());
        QSignalSpy changed(&model, &GeneralSettingsModel::isStartAtLoginEnableChanged);

        model.setStartAtLoginEnable(true);
        QVERIFY(!model.isStartAtLoginEnable());
        // The view hears of it, so that a switch the user flipped flips back.
        QCOMPARE(changed.count(), 1);
        // The error text names the file that blocked the write.
        QVERIFY(model.startAtLoginError().contains(QStringLiteral("notAFolder")));
    }

    void refusedRemovalKeepsTheSwitchOn()
    {
        // Root ignores folder permissions, so the failure this test needs cannot happen.
        if (geteuid() == 0)
            QSKIP("root removes files from read-only folders");
        const QString folder = m_tmp->filePath(QStringLiteral("autostart"));
        const LoginItem item(folder, QStringLiteral("velmora"));
        QVERIFY(item.enable().succeeded());
        GeneralSettingsModel model(item, m_store.get());
        // Without write permission on the folder, deleting the entry fails.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        model.setStartAtLoginEnable(false);
        // Permissions are restored before any check, because a failing QVERIFY returns early and
        // would leave a folder the temporary directory cannot delete.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        // The entry is still there, so we still start at login: the switch says so.
        QVERIFY(QFile::exists(item.entryPath()));
        QVERIFY(model.isStartAtLoginEnable());
        // The failed removal is reported as error text.
        QVERIFY(!model.startAtLoginError().isEmpty());
    }

    void appearanceSwitches_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("menubar icon")
            << QString::fromLatin1(GeneralSettingsModel::kShowMenubarIconKey);
        QTest::newRow("dock icon") << QString::fromLatin1(GeneralSettingsModel::kShowDockIconKey);
    }
    void appearanceSwitches()
    {
        QFETCH(QString, key);
        // One test body serves both switches; menubar picks the getter, setter and signal.
        const bool menubar = key == QLatin1String(GeneralSettingsModel::kShowMenubarIconKey);
        GeneralSettingsModel model(LoginItem(m_tmp->path(), QStringLiteral("velmora")),
                                   m_store.get());
        const auto get = [&] { return menubar ? model.showMenubarIcon() : model.showDockIcon(); };
        const auto set = [&](bool v) {
            menubar ? model.setShowMenubarIcon(v) : model.setShowDockIcon(v);
        };
        QSignalSpy spy(&model, menubar ? &GeneralSettingsModel::showMenubarIconChanged
                                       : &GeneralSettingsModel::showDockIconChanged);

        // Empty defaults read as shown, and reading writes nothing.
        QVERIFY(get());
        QVERIFY(!m_store->contains(key));

        set(false);
        QVERIFY(!get());
        QCOMPARE(m_store->data(key), std::optional<QByteArray>("false"));
        QCOMPARE(spy.count(), 1);
        // The signal carries the new value as its first argument.
        QCOMPARE(spy.at(0).at(0).toBool(), false);

        set(false); // unchanged: the shell is not told again
        QCOMPARE(spy.count(), 1);

        set(true);
        QCOMPARE(m_store->data(key), std::optional<QByteArray>("true"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), true);

        // Another tool's plain value is not ours: it reads as the default.
        QVERIFY(m_store->setPlainValue(key, QJsonValue(false)));
        QVERIFY(get());
    }

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<kestrelkit::DefaultsStore> m_store;
};

int runGeneralSettingsModelTest(int argc, char *argv[])
{
    GeneralSettingsModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GeneralSettingsModelTest.moc"
