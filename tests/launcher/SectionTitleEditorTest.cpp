// The header's title editor: the live title with its whitespace rule, the symbol search.

#include "LauncherFixture.h"

#include "velmora/launcher/SectionTitleEditor.h"

using namespace velmora;
using namespace velmora::test;

class SectionTitleEditorTest : public QObject {
    Q_OBJECT

private slots:
    void titleRule_data();
    void titleRule();
    void openingWritesNothing();
    void symbolSearch_data();
    void symbolSearch();
    void choosingASymbolSetsTheIcon();
    void storedNameIsMarkedByItsGlyph_data();
    void storedNameIsMarkedByItsGlyph();
};

void SectionTitleEditorTest::titleRule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("word") << "Games"
                          << "Play"
                          << "Play";
    // Leading and trailing spaces are kept as typed. Only a title with no visible characters falls
    // back.
    QTest::newRow("surrounding spaces kept") << "Games"
                                             << " Play "
                                             << " Play ";
    // A title made only of spaces goes back to the stored title, "Games".
    QTest::newRow("three spaces revert") << "Games"
                                         << "   "
                                         << "Games";
    QTest::newRow("emptied reverts") << "Games"
                                     << ""
                                     << "Games";
    // Newlines and tabs count as whitespace, just as spaces do.
    QTest::newRow("newline only reverts") << "Games"
                                          << "\n\t"
                                          << "Games";
    // When the stored title is empty, the fallback is "Untitled" rather than the empty string.
    QTest::newRow("empty title reverts to Untitled") << ""
                                                     << " "
                                                     << "Untitled";
}

void SectionTitleEditorTest::titleRule()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    LauncherFixture f;
    Category *category = f.category(stored, 1);
    SectionTitleEditor editor(category, {});
    // Setting "x" first makes "" a real change from the previous local title. Without it, the
    // "emptied reverts" row could pass without the rule running at all.
    editor.setLocalTitle(QStringLiteral("x")); // a keystroke first, so "" is a change too
    editor.setLocalTitle(typed);
    QCOMPARE(category->title(), expected);
    // The editor keeps exactly what was typed even when the category got the fallback title. What
    // is shown and what is stored can differ.
    QCOMPARE(editor.localTitle(), typed);
}

void SectionTitleEditorTest::openingWritesNothing()
{
    LauncherFixture f;
    Category *category = f.category(QString(), 1);
    // Saving first clears pending changes, so hasChanges() below reflects only what the editor
    // wrote.
    QVERIFY(f.context().save());
    SectionTitleEditor editor(category, {});
    QCOMPARE(editor.initialTitle(), QStringLiteral("Untitled"));
    QCOMPARE(editor.localTitle(), QStringLiteral("Untitled"));
    // Opening shows "Untitled" but leaves the stored empty title untouched.
    QCOMPARE(category->title(), QString());
    QVERIFY(!f.context().hasChanges());
}

void SectionTitleEditorTest::symbolSearch_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{QStringLiteral("Arrow_Big"), QStringLiteral("arrow_back"),
                          QStringLiteral("folder"), QStringLiteral("narrow")};
    QTest::newRow("empty lists all") << "" << all;
    QTest::newRow("spaces list all") << "   " << all;
    // The filter is a case-sensitive substring match. "arrow" matches "arrow_back" and "narrow"
    // but not "Arrow_Big".
    QTest::newRow("lower case") << "arrow"
                                << QStringList{QStringLiteral("arrow_back"),
                                               QStringLiteral("narrow")};
    QTest::newRow("case-sensitive") << "Arrow" << QStringList{QStringLiteral("Arrow_Big")};
    // The search text is not trimmed when there is a visible character. A leading space must then
    // be part of the name, so nothing matches.
    QTest::newRow("unstripped substring") << " arrow" << QStringList{};
}

void SectionTitleEditorTest::symbolSearch()
{
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    LauncherFixture f;
    Category *category = f.category(QStringLiteral("A"), 1);
    SectionTitleEditor editor(category, {QStringLiteral("Arrow_Big"), QStringLiteral("arrow_back"),
                                         QStringLiteral("folder"), QStringLiteral("narrow")});
    editor.setSearchText(search);
    QCOMPARE(editor.filteredSymbols(), expected);
    // The selection follows "folder" inside the filtered list: index 2 for "", and -1 for "arrow",
    // where folder is filtered out.
    QCOMPARE(editor.selectedIndex(), int(expected.indexOf(QStringLiteral("folder"))));
}

void SectionTitleEditorTest::choosingASymbolSetsTheIcon()
{
    LauncherFixture f;
    Category *category = f.category(QStringLiteral("A"), 1);
    SectionTitleEditor editor(category, {QStringLiteral("folder"), QStringLiteral("star")});
    // Before anything is chosen, the selection sits on "folder", which is the first symbol.
    QCOMPARE(editor.selectedIndex(), 0);
    QSignalSpy selected(&editor, &SectionTitleEditor::selectedIndexChanged);
    // Choosing a symbol writes the icon name to the category. It moves the selection to 1 and
    // emits one change.
    editor.chooseSymbol(QStringLiteral("star"));
    QCOMPARE(category->systemIconName(), QStringLiteral("star"));
    QCOMPARE(editor.selectedIndex(), 1);
    QCOMPARE(selected.size(), 1);
    // No save is made here, so the change stays pending in the context.
    QVERIFY(f.context().hasChanges()); // left to the store's autosave
}

// Store categories store names such as "flame.fill"; the catalogue lists the glyph under its
// own name, which is the cell to mark and scroll to.
void SectionTitleEditorTest::storedNameIsMarkedByItsGlyph_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("index");
    QTest::newRow("catalogue name") << "folder"
                                    << ""
                                    << "folder" << 0;
    // "flame.fill" is not in the catalogue, but the resolver maps it to "local_fire_department",
    // which is at index 1.
    QTest::newRow("store-category name") << "flame.fill"
                                         << ""
                                         << "local_fire_department" << 1;
    // The marked symbol is still resolved even when the search hides it. Only the index reports
    // -1.
    QTest::newRow("filtered away") << "flame.fill"
                                   << "star"
                                   << "local_fire_department" << -1;
    // A name that the resolver cannot map and that is not in the catalogue marks nothing.
    QTest::newRow("unknown name") << "no.such.symbol"
                                  << ""
                                  << "" << -1;
}

void SectionTitleEditorTest::storedNameIsMarkedByItsGlyph()
{
    QFETCH(QString, stored);
    QFETCH(QString, search);
    QFETCH(QString, marked);
    QFETCH(int, index);
    LauncherFixture f;
    Category *category = f.category(QStringLiteral("A"), 1);
    category->setSystemIconName(stored);
    const auto resolve = [](const QString &name) {
        // Only "flame.fill" resolves. Every other name gives an empty string, which the editor
        // treats as having no match.
        return name == QLatin1String("flame.fill") ? QStringLiteral("local_fire_department")
                                                   : QString();
    };
    SectionTitleEditor editor(
        category,
        {QStringLiteral("folder"), QStringLiteral("local_fire_department"), QStringLiteral("star")},
        resolve);
    editor.setSearchText(search);
    QCOMPARE(editor.selectedSymbol(), marked);
    QCOMPARE(editor.selectedIndex(), index);
    // Marking writes nothing: the stored name stays as it was.
    QCOMPARE(category->systemIconName(), stored);
}

QTEST_GUILESS_MAIN(SectionTitleEditorTest)
#include "SectionTitleEditorTest.moc"
