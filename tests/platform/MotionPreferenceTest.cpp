/*
 * Tests MotionPreference, which reads whether the desktop wants animations, and MotionWatcher,
 * which follows that answer live. KDE's answer is the AnimationDurationFactor key in kdeglobals,
 * and GNOME's is the enable-animations GSettings key. The per-desktop readers return an empty
 * optional when a desktop says nothing, and desktopWantsAnimations is false as soon as either
 * desktop turns animations off. The watcher emits animationsEnabledChanged only when the combined
 * answer flips. The GNOME parts skip when the interface schema is not installed, and the KDE parts
 * need XDG_CONFIG_HOME to point at a folder the test may write.
 */
#include "velmora/platform/MotionPreference.h"
#include "velmora/platform/MotionWatcher.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// GIO and Qt both use the word "signals"; keep Qt's macro away from GIO's headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <optional>

using velmora::MotionPreference;

namespace {

// g_settings_new aborts the process on a schema that is not installed, so every GSettings write
// below is guarded by this check. Lookup is recursive (TRUE) and returns a reference, which is
// dropped once existence is known.
bool gnomeSchemaInstalled()
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE)
               : nullptr;
    if (!schema)
        return false;
    g_settings_schema_unref(schema);
    return true;
}

// Only called after gnomeSchemaInstalled() has returned true; the settings object is released
// right after the write.
void setGnomeAnimations(bool enabled)
{
    GSettings *settings = g_settings_new("org.gnome.desktop.interface");
    g_settings_set_boolean(settings, "enable-animations", enabled);
    g_object_unref(settings);
}

} // namespace

class MotionPreferenceTest : public QObject {
    Q_OBJECT
private slots:
    void kdeFactor_data()
    {
        QTest::addColumn<QByteArray>("kdeglobals");
        QTest::addColumn<std::optional<bool>>("animations");
        // A factor of 0 means no animations, and any other number (2 or 0.25) means animations are
        // on. A missing key or a non-number gives no answer at all.
        QTest::newRow("instant") << QByteArray("[KDE]\nAnimationDurationFactor=0\n")
                                 << std::optional<bool>(false);
        QTest::newRow("slower") << QByteArray("[KDE]\nAnimationDurationFactor=2\n")
                                << std::optional<bool>(true);
        QTest::newRow("faster") << QByteArray("[KDE]\nAnimationDurationFactor=0.25\n")
                                << std::optional<bool>(true);
        QTest::newRow("other keys only")
            << QByteArray("[KDE]\nSingleClick=false\n") << std::optional<bool>();
        QTest::newRow("not a number")
            << QByteArray("[KDE]\nAnimationDurationFactor=none\n") << std::optional<bool>();
    }
    void kdeFactor()
    {
        QFETCH(QByteArray, kdeglobals);
        QFETCH(std::optional<bool>, animations);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("kdeglobals")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kdeglobals);
        file.close();
        QCOMPARE(MotionPreference::kdeAnimations(file.fileName()), animations);
    }

    void noKdeglobalsSaysNothing()
    {
        // An empty path means there is no kdeglobals to read, which is reported as no answer.
        QCOMPARE(MotionPreference::kdeAnimations(QString()), std::optional<bool>());
    }

    // Runs on GSettings' memory backend (GSETTINGS_BACKEND=memory), never the user's own.
    void gnomeSwitch()
    {
        if (!gnomeSchemaInstalled())
            QSKIP("org.gnome.desktop.interface is not installed (gsettings-desktop-schemas)");
        // Turning GNOME's switch off must show both in the GNOME reader and in the combined
        // answer.
        setGnomeAnimations(false);
        QCOMPARE(MotionPreference::gnomeAnimations(), std::optional<bool>(false));
        QVERIFY(!MotionPreference::desktopWantsAnimations());
        setGnomeAnimations(true);
        QCOMPARE(MotionPreference::gnomeAnimations(), std::optional<bool>(true));
    }

    void eitherDesktopTurnsThemOff()
    {
        // XDG_CONFIG_HOME is the test's private folder: a kdeglobals there speaks for KDE.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        // Fails at once if the variable is missing, rather than writing into a real config folder.
        QVERIFY(!config.isEmpty() && QDir().mkpath(config));
        QFile file(config + QStringLiteral("/kdeglobals"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[KDE]\nAnimationDurationFactor=0\n");
        file.close();
        // KDE's factor of 0 alone is enough to turn animations off.
        QVERIFY(!MotionPreference::desktopWantsAnimations());
        QVERIFY(file.remove());
        if (gnomeSchemaInstalled())
            setGnomeAnimations(true);
        // With kdeglobals gone and GNOME on (or absent), the combined answer is back to true.
        QVERIFY(MotionPreference::desktopWantsAnimations());
    }

    // A change made while the launcher runs reaches it, from either desktop, and only once.
    void changesAreFollowedLive()
    {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty() && QDir().mkpath(config));
        const QString kdeglobals = config + QStringLiteral("/kdeglobals");
        const auto writeFactor = [&](const QByteArray &factor) {
            // QSaveFile writes a new file and renames it over the old one. The watcher therefore
            // has to keep following the path, not the first file it saw.
            QSaveFile file(kdeglobals); // replaced, as KConfig writes it
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[KDE]\nAnimationDurationFactor=" + factor + "\n");
            QVERIFY(file.commit());
        };
        // The test starts without kdeglobals, so the first write checks a file appearing after the
        // watcher started.
        QFile::remove(kdeglobals);
        const bool gnome = gnomeSchemaInstalled();
        if (gnome)
            setGnomeAnimations(true);

        velmora::MotionWatcher watcher;
        QVERIFY(watcher.animationsEnabled());
        QSignalSpy changed(&watcher, &velmora::MotionWatcher::animationsEnabledChanged);

        writeFactor("0"); // a kdeglobals that did not exist at start
        // QTRY_COMPARE keeps the event loop running until the count matches or the default five
        // seconds pass.
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.last().first().toBool(), false);
        writeFactor("1");
        QTRY_COMPARE(changed.size(), 2);
        QVERIFY(watcher.animationsEnabled());
        // 0.5 is a change to the file but not to the answer, so the watcher must stay silent; the
        // 300 ms wait gives it time to report wrongly.
        writeFactor("0.5"); // still on: no report
        QTest::qWait(300);
        QCOMPARE(changed.size(), 2);
        writeFactor("0"); // the replaced file is still followed
        QTRY_COMPARE(changed.size(), 3);
        // Removing kdeglobals while its factor was 0 turns animations back on, which is the fourth
        // report.
        QVERIFY(QFile::remove(kdeglobals));
        QTRY_COMPARE(changed.size(), 4);
        QVERIFY(watcher.animationsEnabled());

        // The KDE part above has already run; only the GNOME part needs the schema.
        if (!gnome)
            QSKIP("org.gnome.desktop.interface is not installed (gsettings-desktop-schemas)");
        setGnomeAnimations(false);
        QTRY_COMPARE(changed.size(), 5);
        QVERIFY(!watcher.animationsEnabled());
        setGnomeAnimations(true);
        QTRY_COMPARE(changed.size(), 6);
        QVERIFY(watcher.animationsEnabled());
    }
};

QTEST_GUILESS_MAIN(MotionPreferenceTest)
#include "MotionPreferenceTest.moc"
