/*
 * Runs GnomeCustomShortcut against real GNOME settings through the gsettings command. The test
 * seeds the custom-keybindings list with an entry that belongs to someone else. It then installs
 * the launcher's entry, installs it again with another key, and removes it. After each step it
 * reads back the list and the entry's command and binding. The test skips itself when the schema
 * or a session bus is missing.
 */
#include "velmora/platform/DesktopShortcuts.h"

#include <QProcess>
#include <QTest>

using velmora::GnomeCustomShortcut;

namespace {

// The schema that holds the custom-keybindings list.
const QString kMediaKeys = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
// The entry path the code under test is expected to add; every check reads this exact path.
const QString kOurs =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/velmora/");
// A pre-existing entry that must survive install and remove untouched.
const QString kTheirs =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");

// Blocks until the process ends and returns its trimmed stdout. A failed call shows up as
// unexpected output in the comparisons, not as a separate error.
QString gsettings(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// "schema:path" is gsettings' syntax for a relocatable schema, so this reads one key of our entry.
QString ourKey(const QString &key)
{
    return gsettings(
        {QStringLiteral("get"), kMediaKeys + QStringLiteral(".custom-keybinding:") + kOurs, key});
}

} // namespace

// GNOME's real settings through dconf, on a private session bus and configuration folder
// (ctest runs it under dbus-run-session); skipped where GNOME's schemas are missing.
class GnomeCustomShortcutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Checked before the bus so that machines without GNOME report the clearer reason.
        if (!GnomeCustomShortcut::available())
            QSKIP("GNOME's media-keys schema is not installed");
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs a session bus for dconf");
    }

    void addsAndRemovesOnlyItsOwnShortcut()
    {
        // Someone's own shortcut stays whatever we do.
        gsettings({QStringLiteral("set"), kMediaKeys, QStringLiteral("custom-keybindings"),
                   QStringLiteral("['%1']").arg(kTheirs)});
        // Filled by install or remove on failure, then printed by QVERIFY2.
        QString error;
        QVERIFY2(GnomeCustomShortcut::install(
                     QStringLiteral("Velmora Launcher"), QStringLiteral("velmora --toggle"),
                     QKeyCombination(Qt::MetaModifier, Qt::Key_Space), &error),
                 qPrintable(error));
        QVERIFY(GnomeCustomShortcut::isInstalled());
        // Our path is expected to be appended after the existing entry, not to replace it.
        QCOMPARE(
            gsettings({QStringLiteral("get"), kMediaKeys, QStringLiteral("custom-keybindings")}),
            QStringLiteral("['%1', '%2']").arg(kTheirs, kOurs));
        QCOMPARE(ourKey(QStringLiteral("command")), QStringLiteral("'velmora --toggle'"));
        QCOMPARE(ourKey(QStringLiteral("binding")), QStringLiteral("'<Super>space'"));

        // Adding again does not list it twice.
        QVERIFY(GnomeCustomShortcut::install(QStringLiteral("Velmora Launcher"),
                                             QStringLiteral("velmora --toggle"),
                                             QKeyCombination(Qt::AltModifier, Qt::Key_F1), &error));
        QCOMPARE(
            gsettings({QStringLiteral("get"), kMediaKeys, QStringLiteral("custom-keybindings")}),
            QStringLiteral("['%1', '%2']").arg(kTheirs, kOurs));
        // The second install overwrites the binding in place.
        QCOMPARE(ourKey(QStringLiteral("binding")), QStringLiteral("'<Alt>F1'"));

        QVERIFY(GnomeCustomShortcut::remove(&error));
        QVERIFY(!GnomeCustomShortcut::isInstalled());
        QCOMPARE(
            gsettings({QStringLiteral("get"), kMediaKeys, QStringLiteral("custom-keybindings")}),
            QStringLiteral("['%1']").arg(kTheirs));
        // After removal, our entry's command reads back empty.
        QCOMPARE(ourKey(QStringLiteral("command")), QStringLiteral("''"));
    }
};

QTEST_GUILESS_MAIN(GnomeCustomShortcutTest)
#include "GnomeCustomShortcutTest.moc"
