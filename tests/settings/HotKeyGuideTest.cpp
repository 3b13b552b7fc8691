/*
 * Tests HotKeyGuide, which tells the user whether the global hot key works on their desktop and
 * which fix to offer. The guide takes a DesktopShortcuts that describes the desktop and how
 * GNOME's window-menu keys are read, GNOME hooks to check, install and remove a custom shortcut,
 * and a clipboard function. After setKeys, the test reports the grab result with setBound or
 * setFailed, then checks working, fixKind, headline and fixText. FakeGnome records every hook
 * call, so the tests can show that only the explicit add and remove actions change GNOME's
 * settings.
 */
#include "TestMain.h"

#include "velmora/settings/HotKeyGuide.h"

#include <QSignalSpy>
#include <QTest>

using velmora::DesktopShortcuts;
using velmora::HotKeyGuide;
using Desktop = DesktopShortcuts::Desktop;

namespace {

// Which result the test reports after setting the keys; pending sends neither setBound nor
// setFailed.
enum class Answer { pending, bound, failed };

const QKeyCombination kAltSpace(Qt::AltModifier, Qt::Key_Space);

// GNOME's settings as the guide sees them, recording what it was asked to change.
struct FakeGnome {
    // Whether the custom shortcut exists; install sets it and remove clears it.
    bool installed = false;
    // When false, install fails and writes an error text.
    bool writable = true;
    // Log of install and remove calls in order, with the accelerator text for each install.
    QStringList calls;

    HotKeyGuide::Gnome hooks()
    {
        HotKeyGuide::Gnome gnome;
        gnome.isInstalled = [this] { return installed; };
        // On failure it writes the text through the error pointer and returns false; the guide
        // shows that text as actionError.
        gnome.install = [this](QKeyCombination keys, QString *error) {
            calls << QStringLiteral("install %1").arg(DesktopShortcuts::gnomeAccelerator(keys));
            if (!writable) {
                *error = QStringLiteral("no dconf");
                return false;
            }
            installed = true;
            return true;
        };
        // Always succeeds and leaves the error pointer untouched.
        gnome.remove = [this](QString *) {
            calls << QStringLiteral("remove");
            installed = false;
            return true;
        };
        return gnome;
    }
};

// The window-menu lookup ignores its two string arguments and returns the given list, so a test
// decides which keys GNOME's window menu already holds.
DesktopShortcuts desktopWithWindowMenu(Desktop desktop, const QStringList &windowMenu)
{
    return DesktopShortcuts(desktop, {QString(), [windowMenu](const QString &, const QString &) {
                                          return std::optional<QStringList>(windowMenu);
                                      }});
}

} // namespace

// Registers both enums so they can be QTest data columns.
Q_DECLARE_METATYPE(Desktop)
Q_DECLARE_METATYPE(Answer)

class HotKeyGuideTest : public QObject {
    Q_OBJECT
private slots:
    void status_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<QStringList>("windowMenu");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("gnomeInstalled");
        QTest::addColumn<bool>("working");
        QTest::addColumn<QString>("fixKind");
        QTest::addColumn<QString>("headlineHas");
        // On a desktop with no special handling, a bound grab is enough: working, with an empty
        // fixKind and so no fix text.
        QTest::newRow("X11 grab bound")
            << Desktop::other << QStringList() << Answer::bound << false << true << ""
            << "Press Alt + Space";
        // Until an answer arrives, the guide shows Checking and is not working.
        QTest::newRow("portal still answering")
            << Desktop::plasma << QStringList() << Answer::pending << false << false << ""
            << "Checking";
        QTest::newRow("Plasma portal refused")
            << Desktop::plasma << QStringList() << Answer::failed << false << false << "portal"
            << "does not work here: refused";
        // The grab is bound, but the window menu already holds the same accelerator in GNOME's
        // notation, so the key does not work and a GNOME fix is offered.
        QTest::newRow("GNOME window menu owns the key, though bound")
            << Desktop::gnome << QStringList{"<Alt>space"} << Answer::bound << false << false
            << "gnome"
            << "GNOME's window menu";
        QTest::newRow("GNOME without portal")
            << Desktop::gnome << QStringList() << Answer::failed << false << false << "gnome"
            << "does not work here";
        // Our installed GNOME shortcut makes up for the refused portal: working, while the fix
        // kind stays gnome.
        QTest::newRow("GNOME with our custom shortcut")
            << Desktop::gnome << QStringList() << Answer::failed << true << true << "gnome"
            << "GNOME keyboard shortcut runs it";
        QTest::newRow("sway gets a config line")
            << Desktop::sway << QStringList() << Answer::failed << false << false << "configLine"
            << "does not work here";
        QTest::newRow("unknown desktop gets the command")
            << Desktop::other << QStringList() << Answer::failed << false << false << "command"
            << "does not work here";
    }
    void status()
    {
        QFETCH(Desktop, desktop);
        QFETCH(QStringList, windowMenu);
        QFETCH(Answer, answer);
        QFETCH(bool, gnomeInstalled);
        QFETCH(bool, working);
        QFETCH(QString, fixKind);
        QFETCH(QString, headlineHas);
        FakeGnome gnome;
        gnome.installed = gnomeInstalled;
        HotKeyGuide guide(desktopWithWindowMenu(desktop, windowMenu), gnome.hooks(), {});
        guide.setKeys(kAltSpace);
        if (answer == Answer::bound)
            guide.setBound();
        else if (answer == Answer::failed)
            guide.setFailed(QStringLiteral("refused"));
        QCOMPARE(guide.working(), working);
        QCOMPARE(guide.fixKind(), fixKind);
        // QVERIFY2 prints the actual headline if the expected text is missing.
        QVERIFY2(guide.headline().contains(headlineHas), qPrintable(guide.headline()));
        // There is a fix text exactly when there is a fix kind.
        QCOMPARE(guide.fixText().isEmpty(), fixKind.isEmpty());
        // Looking never changes GNOME's settings.
        QCOMPARE(gnome.calls, QStringList());
    }

    void gnomeShortcutOnlyWhenAsked()
    {
        FakeGnome gnome;
        HotKeyGuide guide(desktopWithWindowMenu(Desktop::gnome, {}), gnome.hooks(), {});
        guide.setKeys(kAltSpace);
        guide.setFailed(QStringLiteral("no GlobalShortcuts portal"));
        QSignalSpy changed(&guide, &HotKeyGuide::changed);
        // Only this explicit call installs, passing the accelerator in GNOME's format.
        guide.addGnomeShortcut();
        QCOMPARE(gnome.calls, QStringList{"install <Alt>space"});
        QVERIFY(guide.working());
        QVERIFY(guide.gnomeShortcutInstalled());
        // At least one signal, leaving room for several notifications per action.
        QVERIFY(changed.count() >= 1);
        guide.removeGnomeShortcut();
        QCOMPARE(gnome.calls.last(), QStringLiteral("remove"));
        // With the shortcut gone and the grab failed, the key is back to not working.
        QVERIFY(!guide.working());

        gnome.writable = false;
        // A refused install shows the hook's error text as actionError and the key stays not
        // working.
        guide.addGnomeShortcut();
        QCOMPARE(guide.actionError(), QStringLiteral("no dconf"));
        QVERIFY(!guide.working());
    }

    void copiesTheFix_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<QString>("copied");
        // Mod1 is Alt in sway's notation; the line binds the key to the toggle command.
        QTest::newRow("sway") << Desktop::sway << "bindsym Mod1+space exec velmora --toggle";
        QTest::newRow("other") << Desktop::other << "velmora --toggle";
    }
    void copiesTheFix()
    {
        QFETCH(Desktop, desktop);
        QFETCH(QString, copied);
        QString clipboard;
        // No GNOME hooks are given; the clipboard lambda keeps whatever copyConfigLine passes it.
        HotKeyGuide guide(DesktopShortcuts(desktop, {}), {},
                          [&clipboard](const QString &text) { clipboard = text; });
        guide.setKeys(kAltSpace);
        guide.setFailed(QStringLiteral("no portal"));
        guide.copyConfigLine();
        QCOMPARE(clipboard, copied);
    }
};

int runHotKeyGuideTest(int argc, char *argv[])
{
    HotKeyGuideTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HotKeyGuideTest.moc"
