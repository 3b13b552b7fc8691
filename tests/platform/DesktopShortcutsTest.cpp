/*
 * Checks DesktopShortcuts with table-driven cases. They cover which desktop a colon-separated
 * desktop list maps to and who already holds a key combination on that desktop. They also cover
 * the config line a compositor needs to run a command on a key, and the GNOME accelerator text for
 * a combination. Each `_data` function fills rows that the test function of the same name reads
 * back by column name with QFETCH. The ownerOf cases hand the constructor a temporary config
 * folder and a settings lookup lambda, so the results depend only on the row's data.
 */
#include "velmora/platform/DesktopShortcuts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using Desktop = DesktopShortcuts::Desktop;

// Needed so QTest::addColumn<Desktop> and QFETCH can carry the enum inside a QVariant.
Q_DECLARE_METATYPE(Desktop)

namespace {

// Parent folders are made first because QFile::open does not create missing directories. A failing
// QVERIFY here returns only from this helper: it marks the test failed, but the caller keeps
// running.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The one combination that ownerOf, configLine and gnomeAccelerator are all checked against.
const QKeyCombination kAltSpace(Qt::AltModifier, Qt::Key_Space);

} // namespace

class DesktopShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void detect_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<Desktop>("desktop");
        QTest::newRow("GNOME") << "GNOME" << Desktop::gnome;
        // The first entry of the list is not a desktop name, yet the row still expects GNOME to be
        // found.
        QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME" << Desktop::gnome;
        QTest::newRow("Plasma") << "KDE" << Desktop::plasma;
        QTest::newRow("sway") << "sway" << Desktop::sway;
        QTest::newRow("Hyprland") << "Hyprland" << Desktop::hyprland;
        // LXDE is expected to be treated as openbox, because its key bindings are read from
        // openbox's configuration.
        QTest::newRow("LXDE runs openbox") << "LXDE" << Desktop::openbox;
        // An unrecognised entry before a known one does not stop the search; the later "GNOME"
        // still decides.
        QTest::newRow("unknown then known") << "Budgie:GNOME" << Desktop::gnome;
        // An empty list falls through to `other` rather than failing.
        QTest::newRow("nothing") << "" << Desktop::other;
    }
    void detect()
    {
        QFETCH(QString, current);
        QFETCH(Desktop, desktop);
        QCOMPARE(DesktopShortcuts::detect(current), desktop);
    }

    // Keys the desktop takes before any client sees them.
    void ownerOf_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("windowMenu");
        QTest::addColumn<QString>("owner");
        // No file is written for GNOME; the owner comes only from the lookup lambda, which answers
        // the window-menu binding with "<Alt>space".
        QTest::newRow("GNOME's default window menu")
            << Desktop::gnome << "" << QByteArray() << QStringList{"<Alt>space"}
            << "GNOME's window menu";
        // With the window menu on another key, no owner is expected, which value_or in ownerOf()
        // turns into an empty string.
        QTest::newRow("GNOME, window menu moved")
            << Desktop::gnome << "" << QByteArray() << QStringList{"<Super>F10"} << "";
        // Openbox writes Alt+Space as "A-space"; this binding runs ShowMenu and is expected to be
        // found in rc.xml.
        QTest::newRow("openbox, modifiers in either order")
            << Desktop::openbox << "openbox/rc.xml"
            << QByteArray("<openbox_config><keyboard><keybind key=\"A-space\"><action "
                          "name=\"ShowMenu\"/></keybind></keyboard></openbox_config>")
            << QStringList() << "Openbox's key bindings";
        // "C-A-space" adds Control, so it is a different combination and must not count as
        // Alt+Space.
        QTest::newRow("openbox, other keys only")
            << Desktop::openbox << "openbox/rc.xml"
            << QByteArray("<openbox_config><keyboard><keybind key=\"W-e\"/><keybind "
                          "key=\"C-A-space\"/></keyboard></openbox_config>")
            << QStringList() << "";
        // Each value has comma-separated fields, with tab-separated keys inside a field. Here the
        // first field lists Alt+Space, so KRunner is reported under its `_k_friendly_name`.
        QTest::newRow("KRunner on Alt+Space")
            << Desktop::plasma << "kglobalshortcutsrc"
            << QByteArray("[kwin]\nWindow Close=Alt+F4,Alt+F4,Close Window\n"
                          "[org.kde.krunner.desktop]\n_k_friendly_name=KRunner\n"
                          "_launch=Alt+Space\tAlt+F2\tSearch,Alt+Space\tAlt+F2\tSearch,KRunner\n")
            << QStringList() << "KRunner";
        // Alt+Space appears only in the second field while the first holds Alt+F2. No owner is
        // expected, so only the first field is taken as the active binding.
        QTest::newRow("KRunner moved away, default still listed")
            << Desktop::plasma << "kglobalshortcutsrc"
            << QByteArray("[org.kde.krunner.desktop]\n_launch=Alt+F2,Alt+Space\tAlt+F2,KRunner\n")
            << QStringList() << "";
        // No file and no lookup answer, so sway reports nothing.
        QTest::newRow("sway takes nothing by itself")
            << Desktop::sway << "" << QByteArray() << QStringList() << "";
    }
    void ownerOf()
    {
        QFETCH(Desktop, desktop);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, windowMenu);
        QFETCH(QString, owner);
        // The temporary folder stands in for the configuration root and is deleted when the test
        // function returns.
        QTemporaryDir config;
        if (!file.isEmpty())
            writeFile(config.filePath(file), content);
        // The lambda captures the row's list by value and answers only the GNOME window-menu key.
        // Every other schema or key gets nullopt, as if unset.
        const DesktopShortcuts shortcuts(
            desktop, {config.path(), [windowMenu](const QString &schema, const QString &key) {
                          return schema == QLatin1String("org.gnome.desktop.wm.keybindings") &&
                                         key == QLatin1String("activate-window-menu")
                                     ? std::optional<QStringList>(windowMenu)
                                     : std::nullopt;
                      }});
        // value_or maps "no owner" to an empty string, so rows can state the expected owner as
        // plain text.
        QCOMPARE(shortcuts.ownerOf(kAltSpace).value_or(QString()), owner);
    }

    void configLine_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("line");
        // Sway names Alt as Mod1 and writes the key in lower case.
        QTest::newRow("sway") << Desktop::sway << kAltSpace
                              << "bindsym Mod1+space exec velmora --toggle";
        // Meta becomes Mod4 and Shift keeps its name, so Meta+Shift+D gives "Mod4+Shift+d".
        QTest::newRow("sway, Super and Shift")
            << Desktop::sway << QKeyCombination(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_D)
            << "bindsym Mod4+Shift+d exec velmora --toggle";
        QTest::newRow("Hyprland") << Desktop::hyprland << kAltSpace
                                  << "bind = ALT, space, exec, velmora --toggle";
        // GNOME has no text config line, so an empty string is expected.
        QTest::newRow("GNOME has none") << Desktop::gnome << kAltSpace << "";
    }
    void configLine()
    {
        QFETCH(Desktop, desktop);
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, line);
        // An empty options struct is enough here, since these rows read no configuration.
        const DesktopShortcuts shortcuts(desktop, {});
        QCOMPARE(shortcuts.configLine(keys, QStringLiteral("velmora --toggle")), line);
    }

    void gnomeAccelerator()
    {
        QCOMPARE(DesktopShortcuts::gnomeAccelerator(kAltSpace), QStringLiteral("<Alt>space"));
        // Each modifier is wrapped in angle brackets, Control before Super, and the key name
        // follows.
        QCOMPARE(DesktopShortcuts::gnomeAccelerator(
                     QKeyCombination(Qt::ControlModifier | Qt::MetaModifier, Qt::Key_F2)),
                 QStringLiteral("<Control><Super>F2"));
        // A combination with no known key yields an empty string rather than a partial
        // accelerator.
        QCOMPARE(DesktopShortcuts::gnomeAccelerator(QKeyCombination(Qt::Key_unknown)), QString());
    }
};

QTEST_GUILESS_MAIN(DesktopShortcutsTest)
#include "DesktopShortcutsTest.moc"
