// Search over realistic desktop entries: the substring tier, then word starts of names,
// generic names, keywords, programs and desktop-file IDs, then desktop actions, then typing
// errors.

#include "LauncherFixture.h"

#include "velmora/discovery/DesktopEntryReader.h"
#include "velmora/launcher/LauncherGridModel.h"
#include "velmora/launcher/LauncherScreen.h"
#include "velmora/platform/Workspace.h"

#include <QDir>
#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::test;

namespace {

using Tier = LauncherViewObject::SearchTier;

// The entries of tests/fixtures/search/applications, read in the current language and
// ordered by name as discovery hands them over.
MDSearchItemList fixtureItems(const QStringList &extraFiles = {})
{
    const QDir dir(QStringLiteral(VELMORA_FIXTURES "/search/applications"));
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files))
        files.append(dir.filePath(name));
    files += extraFiles;
    MDSearchItemList items;
    for (const QString &file : files) {
        // The desktop-file ID is the bare file name, such as "org.gnome.Nautilus.desktop".
        // SearchLibrary::record and hide later match bundleID() against exactly this string.
        const QString id = QFileInfo(file).fileName();
        const auto entry = DesktopEntryReader::read(file, id, QStringLiteral("GNOME"));
        // An unreadable file only warns and is skipped, so the test goes on with the rest. Any
        // expected list that relied on it would then fail in the comparison, not here.
        if (!entry) {
            qWarning("unreadable fixture %s", qPrintable(file));
            continue;
        }
        const auto item =
            MDSearchItem::fromMetadataItem(std::make_shared<const MetadataItem>(entry->item));
        // An entry that fromMetadataItem turns down is dropped silently. It is neither warned
        // about nor counted.
        if (item)
            items.append(*item);
    }
    // Extra files were appended after the fixture directory's files, but this sort mixes them in
    // by name. The sort is stable, so names that are equal ignoring case keep their reading order.
    std::stable_sort(items.begin(), items.end(), [](const MDSearchItem &a, const MDSearchItem &b) {
        return a.displayName.compare(b.displayName, Qt::CaseInsensitive) < 0;
    });
    return items;
}

// "Name" for tier 1, "Name (2)" for later tiers, "Name: Action (4)" for a desktop action,
// joined so a failure shows the whole list.
QString describe(const LauncherViewObject &model)
{
    // searchElements() and searchElementTiers() are read as parallel lists with the same index.
    // The search test checks the matching lengths of searchResults() and searchResultTiers() after
    // each row.
    QStringList out;
    for (qsizetype i = 0; i < model.searchElements().size(); ++i) {
        const Tier tier = model.searchElementTiers().at(i);
        const GridElement &element = model.searchElements().at(i);
        QString name = element.appRecord()->shownName();
        // Action elements carry their application's record, so the line starts with the
        // application's name and then adds the action, as in "Firefox ESR: New Private Window
        // (4)".
        if (element.isAction())
            name += QStringLiteral(": ") + element.actionName();
        // Only Tier::key is printed bare. Every other tier adds its numeric value, so a
        // generic-name match prints "XTerm (2)" and a typo match prints "Calculator (3)".
        if (tier != Tier::key)
            name += QStringLiteral(" (%1)").arg(int(tier));
        out.append(name);
    }
    return out.join(QStringLiteral(", "));
}

class SearchLibrary {
public:
    // The model must have the library before any search runs. settle() lets the discovery update
    // reach the store and the content.
    explicit SearchLibrary(LauncherFixture &f, const QStringList &extraFiles = {})
        : m_f(f)
    {
        f.model->discoverServiceDidUpdate(fixtureItems(extraFiles));
        f.settle();
    }
    AppRecord *record(const QString &desktopID) const
    {
        // This is a linear scan of every record in the store. It returns nullptr for an unknown
        // ID, and callers that dereference the result rely on the ID being present.
        for (AppRecord *record : m_f.store->allAppRecords()) {
            if (record->bundleID() == desktopID)
                return record;
        }
        return nullptr;
    }
    // Moves the application into Hidden and waits for the content to follow.
    void hide(const QString &desktopID) const
    {
        AppRecord *app = record(desktopID);
        // QVERIFY returns from hide() alone on failure. The failure is still recorded, but the
        // calling test carries on past this call.
        QVERIFY(app);
        // The record moves into the reserved Hidden category. The store is then saved and settled
        // so that the launcher content reflects the move before the next search.
        app->setCategory(m_f.store->reservedCategory(ReservedType::hidden));
        QVERIFY(m_f.context().save().ok());
        m_f.settle();
    }

private:
    // This is held by reference, so a SearchLibrary must not outlive the LauncherFixture it was
    // built from.
    LauncherFixture &m_f;
};

} // namespace

class SearchTiersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void search_data();
    void search();
    void settingOffIsTheSubstringSearchAlone_data();
    void settingOffIsTheSubstringSearchAlone();
    void laterTiersFollowUsage();
    void typoTierOnlyWhenFewResults();
    void namesFollowTheLanguage();
    void hostileEntryIsBounded();
    void textBeyondLatin1_data();
    void textBeyondLatin1();
    void desktopActionsInTheTileMenu();
    void actionResultStartsTheAction();
    void actionResultCanBeScrolledTo();
};

// The test calls this once before any test function. namesFollowTheLanguage switches LANGUAGE and
// puts "en_US" back itself, so later functions still read English names.
void SearchTiersTest::initTestCase()
{
    // No translation of the fixture is for this language: the untranslated names apply.
    qputenv("LANGUAGE", "en_US");
}

void SearchTiersTest::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // later tiers marked " (2)" / " (3)"

    // The desktop-file ID's last piece without ".desktop" is the key's identifier.
    QTest::newRow("ID piece finds Files") << "nautilus" << QStringList{"Files"};
    // The desktop-file ID's ".desktop" suffix is not part of any key, so "desk" matches no entry
    // at all.
    QTest::newRow("desk is no longer in every key") << "desk" << QStringList{};
    QTest::newRow("top") << "top" << QStringList{};
    QTest::newRow("sk") << "sk" << QStringList{};
    // The substring tier, unchanged.
    QTest::newRow("exact name with a space") << "text editor" << QStringList{"Text Editor"};
    QTest::newRow("match position, a keyword, hidden last")
        << "fi" << QStringList{"Firefox ESR", "Calculator (2)", "Files"};
    // Upper case, including the accented É, still matches the name substring.
    QTest::newRow("capitals") << "CAFÉ" << QStringList{"Café Menu"};
    // Word starts, case and diacritics folded.
    QTest::newRow("name words") << "character map" << QStringList{"Character Map (2)"};
    QTest::newRow("name word starts") << "imag view" << QStringList{"Image Viewer (2)"};
    QTest::newRow("diacritics folded") << "cafe me" << QStringList{"Café Menu (2)"};
    QTest::newRow("generic name") << "browser" << QStringList{"Firefox ESR (2)", "Web (2)"};
    QTest::newRow("generic name after the substring tier")
        << "terminal" << QStringList{"Terminal", "XTerm (2)"};
    QTest::newRow("generic name beside a name")
        << "character" << QStringList{"Character Map", "KCharSelect (2)"};
    QTest::newRow("keywords") << "folder" << QStringList{"Files (2)"};
    QTest::newRow("keyword word start") << "arith" << QStringList{"Calculator (2)"};
    // Web is hidden in this test. Its substring match therefore falls behind Firefox ESR, which
    // was found only through its generic name.
    QTest::newRow("hidden substring match after a generic name")
        << "web" << QStringList{"Firefox ESR (2)", "Web"};
    // "gnome" appears in programs and desktop-file IDs. Web and Files close the list because this
    // test hides them.
    QTest::newRow("program, then desktop-file ID")
        << "gnome" << QStringList{"Calculator (2)",   "Terminal (2)", "Text Editor (2)",
                                  "Image Viewer (2)", "Files (2)",    "Web (2)"};
    QTest::newRow("program name") << "eog" << QStringList{"Image Viewer"};
    // Typing errors, when little else was found.
    QTest::newRow("replaced letter") << "calculater" << QStringList{"Calculator (3)"};
    QTest::newRow("dropped letter") << "firefx" << QStringList{"Firefox ESR (3)"};
    QTest::newRow("swapped letters") << "termnial" << QStringList{"Terminal (3)", "XTerm (3)"};
    QTest::newRow("extra letter") << "calculattor" << QStringList{"Calculator (3)"};
    QTest::newRow("typo in one of two words") << "imgae viewer" << QStringList{"Image Viewer (3)"};
    // "clc" finds nothing even though it is one letter from "calc". Short words get no typo
    // tolerance.
    QTest::newRow("short words need no typo") << "clc" << QStringList{};
    // Desktop actions by their own words, the application's name narrowing them; the
    // actions of a hidden application come last with it.
    QTest::newRow("action by its name")
        << "new private window" << QStringList{"Firefox ESR: New Private Window (4)"};
    QTest::newRow("action by one word")
        << "priv" << QStringList{"Firefox ESR: New Private Window (4)"};
    QTest::newRow("actions of several applications, in library order")
        << "new window"
        << QStringList{"Text Editor: New Window (4)", "Firefox ESR: New Window (4)",
                       "Firefox ESR: New Private Window (4)", "Files: New Window (4)"};
    QTest::newRow("application name narrows the actions")
        << "firefox new"
        << QStringList{"Firefox ESR: New Window (4)", "Firefox ESR: New Private Window (4)"};
    QTest::newRow("application name alone lists no action")
        << "firefox" << QStringList{"Firefox ESR"};
    QTest::newRow("action after the application it names")
        << "files new" << QStringList{"Files: New Window (4)"};
    // Two edits away from "calculator" is beyond the typo tier, so nothing is listed.
    QTest::newRow("two typos are too many") << "calcluater" << QStringList{};
    // Text with no word characters yields no results rather than matching everything.
    QTest::newRow("spaces only") << " \t " << QStringList{};
    QTest::newRow("punctuation only") << "--" << QStringList{};
}

void SearchTiersTest::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    LauncherFixture f;
    SearchLibrary library(f);
    // Hiding Epiphany (Web) and Nautilus (Files) is why those two come last in several rows of
    // search_data.
    library.hide(QStringLiteral("org.gnome.Epiphany.desktop"));
    library.hide(QStringLiteral("org.gnome.Nautilus.desktop"));
    f.model->setSearchText(text);
    QCOMPARE(describe(*f.model), expected.join(QStringLiteral(", ")));
    // Every result must carry a tier, otherwise describe() would read past the end of the tier
    // list.
    QCOMPARE(f.model->searchResultTiers().size(), f.model->searchResults().size());
}

void SearchTiersTest::settingOffIsTheSubstringSearchAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");
    QTest::newRow("generic name") << "browser" << QStringList{"Firefox ESR (2)", "Web (2)"}
                                  << QStringList{};
    QTest::newRow("typo") << "calculater" << QStringList{"Calculator (3)"} << QStringList{};
    QTest::newRow("desktop action")
        << "private" << QStringList{"Firefox ESR: New Private Window (4)"} << QStringList{};
    QTest::newRow("substring stays")
        << "terminal" << QStringList{"Terminal", "XTerm (2)"} << QStringList{"Terminal"};
}

void SearchTiersTest::settingOffIsTheSubstringSearchAlone()
{
    QFETCH(QString, text);
    LauncherFixture f;
    SearchLibrary library(f);
    f.model->setSearchText(text);
    QFETCH(QStringList, on);
    QCOMPARE(describe(*f.model), on.join(QStringLiteral(", ")));
    // The settings window writes the same entry; the next search reads it.
    const QString key = QString::fromLatin1(kMatchKeywordsKey);
    QVERIFY(f.defaults->setData(key, QByteArrayLiteral("false")));
    f.model->setSearchText(text);
    QFETCH(QStringList, off);
    QCOMPARE(describe(*f.model), off.join(QStringLiteral(", ")));
    // Writing "true" and searching again brings the later tiers back. This shows the setting is
    // read again on each search.
    QVERIFY(f.defaults->setData(key, QByteArrayLiteral("true")));
    f.model->setSearchText(text);
    QCOMPARE(describe(*f.model), on.join(QStringLiteral(", ")));
}

void SearchTiersTest::laterTiersFollowUsage()
{
    LauncherFixture f;
    SearchLibrary library(f);
    f.model->setSearchText(QStringLiteral("shell"));
    QCOMPARE(describe(*f.model), QStringLiteral("Terminal (2), XTerm (2)"));
    // Giving XTerm a prediction score of 3.0 ranks it above Terminal within tier 2. "shel" still
    // matches both entries through their words, so only their order can change.
    f.model->predictionListDidChange(
        {ScoredItem{library.record(QStringLiteral("debian-xterm.desktop"))->path(), 3.0}});
    f.model->setSearchText(QStringLiteral("shel"));
    QCOMPARE(describe(*f.model), QStringLiteral("XTerm (2), Terminal (2)"));
    // A focused category narrows every tier.
    Category *graphics = library.record(QStringLiteral("org.gnome.eog.desktop"))->category();
    // Focusing the Image Viewer's category limits every tier to that category. "picture" keeps
    // Image Viewer, while "shell" loses both terminals and yields an empty description.
    f.model->setFocusedCategory(graphics);
    f.model->setSearchText(QStringLiteral("picture"));
    QCOMPARE(describe(*f.model), QStringLiteral("Image Viewer (2)"));
    f.model->setSearchText(QStringLiteral("shell"));
    QCOMPARE(describe(*f.model), QString());
}

void SearchTiersTest::typoTierOnlyWhenFewResults()
{
    // Four exact matches leave room for a guess; five do not.
    for (const int exact : {LauncherViewObject::kFewResults - 1, LauncherViewObject::kFewResults}) {
        LauncherFixture f;
        MDSearchItemList items;
        for (int i = 0; i < exact; ++i)
            items.append(item(QStringLiteral("Mapper %1").arg(i), QStringLiteral("org.m%1").arg(i),
                              QStringLiteral("/a/m%1.app").arg(i)));
        // "Mappr" is one dropped letter from "mapper", so only the typo tier can find it. It is
        // found when there are 4 exact matches (5 results) and not when there are 5 (5 results).
        items.append(item(QStringLiteral("Mappr"), QStringLiteral("org.typo"),
                          QStringLiteral("/a/typo.app")));
        f.model->discoverServiceDidUpdate(items);
        f.settle();
        f.model->setSearchText(QStringLiteral("mapper"));
        const QString found = describe(*f.model);
        QCOMPARE(f.model->searchResults().size(),
                 exact == LauncherViewObject::kFewResults ? exact : exact + 1);
        QCOMPARE(found.contains(QStringLiteral("Mappr (3)")),
                 exact < LauncherViewObject::kFewResults);
    }
}

void SearchTiersTest::namesFollowTheLanguage()
{
    LauncherFixture f;
    SearchLibrary library(f);
    AppRecord *charmap = library.record(QStringLiteral("gucharmap.desktop"));
    QCOMPARE(charmap->shownName(), QStringLiteral("Character Map"));

    // The same entries read again after a change of language.
    qputenv("LANGUAGE", "de");
    // The fixture is read again under German and LANGUAGE is restored at once. Only the data
    // passed to the model is German; any later read is English again.
    const MDSearchItemList german = fixtureItems();
    qputenv("LANGUAGE", "en_US");
    f.model->discoverServiceDidUpdate(german);
    f.model->applyPendingResults();
    f.settle();
    QCOMPARE(charmap->shownName(), QStringLiteral("Zeichentabelle"));
    // shownName() follows the new reading, while displayName() keeps the stored English name. The
    // grid cell's "displayName" uses the shown name.
    QCOMPARE(charmap->displayName(), QStringLiteral("Character Map")); // as stored
    QCOMPARE(LauncherGridModel::cellData(GridElement::app(charmap))
                 .value(QStringLiteral("displayName"))
                 .toString(),
             QStringLiteral("Zeichentabelle"));

    const auto search = [&](const QString &text) {
        f.model->setSearchText(text);
        return describe(*f.model).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    };
    // KCharSelect appears in tier 2, presumably through its German generic name. Zeichentabelle
    // matches the name substring in the key tier.
    QCOMPARE(search(QStringLiteral("zeichen")), (QStringList{"Zeichentabelle", "KCharSelect (2)"}));
    // The English name is still found, by its words.
    QCOMPARE(search(QStringLiteral("character map")), QStringList{"Zeichentabelle (2)"});
    QCOMPARE(search(QStringLiteral("ordner")), QStringList{"Dateien (2)"});
    QCOMPARE(search(QStringLiteral("webbrow")), (QStringList{"Firefox ESR (2)", "Web (2)"}));
}

void SearchTiersTest::hostileEntryIsBounded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.desktop"));
    QByteArray contents = "[Desktop Entry]\nType=Application\nExec=sh\nName=Zyx";
    // The name is 10,000 'q' characters followed by control bytes and bytes that are not valid
    // UTF-8. A search for "zyxq" must still reach it through the start of the name.
    contents += QByteArray(10000, 'q') + " \x01\x7f tail\xff\xfe\n";
    contents += "GenericName=Bell\x07 Ringer\nKeywords=";
    // The 5,000 keywords run from word0 to word4999, all on one line.
    for (int i = 0; i < 5000; ++i)
        contents += "word" + QByteArray::number(i) + ";";
    contents += "\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();

    LauncherFixture f;
    SearchLibrary library(f, {path});
    const AppRecord *hostile = library.record(QStringLiteral("hostile.desktop"));
    QVERIFY(hostile);
    f.model->setSearchText(QStringLiteral("zyxq"));
    // searchResults() is a list of non-const pointers, so the const record is cast back to compare
    // the two lists.
    QCOMPARE(f.model->searchResults(), QList<AppRecord *>{const_cast<AppRecord *>(hostile)});
    f.model->setSearchText(QStringLiteral("bell ring"));
    QCOMPARE(f.model->searchResults(), QList<AppRecord *>{const_cast<AppRecord *>(hostile)});
    f.model->setSearchText(QStringLiteral("word1"));
    // "word1" is a prefix of many keywords, but they all belong to this one entry, so exactly one
    // result comes back.
    QCOMPARE(f.model->searchResults().size(), 1);
    // Keywords past the bound are not read at all.
    f.model->setSearchText(QStringLiteral("word4999"));
    // The last keyword lies beyond the read bound. Finding nothing here shows the bound is applied
    // when the entry is read, not when it is matched.
    QCOMPARE(f.model->searchResults().size(), 0);
}

// An entry whose words do not fit in Latin-1 is held in 16 bits: matched all the same.
void SearchTiersTest::textBeyondLatin1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // The name substring here is in Greek lowercase against a name in mixed case.
    QTest::newRow("name substring") << "σημει" << QStringList{"Σημειωματάριο"};
    QTest::newRow("generic name word start") << "κειμ" << QStringList{"Σημειωματάριο (2)"};
    QTest::newRow("accents folded") << "επεξεργαστης κειμενου" << QStringList{"Σημειωματάριο (2)"};
    // "ΣΗΜΕΙΏΣΕΙΣ" ends in capital Σ while the keyword "Σημειώσεις" ends in final ς. The match
    // needs both capitals and the final form folded to the same letter.
    QTest::newRow("capitals and final sigma") << "ΣΗΜΕΙΏΣΕΙΣ" << QStringList{"Σημειωματάριο (2)"};
    // "κειμενυο" swaps two letters of "κειμενου", the accent-folded word of the generic name, so
    // it is found in tier 3.
    QTest::newRow("typing error") << "κειμενυο" << QStringList{"Σημειωματάριο (3)"};
    QTest::newRow("action") << "νέο παράθυρο" << QStringList{"Σημειωματάριο: Νέο Παράθυρο (4)"};
}

void SearchTiersTest::textBeyondLatin1()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("org.example.Notebook.desktop"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The entry is written as UTF-8 with one action "new", so the action tier also has Greek text
    // to match.
    file.write(QStringLiteral("[Desktop Entry]\nType=Application\nExec=sh\nName=Σημειωματάριο\n"
                              "GenericName=Επεξεργαστής Κειμένου\nKeywords=Σημειώσεις;\n"
                              "Actions=new;\n[Desktop Action new]\nName=Νέο Παράθυρο\nExec=sh\n")
                   .toUtf8());
    file.close();
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    LauncherFixture f;
    SearchLibrary library(f, {path});
    f.model->setSearchText(text);
    QCOMPARE(describe(*f.model), expected.join(QStringLiteral(", ")));
}

void SearchTiersTest::desktopActionsInTheTileMenu()
{
    LauncherFixture f;
    SearchLibrary library(f);
    LauncherScreen screen(*f.model);
    const auto actionNames = [&](const QString &desktopID) {
        QStringList names;
        // appMenu is keyed by the application's path. Its "actions" entry is a list of maps, each
        // with an "id" and a "name".
        const QVariantMap menu = screen.appMenu(library.record(desktopID)->path());
        for (const QVariant &action : menu.value(QStringLiteral("actions")).toList())
            names.append(action.toMap().value(QStringLiteral("id")).toString() + "=" +
                         action.toMap().value(QStringLiteral("name")).toString());
        return names;
    };
    QCOMPARE(actionNames(QStringLiteral("firefox-esr.desktop")),
             (QStringList{"new-window=New Window", "new-private-window=New Private Window"}));
    // An application without desktop actions gives an empty list, not a missing entry that fails.
    QCOMPARE(actionNames(QStringLiteral("gucharmap.desktop")), QStringList{});
}

// Return on an action found by search starts that action through GIO, not its application,
// and counts a visit of the application.
void SearchTiersTest::actionResultStartsTheAction()
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("action-ran"));
    const QString started = dir.filePath(QStringLiteral("application-ran"));
    const QString entry = dir.filePath(QStringLiteral("org.example.Probe.desktop"));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The application's Exec touches one file and the action's Exec touches another. Whichever
    // file appears shows which command ran.
    file.write("[Desktop Entry]\nType=Application\nName=Probe\nExec=touch " + started.toUtf8() +
               "\nActions=mark;\n\n[Desktop Action mark]\nName=Leave a Mark\nExec=touch " +
               marker.toUtf8() + "\n");
    file.close();
    Workspace workspace;
    AppWorkspace::setCurrent(&workspace);
    // The scope guard clears the current workspace even when a QVERIFY returns early. This keeps
    // later tests from seeing this stack Workspace.
    const auto restore = qScopeGuard([] { AppWorkspace::setCurrent(nullptr); });

    LauncherFixture f;
    SearchLibrary library(f, {entry});
    // A width is set so the virtual grid has columns and the single result sits at row 0, column
    // 0.
    f.model->setTotalWidth(1000);
    f.model->setSearchText(QStringLiteral("leave mark"));
    QCOMPARE(describe(*f.model), QStringLiteral("Probe: Leave a Mark (4)"));
    QCOMPARE(f.model->searchResultCount(), 1);
    QVERIFY(!f.model->virtualGrid().isEmpty() && !f.model->virtualGrid().first().isEmpty());
    const GridElement shown = f.model->virtualGrid().first().first();
    QCOMPARE(shown.actionID(), QStringLiteral("mark"));
    // Named under its application, with the application's icon (the cell's path).
    const QVariantMap cell = LauncherGridModel::cellData(shown);
    QCOMPARE(cell.value(QStringLiteral("displayName")).toString(),
             QStringLiteral("Probe \u2014 Leave a Mark"));
    QCOMPARE(cell.value(QStringLiteral("path")).toString(), entry);
    // The spy is attached before the launch so the signal cannot be missed.
    QSignalSpy finished(f.model.get(), &LauncherViewObject::launchFinished);
    QVERIFY(f.model->launchHighlighted([] {}));
    QVERIFY(finished.wait(10000));
    // The first signal argument is the application's entry path, not an action ID, and the second
    // reports success.
    QCOMPARE(finished.first().at(0).toString(), entry);
    QVERIFY(finished.first().at(1).toBool());
    // The action runs as a separate process, so the marker can appear after the signal. QTRY polls
    // for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    // The application's own Exec must not have run.
    QVERIFY(!QFile::exists(started));
    auto state = f.rank->stateForItem(entry);
    // The rank state is asynchronous. await() waits for it before the visit count is read, and one
    // launch of the action counts as one visit.
    await(state);
    QCOMPARE(state.result().numberOfVisits, std::int64_t(1));
}

// The keyboard scrolls a highlighted tile into view by its own identifier: an action's tile
// must be found under it, not under its application's path alone.
void SearchTiersTest::actionResultCanBeScrolledTo()
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("org.example.Probe.desktop"));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Probe\nExec=true\nActions=mark;\n\n"
               "[Desktop Action mark]\nName=Leave a Mark\nExec=true\n");
    file.close();
    LauncherFixture f;
    SearchLibrary library(f, {entry});
    LauncherScreen screen(*f.model);
    screen.saveProxy(nullptr);
    f.model->setTotalWidth(1000);
    f.model->setSearchText(QStringLiteral("leave mark"));
    QCOMPARE(f.model->searchResultCount(), 1);
    const GridElement shown = f.model->virtualGrid().first().first();
    QVERIFY(shown.isAction());
    // The proxy's frames are keyed by scrollIdOfTile. For an action this ID must differ from the
    // plain application path, otherwise no frame is found.
    const std::optional<QRectF> frame = screen.savedProxy()->frame(scrollIdOfTile(shown));
    QVERIFY(frame);
    // The only result sits in the first row, so its frame must start at the first row's top.
    QCOMPARE(frame->top(), screen.rowTops().first());
}

QTEST_GUILESS_MAIN(SearchTiersTest)
#include "SearchTiersTest.moc"
