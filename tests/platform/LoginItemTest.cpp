/*
 * Tests LoginItem, which manages an autostart desktop entry named velmora.desktop in a given
 * folder. enable writes the entry with an Exec line ending in --login-item, disable removes it,
 * and isEnabled reads it back. The generated text comes from entryContents, and commandFor picks
 * the command the entry should name for the running program. Further tests cover how Exec values
 * are quoted, how the desktop's own off switches are read, and that a failed enable reports the
 * folder it could not write. Every test works in its own QTemporaryDir.
 */
#include "velmora/platform/LoginItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using velmora::LoginItem;

namespace {
// A file that cannot be opened reads as empty, so a missing entry never matches the content
// checks.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Creates the parent folder first, since the entry's folder may not exist yet.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class LoginItemTest : public QObject {
    Q_OBJECT
private slots:
    void enableWritesEntryAndDisableRemovesIt()
    {
        QTemporaryDir tmp;
        // The folder does not exist yet; enable has to create it.
        const LoginItem item(tmp.filePath(QStringLiteral("config/autostart")),
                             QStringLiteral("/usr/bin/velmora"));
        QCOMPARE(item.entryPath(),
                 tmp.filePath(QStringLiteral("config/autostart/velmora.desktop")));
        // A missing entry means not enabled. An empty but present file counts as enabled, as the
        // "empty file" row shows.
        QVERIFY(!item.isEnabled());

        const auto on = item.enable();
        QVERIFY2(on.succeeded(), qPrintable(on.errorString()));
        QVERIFY(item.isEnabled());
        const QByteArray text = readAll(item.entryPath());
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        // The executable is written as given, followed by the --login-item argument.
        QVERIFY(text.contains("\nExec=/usr/bin/velmora --login-item\n"));
        // Nothing but the entry is left behind (no temporary file of the atomic write).
        QCOMPARE(QDir(tmp.filePath(QStringLiteral("config/autostart"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("velmora.desktop")});

        QVERIFY(item.disable().succeeded());
        QVERIFY(!QFile::exists(item.entryPath()));
        QVERIFY(!item.isEnabled());
        // Removing what is not there is no failure.
        QVERIFY(item.disable().succeeded());
    }

    // An entry the desktop switched off (X-GNOME-Autostart-enabled=false) must be overwritten
    // whole by enable, not kept with its old Exec.
    void enableReplacesAnEntryTheDesktopSwitchedOff()
    {
        QTemporaryDir tmp;
        const LoginItem item(tmp.path(), QStringLiteral("velmora"));
        writeFile(item.entryPath(), "[Desktop Entry]\nExec=old\nX-GNOME-Autostart-enabled=false\n");
        QVERIFY(!item.isEnabled());
        QVERIFY(item.enable().succeeded());
        QVERIFY(item.isEnabled());
        QVERIFY(!readAll(item.entryPath()).contains("Exec=old"));
    }

    void isEnabled_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("enabled");
        // The generated contents themselves must read back as enabled.
        QTest::newRow("ours") << LoginItem::entryContents(QStringLiteral("velmora")) << true;
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nExec=velmora\nHidden=true\n")
                                << false;
        QTest::newRow("gnome switched off")
            << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n") << false;
        QTest::newRow("gnome switched on")
            << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n") << true;
        // Hidden=true only counts in the [Desktop Entry] group; the same key under an action group
        // leaves the item enabled.
        QTest::newRow("hidden in an action group")
            << QByteArray("[Desktop Entry]\nExec=velmora\n[Desktop Action x]\nHidden=true\n")
            << true;
        // An existing file with no keys at all is enabled: only an explicit off switch disables
        // it.
        QTest::newRow("empty file") << QByteArray() << true;
    }
    void isEnabled()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, enabled);
        QTemporaryDir tmp;
        const LoginItem item(tmp.path(), QStringLiteral("velmora"));
        writeFile(item.entryPath(), contents);
        QCOMPARE(item.isEnabled(), enabled);
    }

    void execLine_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/velmora")
                               << QByteArray("Exec=/usr/bin/velmora --login-item");
        QTest::newRow("from PATH")
            << QStringLiteral("velmora") << QByteArray("Exec=velmora --login-item");
        // A space forces the path into double quotes, so the command is not split at the space.
        QTest::newRow("space") << QStringLiteral("/opt/My Apps/velmora")
                               << QByteArray("Exec=\"/opt/My Apps/velmora\" --login-item");
        // Quoting puts a backslash before $ and ", and the file's own string escaping then doubles
        // that backslash. The file therefore holds two backslashes before each of them.
        QTest::newRow("dollar and quote")
            << QStringLiteral("/opt/a$b\"c/velmora")
            << QByteArray("Exec=\"/opt/a\\\\$b\\\\\"c/velmora\" --login-item");
        // One backslash becomes two by the Exec quoting, then four by the string escaping. There
        // is no space here, yet the path is still quoted.
        QTest::newRow("backslash") << QStringLiteral("/opt/a\\b/velmora")
                                   << QByteArray("Exec=\"/opt/a\\\\\\\\b/velmora\" --login-item");
        // % is doubled so it is not read as a field code such as %f; with no space, the path stays
        // unquoted.
        QTest::newRow("percent is no field code")
            << QStringLiteral("/opt/100%/velmora")
            << QByteArray("Exec=/opt/100%%/velmora --login-item");
    }
    void execLine()
    {
        QFETCH(QString, executable);
        QFETCH(QByteArray, exec);
        // Each expected value must appear as a whole line of the generated entry.
        const QList<QByteArray> lines = LoginItem::entryContents(executable).split('\n');
        QVERIFY2(lines.contains(exec), LoginItem::entryContents(executable).constData());
    }

    void defaultExecutableIsNeverATestBinary()
    {
        // Run from this test binary, the default is the bare command name, not the test's own
        // path.
        QCOMPARE(LoginItem::defaultExecutable(), QStringLiteral("velmora"));
    }

    // The autostart entry names the `velmora` command, never the full program it runs.
    void commandForTheRunningProgram_data()
    {
        QTest::addColumn<QString>("self");    // relative to a temporary root
        QTest::addColumn<QString>("command"); // relative to it too, or a bare name
        // Each row names where the running program is; the expected command is resolved in the
        // same temporary tree, or stays a bare name.
        QTest::newRow("the command itself") << "bin/velmora"
                                            << "bin/velmora";
        // velmora-app in a build folder maps to the velmora file next to it.
        QTest::newRow("build tree: beside it") << "build/velmora-app"
                                               << "build/velmora";
        // Installed under libexec/velmora, the command is found two levels up in bin.
        QTest::newRow("installed under libexec") << "libexec/velmora/velmora-app"
                                                 << "bin/velmora";
        // No velmora file next to it or in a bin above, so the bare name is used.
        QTest::newRow("full program alone") << "lonely/velmora-app"
                                            << "velmora";
        // A test binary gets the bare name even though build/velmora exists beside it.
        QTest::newRow("a test binary") << "build/LoginItemTest"
                                       << "velmora";
        QTest::newRow("not known") << ""
                                   << "velmora";
    }
    void commandForTheRunningProgram()
    {
        QFETCH(QString, self);
        QFETCH(QString, command);
        QTemporaryDir root;
        // Every row sees the same tree, so each answer depends only on the self path.
        for (const char *file :
             {"bin/velmora", "build/velmora", "build/velmora-app", "build/LoginItemTest",
              "libexec/velmora/velmora-app", "lonely/velmora-app"}) {
            const QString path = root.filePath(QString::fromLatin1(file));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is created by open; each one is then made readable, writable and executable
            // by its owner.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Expectations with a slash are resolved under the temporary root; bare names are compared
        // as they are.
        const QString expected = command.contains(u'/') ? root.filePath(command) : command;
        QCOMPARE(LoginItem::commandFor(self.isEmpty() ? QString() : root.filePath(self)), expected);
    }

    void failureReturnsTheReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder cannot be created") << QStringLiteral("parent is a file");
        QTest::newRow("entry is a folder") << QStringLiteral("entry is a folder");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
    }
    void failureReturnsTheReason()
    {
        QFETCH(QString, kind);
        QTemporaryDir tmp;
        QString folder = tmp.filePath(QStringLiteral("autostart"));
        if (kind == QLatin1String("parent is a file")) {
            writeFile(tmp.filePath(QStringLiteral("file")), "x");
            // The autostart folder would sit under a regular file, so it cannot be created.
            folder = tmp.filePath(QStringLiteral("file/autostart"));
        } else if (kind == QLatin1String("entry is a folder")) {
            // A non-empty folder already holds the entry's name, so no file can be written there.
            QDir().mkpath(folder + QStringLiteral("/velmora.desktop/inside"));
        } else {
            // Root ignores permission bits, so the read-only row could not fail.
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders; the other rows cover the failure path");
            QDir().mkpath(folder);
            // Read and search rights only, no write, so the entry cannot be created in the folder.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const LoginItem item(folder, QStringLiteral("velmora"));
        const auto result = item.enable();
        // Write rights are restored before any check, so QTemporaryDir can still delete the folder
        // even if a check below fails and returns early.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QVERIFY(!result.succeeded());
        // The message must name the folder that failed, whichever way it failed.
        QVERIFY2(result.errorString().contains(folder), qPrintable(result.errorString()));
        QVERIFY(!item.isEnabled());
    }
};

QTEST_GUILESS_MAIN(LoginItemTest)
#include "LoginItemTest.moc"
