/*
 * Table-driven tests of DesktopEntryReader, where parse turns raw desktop-entry bytes, a path, a
 * desktop-file ID and a colon-separated current-desktop string into an optional result, and read
 * does the same from disk. Rows separate entries rejected outright, which give no value, from
 * entries kept but hidden, which give shown false. searchFields checks the folded search words,
 * the action list and the byte round trip of SearchWords. initTestCase must run before any parse
 * call so that the language and PATH are in place when first read.
 */
#include "velmora/discovery/DesktopEntryReader.h"

#include "DiscoveryFixture.h"

#include <QTemporaryDir>
#include <QtTest>

using velmora::DesktopEntryReader;

namespace {
// Builds a minimal valid application entry whose Name has a German translation, then appends extra
// keys; with LANGUAGE=de the expected display name is Bearbeiter. Extra text that opens a new
// group ends the Desktop Entry group, which the action rows rely on.
QByteArray entry(const QByteArray &extra)
{
    return "[Desktop Entry]\nType=Application\nName=Editor\nName[de]=Bearbeiter\nExec=sh %U\n" +
           extra;
}
} // namespace

class DesktopEntryReaderTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test function, so the language is fixed before the first parse call
    // in any row.
    void initTestCase()
    {
        // Read by GLib once, on first use.
        qputenv("LANGUAGE", "de");
        // Puts the fixture bin folder first on PATH so that lookups of the programs named by Exec
        // or TryExec can succeed.
        DiscoveryFixture::putStubProgramsOnPath();
    }

    // The valid column says whether parse yields a value at all; category is expected empty for
    // every row without Categories.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");

        QTest::newRow("plain, localized name")
            << entry("Categories=Utility;TextEditor;\n") << "GNOME" << true << true << "Bearbeiter"
            << "public.app-category.utilities";
        // Only a French translation exists, so with LANGUAGE=de the untranslated Name is used.
        QTest::newRow("no translation for the language")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Solo\nName[fr]=Seul\nExec=sh\n")
            << "GNOME" << true << true << "Solo"
            << "";
        QTest::newRow("NoDisplay")
            << entry("NoDisplay=true\n") << "GNOME" << true << false << "Bearbeiter"
            << "";
        // Hidden=true keeps the entry as hidden even though Type is missing, whereas the no Type
        // row below gives no value.
        QTest::newRow("Hidden, even without Type")
            << QByteArray("[Desktop Entry]\nHidden=true\n") << "GNOME" << true << false << ""
            << "";
        QTest::newRow("OnlyShowIn another desktop")
            << entry("OnlyShowIn=KDE;\n") << "GNOME" << true << false << "Bearbeiter"
            << "";
        QTest::newRow("OnlyShowIn this desktop")
            << entry("OnlyShowIn=KDE;\n") << "KDE" << true << true << "Bearbeiter"
            << "";
        QTest::newRow("OnlyShowIn, second of the current desktops")
            << entry("OnlyShowIn=GNOME;\n") << "ubuntu:GNOME" << true << true << "Bearbeiter"
            << "";
        QTest::newRow("NotShowIn this desktop")
            << entry("NotShowIn=GNOME;\n") << "GNOME" << true << false << "Bearbeiter"
            << "";
        // Trace: the first desktop, Unity, is in OnlyShowIn, so the entry is shown even though the
        // second, GNOME, is in NotShowIn.
        QTest::newRow("first current desktop decides")
            << entry("NotShowIn=GNOME;\nOnlyShowIn=Unity;\n") << "Unity:GNOME" << true << true
            << "Bearbeiter"
            << "";
        // An empty current-desktop string matches no OnlyShowIn list, so the entry is hidden.
        QTest::newRow("OnlyShowIn with no current desktop")
            << entry("OnlyShowIn=KDE;\n") << "" << true << false << "Bearbeiter"
            << "";
        QTest::newRow("TryExec not found") << entry("TryExec=velmora-no-such-program-xyz\n")
                                           << "GNOME" << true << false << "Bearbeiter"
                                           << "";
        // Without TryExec the program named by Exec is looked up; not finding it hides the entry
        // but keeps its name.
        QTest::newRow("Exec program not found")
            << QByteArray("[Desktop "
                          "Entry]\nType=Application\nName=Gone\nExec=velmora-no-such-program-xyz\n")
            << "GNOME" << true << false << "Gone"
            << "";
        // The name holds a byte that is not valid UTF-8; the entry must still be accepted, with
        // that byte turned into the replacement character.
        QTest::newRow("non-UTF-8 name is read leniently")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Caf\xe9 Tool\nExec=sh\n")
            << "GNOME" << true << true << QString::fromUtf8("Caf\xef\xbf\xbd Tool") << "";
        QTest::newRow("Type=Link")
            << QByteArray("[Desktop Entry]\nType=Link\nName=Site\nURL=https://x/\n") << "GNOME"
            << false << false << ""
            << "";
        QTest::newRow("no Type") << QByteArray("[Desktop Entry]\nName=X\nExec=sh\n") << "GNOME"
                                 << false << false << ""
                                 << "";
        QTest::newRow("no Desktop Entry group")
            << QByteArray("[Something]\nType=Application\nName=X\n") << "GNOME" << false << false
            << ""
            << "";
        QTest::newRow("binary garbage") << QByteArray("\x7f"
                                                      "ELF\x02\x01\x01\x00\x00\xff\xfe[",
                                                      13)
                                        << "GNOME" << false << false << ""
                                        << "";
        QTest::newRow("empty") << QByteArray() << "GNOME" << false << false << ""
                               << "";
        // One line without an equals sign makes the whole file give no value rather than being
        // skipped.
        QTest::newRow("line without equals sign")
            << QByteArray("[Desktop Entry]\nType=Application\nthis is not a key\nName=X\n")
            << "GNOME" << false << false << ""
            << "";
    }
    void parse()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, desktop);
        QFETCH(bool, valid);
        const auto parsed =
            DesktopEntryReader::parse(contents, "/apps/x.desktop", "x.desktop", desktop);
        QCOMPARE(parsed.has_value(), valid);
        if (!parsed)
            return;
        QFETCH(bool, shown);
        QFETCH(QString, name);
        QFETCH(QString, category);
        QCOMPARE(parsed->shown, shown);
        QCOMPARE(parsed->item.bundleID, QStringLiteral("x.desktop"));
        QCOMPARE(parsed->item.path, QStringLiteral("/apps/x.desktop"));
        // Hidden rows that expect an empty name, such as the Hidden entry with no Name, skip the
        // name check.
        if (shown || !name.isEmpty())
            QCOMPARE(parsed->item.displayName, name);
        QCOMPARE(parsed->item.categoryRawValue, category);
    }

    // What search matches besides the key, as folded when the entry is read.
    void searchFields_data()
    {
        // Each string column holds the space-joined folded words of one SearchWords field.
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("genericName");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("actions"); // id=name, and the folded names

        // Name holds both the German and the untranslated name, folded; GenericName and Keywords
        // hold only the German values, so the English ones are not added.
        QTest::newRow("localized generic name and keywords")
            << entry("GenericName=Text Editor\nGenericName[de]=Texteditor\n"
                     "Keywords=text;plain;\nKeywords[de]=Text;Notiz;\n")
            << "bearbeiter editor"
            << "texteditor"
            << "text notiz"
            << "sh" << QStringList{};
        // Trace: env, the GDK_BACKEND assignment and -u with its argument FOO are skipped, so the
        // program is /bin/sh, of which only the file name sh is kept.
        QTest::newRow("program path, arguments and env")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Pad\n"
                          "Exec=env GDK_BACKEND=x11 -u FOO /bin/sh -c 'x %U'\n")
            << "pad"
            << ""
            << ""
            << "sh" << QStringList{};
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\nName=Pad\n")
                                 << "pad"
                                 << ""
                                 << ""
                                 << "" << QStringList{};
        // Actions keep the order of the Actions key; broken has a group but no Name and missing
        // has no group, so both are dropped and two actions remain.
        QTest::newRow("actions in order, localized, nameless dropped")
            << entry("Actions=new-window;broken;new-private-window;missing;\n"
                     "[Desktop Action new-window]\nName=New Window\nName[de]=Neues Fenster\n"
                     "Exec=sh --new-window\n"
                     "[Desktop Action broken]\nExec=sh\n"
                     "[Desktop Action new-private-window]\nName=New Private Window\n"
                     "Exec=sh --private-window\n")
            << "bearbeiter editor"
            << ""
            << ""
            << "sh"
            << QStringList{"new-window=Neues Fenster", "new-private-window=New Private Window",
                           "neues fenster", "new private window"};
        // Folding lowercases, strips diacritics and turns runs of punctuation into one space:
        // Café-Bar gives cafe bar, x--y gives x y, /usr/bin/Ünï.bin gives uni bin; Greek letters
        // stay, lowercased and without accents.
        QTest::newRow("case, diacritics and punctuation folded, wide text kept")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Café-Bar\n"
                          "GenericName=Ζωγραφική_Πρόγραμμα\nKeywords=ÄRGER;x--y;\n"
                          "Exec=/usr/bin/Ünï.bin\n")
            << "cafe bar"
            << "ζωγραφικη προγραμμα"
            << "arger x y"
            << "uni bin" << QStringList{};

        QByteArray manyKeywords = "Keywords=";
        QByteArray manyActions = "Actions=";
        QByteArray actionGroups;
        // Builds 5000 keywords and action ids, but only a0 to a99 get an action group, so the
        // expectation holds only while kMaxActions is at most 100.
        for (int i = 0; i < 5000; ++i) {
            manyKeywords += "k" + QByteArray::number(i) + ";";
            manyActions += "a" + QByteArray::number(i) + ";";
            if (i < 100)
                actionGroups += "[Desktop Action a" + QByteArray::number(i) + "]\nName=A\n";
        }
        QStringList firstKeywords;
        QStringList firstActions;
        // Only the first kMaxKeywords keywords and the first kMaxActions actions are expected, in
        // order; each kept action is named A, so each folded name is a.
        for (int i = 0; i < velmora::MetadataItem::kMaxKeywords; ++i)
            firstKeywords.append("k" + QString::number(i));
        for (int i = 0; i < velmora::MetadataItem::kMaxActions; ++i)
            firstActions.append("a" + QString::number(i) + "=A");
        for (int i = 0; i < velmora::MetadataItem::kMaxActions; ++i)
            firstActions.append("a");
        QTest::newRow("thousands of keywords and actions are bounded")
            << entry(manyKeywords + "\n" + manyActions + "\n" + actionGroups) << "bearbeiter editor"
            << "" << firstKeywords.join(' ') << "sh" << firstActions;
    }
    void searchFields()
    {
        using velmora::SearchWords;
        QFETCH(QByteArray, contents);
        const auto parsed = DesktopEntryReader::parse(contents, "/apps/x.desktop", "x.desktop", "");
        QVERIFY(parsed);
        const velmora::MetadataItem &item = parsed->item;
        const SearchWords &words = item.searchWords;
        QTEST(words.field(SearchWords::Name).toString(), "names");
        QTEST(words.field(SearchWords::GenericName).toString(), "genericName");
        QTEST(words.field(SearchWords::Keywords).toString(), "keywords");
        QTEST(words.field(SearchWords::Program).toString(), "program");
        // The desktop-file ID without its suffix.
        QCOMPARE(words.field(SearchWords::DesktopID).toString(), QStringLiteral("x"));
        QStringList actions;
        for (const velmora::DesktopAction &action : item.actions)
            actions.append(action.id + "=" + action.name);
        // SearchWords stores one folded name per action, in the same order, so its count must
        // match the item's action list.
        QCOMPARE(words.actionCount(), item.actions.size());
        for (qsizetype a = 0; a < words.actionCount(); ++a)
            actions.append(words.action(a).toString());
        QTEST(actions, "actions");
        // The stored form reads back the same; a damaged one reads as no words.
        QCOMPARE(SearchWords::fromBytes(words.bytes()), words);
        QByteArray damaged = words.bytes();
        damaged.chop(1);
        QVERIFY(SearchWords::fromBytes(damaged).isEmpty());
    }

    // The file is the base entry plus a Comment value of exactly kMaxFileSize bytes, so it exceeds
    // the limit by the header and newline and read must refuse it; a missing file and a directory
    // must also give no value.
    void readRefusesFilesOverOneMebibyte()
    {
        QTemporaryDir dir;
        QFile file(dir.path() + "/big.desktop");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry("Comment="));
        file.write(QByteArray(DesktopEntryReader::kMaxFileSize, 'x'));
        file.write("\n");
        file.close();
        QVERIFY(!DesktopEntryReader::read(file.fileName(), "big.desktop", "GNOME").has_value());
        QVERIFY(!DesktopEntryReader::read(dir.path() + "/missing.desktop", "m.desktop", "GNOME")
                     .has_value());
        QVERIFY(!DesktopEntryReader::read(dir.path(), "dir.desktop", "GNOME").has_value());
    }
};

// Runs the tests under a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(DesktopEntryReaderTest)
#include "DesktopEntryReaderTest.moc"
