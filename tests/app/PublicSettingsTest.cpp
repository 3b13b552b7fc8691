/*
 * Tests PublicSettings on top of a DefaultsStore kept in a fresh JSON file. Defaults come back
 * when nothing is stored, or when the stored value has the wrong form. Setters write JSON-encoded
 * data to the store straight away, while their change signals arrive later through the event loop.
 * A second store opened on the same file reads what the first one wrote. Each test gets a new,
 * empty store from init(), so no test sees another's values.
 */
#include "velmora/app/PublicSettings.h"

#include "kestrelkit/DefaultsStore.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using velmora::PublicSettings;

class PublicSettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Created again before every test and owned here; PublicSettings is only handed the raw
    // pointer.
    std::unique_ptr<kestrelkit::DefaultsStore> m_store;

    QString path() const { return m_dir.filePath(QStringLiteral("defaults.json")); }

private slots:
    void init()
    {
        // Removing the file first makes the new store start empty instead of loading what the
        // previous test wrote.
        QFile::remove(path());
        m_store = std::make_unique<kestrelkit::DefaultsStore>(path());
    }

    void emptyDefaultsReadDefaultsAndWriteNothing()
    {
        PublicSettings settings(m_store.get());
        QCOMPARE(settings.showDockIcon(), true);
        QCOMPARE(settings.showMenubarIcon(), true);
        QCOMPARE(settings.fullscreen(), false);
        QCOMPARE(settings.windowWidth(), 640.0);
        QCOMPARE(settings.windowHeight(), 580.0);
        QCOMPARE(settings.isOnboardingFinished(), false);
        // Reading defaults must not save them: the store has no keys and the file is never
        // created.
        QVERIFY(m_store->keys().isEmpty());
        QVERIFY(!QFileInfo::exists(path()));
    }

    // Values another tool wrote as plain JSON (not as data) are not ours to read.
    void foreignPlainValuesReadAsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("plain");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("plain true for fullscreen")
            << "settings.fullscreen" << QJsonValue(true) << QVariant(false);
        QTest::newRow("plain false for dock icon")
            << "settings.showDockIcon" << QJsonValue(false) << QVariant(true);
        QTest::newRow("plain true for onboarding")
            << "oobe.isOnboardingFinished" << QJsonValue(true) << QVariant(false);
        QTest::newRow("plain number for width")
            << "window.width" << QJsonValue(900) << QVariant(640.0);
    }
    void foreignPlainValuesReadAsDefault()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, plain);
        QFETCH(QVariant, expected);
        QVERIFY(m_store->setPlainValue(key, plain));
        PublicSettings settings(m_store.get());
        // Maps each key back to the Qt property that reads it, so one test body covers all four
        // rows; any key not listed falls through to isOnboardingFinished.
        const QByteArray property = key == QLatin1String("settings.fullscreen")     ? "fullscreen"
                                    : key == QLatin1String("settings.showDockIcon") ? "showDockIcon"
                                    : key == QLatin1String("window.width")          ? "windowWidth"
                                                                           : "isOnboardingFinished";
        QCOMPARE(settings.property(property.constData()), expected);
    }

    void dataOfTheWrongTypeReadsAsDefault()
    {
        // Each value is valid JSON of the other key's type (a number for a bool, a bool for a
        // double), so the getters must check the type, not only that the data parses.
        m_store->setData(QStringLiteral("settings.showMenubarIcon"), "640");
        m_store->setData(QStringLiteral("window.height"), "true");
        PublicSettings settings(m_store.get());
        QCOMPARE(settings.showMenubarIcon(), true);
        QCOMPARE(settings.windowHeight(), 580.0);
    }

    void writesStoreJsonDataAtOnceAndAnnounceQueued()
    {
        PublicSettings settings(m_store.get());
        QSignalSpy changed(&settings, &PublicSettings::fullscreenChanged);
        settings.setFullscreen(true);
        settings.setWindowWidth(1284.5);
        QCOMPARE(m_store->data(QStringLiteral("settings.fullscreen")), QByteArray("true"));
        QCOMPARE(m_store->data(QStringLiteral("window.width")), QByteArray("1284.5"));
        // The data is already in the store, but the signal has not fired yet; QTRY_COMPARE runs
        // the event loop until the queued emission arrives, exactly once for the one fullscreen
        // change.
        QCOMPARE(changed.count(), 0);
        QTRY_COMPARE(changed.count(), 1);
        // Read anew on every use: another process's store sees it too.
        kestrelkit::DefaultsStore other(path());
        PublicSettings elsewhere(&other);
        QCOMPARE(elsewhere.fullscreen(), true);
        QCOMPARE(elsewhere.windowWidth(), 1284.5);
    }

    // shared() must return the same object on every call.
    void sharedIsOneInstance() { QCOMPARE(&PublicSettings::shared(), &PublicSettings::shared()); }
};

QTEST_GUILESS_MAIN(PublicSettingsTest)
#include "PublicSettingsTest.moc"
