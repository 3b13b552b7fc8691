// The symbol catalogue: reading the font package's map, aliases, the placeholder.

#include "kestrelkit/SFSymbols.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kestrelkit::SFSymbols;

// Each slot builds its own catalogue from a map written into a fresh QTemporaryDir, except the two
// that read the installed package and skip without it.
class SFSymbolsTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheMapSorted();
    void glyphs_data();
    void glyphs();
    void unreadableMapIsEmpty();
    void everyAliasDrawsFromTheInstalledCatalogue();
    void namesTheScreensUseDraw_data();
    void namesTheScreensUseDraw();
};

namespace {

// Writes a small code-point map in the SCSS form the catalogue parses and returns its path, or an
// empty path if the file cannot be opened. The entries come in file order push_pin, folder, 123,
// broken, help_outline. The value of "broken" is not hexadecimal, and readsTheMapSorted shows that
// entry is left out of the names.
QString writeMap(QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("_variables.scss"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("$material-icons-codepoints: () !default;\n"
               "$material-icons-codepoints: map-merge((\n"
               "\t\"push_pin\": f10d,\n"
               "\t\"folder\": e2c7,\n"
               "\t\"123\": eb8d,\n"
               "\t\"broken\": zz,\n"
               "\t\"help_outline\": e8fd\n"
               "), $material-icons-codepoints);\n");
    return path;
}

} // namespace

void SFSymbolsTest::readsTheMapSorted()
{
    QTemporaryDir dir;
    const SFSymbols symbols(writeMap(dir));
    // Four of the five written entries, sorted rather than in file order: "123" comes first
    // because digits sort before letters, and "broken" is absent.
    QCOMPARE(symbols.names(),
             (QStringList{QStringLiteral("123"), QStringLiteral("folder"),
                          QStringLiteral("help_outline"), QStringLiteral("push_pin")}));
}

void SFSymbolsTest::glyphs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<uint>("codepoint");
    // resolved is the catalogue name a request ends at, empty when there is none. codepoint is the
    // one character glyph() draws, and it is the placeholder whenever resolved is empty.
    // "pin.fill" reaches push_pin through a stored alias and takes f10d from the map, while "gear"
    // resolves to nothing against this small map.
    QTest::newRow("catalogue name") << "folder"
                                    << "folder" << 0xe2c7u;
    QTest::newRow("stored alias") << "pin.fill"
                                  << "push_pin" << 0xf10du;
    QTest::newRow("alias to a missing name") << "gear"
                                             << "" << uint(SFSymbols::kPlaceholderCodepoint);
    QTest::newRow("unknown") << "no.such.symbol"
                             << "" << uint(SFSymbols::kPlaceholderCodepoint);
    QTest::newRow("empty") << ""
                           << "" << uint(SFSymbols::kPlaceholderCodepoint);
}

void SFSymbolsTest::glyphs()
{
    QFETCH(QString, name);
    QFETCH(QString, resolved);
    QFETCH(uint, codepoint);
    QTemporaryDir dir;
    const SFSymbols symbols(writeMap(dir));
    QCOMPARE(symbols.resolve(name), resolved);
    // toUcs4 counts a character outside the 16-bit range as one, so the size check holds for any
    // single code point, the placeholder included.
    const auto ucs4 = symbols.glyph(name).toUcs4();
    QCOMPARE(ucs4.size(), 1);
    QCOMPARE(uint(ucs4.first()), codepoint);
}

void SFSymbolsTest::unreadableMapIsEmpty()
{
    const SFSymbols symbols(QStringLiteral("/nonexistent/_variables.scss"));
    // An unreadable path gives an empty catalogue rather than a failure, and a lookup still
    // returns a non-empty string.
    QVERIFY(symbols.isEmpty());
    QVERIFY(!symbols.glyph(QStringLiteral("folder")).isEmpty()); // the placeholder
}

void SFSymbolsTest::everyAliasDrawsFromTheInstalledCatalogue()
{
    // Needs the full catalogue from the system package's map file, so the test is skipped where
    // that file is absent.
    if (!QFile::exists(QString::fromLatin1(SFSymbols::kDefaultMapFile)))
        QSKIP("fonts-material-design-icons-iconfont is not installed");
    const SFSymbols &symbols = SFSymbols::shared();
    QVERIFY(symbols.names().size() > 1000);
    QVERIFY(std::is_sorted(symbols.names().begin(), symbols.names().end()));
    const auto &aliases = SFSymbols::aliases();
    // Every stored alias must resolve against the real catalogue; the failure message names the
    // alias and its target.
    for (auto it = aliases.begin(); it != aliases.end(); ++it)
        QVERIFY2(!symbols.resolve(it.key()).isEmpty(),
                 qPrintable(it.key() + QStringLiteral(" -> ") + it.value()));
}

// The names the screens ask for, by where they appear (the store categories' names are
// checked over every case in StoreCategoryTest). None may fall back to the placeholder.
void SFSymbolsTest::namesTheScreensUseDraw_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("reserved categories") << QStringList{"pin.fill", "eye.slash.fill", "ellipsis"};
    QTest::newRow("launcher menu") << QStringList{"magnifyingglass",
                                                  "ellipsis.circle",
                                                  "viewfinder",
                                                  "square.grid.2x2",
                                                  "rectangle.grid.1x2",
                                                  "arrow.up.left.and.arrow.down.right",
                                                  "gear",
                                                  "envelope",
                                                  "arrow.triangle.2.circlepath"};
    QTest::newRow("tile menu") << QStringList{"folder.fill",    "tag",      "pin.fill",
                                              "pin.slash.fill", "eye.fill", "eye.slash.fill"};
    QTest::newRow("section header")
        << QStringList{"chevron.down", "chevron.left", "pencil.line", "arrow.up", "arrow.down"};
    QTest::newRow("import group") << QStringList{"folder"};
    QTest::newRow("settings") << QStringList{"gearshape",        "lock",        "info.circle",
                                             "plus.circle.fill", "folder.fill", "trash"};
    QTest::newRow("onboarding") << QStringList{"menucard",    "pencil.line", "command",
                                               "option",      "space",       "fireworks",
                                               "arrow.right", "arrow.left",  "checkmark"};
}

void SFSymbolsTest::namesTheScreensUseDraw()
{
    QFETCH(QStringList, names);
    if (!QFile::exists(QString::fromLatin1(SFSymbols::kDefaultMapFile)))
        QSKIP("fonts-material-design-icons-iconfont is not installed");
    const SFSymbols &symbols = SFSymbols::shared();
    // glyph() is compared against this one-character text, so each name is shown both to resolve
    // and to draw something other than the placeholder.
    const QString placeholder(QChar(SFSymbols::kPlaceholderCodepoint));
    for (const QString &name : names) {
        QVERIFY2(!symbols.resolve(name).isEmpty(), qPrintable(name));
        QVERIFY2(symbols.glyph(name) != placeholder, qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(SFSymbolsTest)
#include "SFSymbolsTest.moc"
