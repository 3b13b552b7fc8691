/*
 * Tests IconTheme lookups against a small set of themes built once in a temporary folder: "Child"
 * inherits "Parent", a hicolor theme exists without being named, and a pixmaps folder sits next to
 * the icons folder. Each row of the data-driven test builds a theme for "Child" with the icons
 * folder as its only search path. It then checks which file lookup picks for an icon name and a
 * requested size. The order searched is the theme's own sized folders, then the inherited theme,
 * then hicolor, then pixmaps. The last test checks that shared() returns one instance per theme
 * name.
 */
#include "velmora/platform/IconTheme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// Creates any missing parent folders first, so callers can name deep paths directly. A failing
// QVERIFY here ends only this helper; the calling test carries on and fails at its own
// comparisons.
void write(const QString &path, const QByteArray &text = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class IconThemeTest : public QObject {
    Q_OBJECT

private:
    // One folder for the whole test object, so every row of every test reads the same files
    // written by initTestCase.
    QTemporaryDir m_dir;

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private slots:
    void initTestCase()
    {
        // "Child" inherits "Parent"; hicolor comes last even though nobody names it.
        write(path(QStringLiteral("icons/Child/index.theme")),
              "[Icon Theme]\nName=Child\nInherits=Parent\nDirectories=16/apps,48/apps,256/apps\n\n"
              "[16/apps]\nSize=16\nType=Fixed\n\n[48/apps]\nSize=48\nType=Fixed\n\n"
              "[256/apps]\nSize=256\nType=Fixed\n");
        // Parent's only folder is scalable, from 8 to 512, so its SVGs fit any size the rows below
        // ask for.
        write(path(QStringLiteral("icons/Parent/index.theme")),
              "[Icon Theme]\nName=Parent\nDirectories=scalable/apps\n\n"
              "[scalable/apps]\nSize=128\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        // hicolor holds a single 32 px folder, so "basic" can only come from there.
        write(path(QStringLiteral("icons/hicolor/index.theme")),
              "[Icon Theme]\nName=Hicolor\nDirectories=32/apps\n\n[32/apps]\nSize=32\n");
        // "raster" exists in three fixed sizes, 16, 48 and 256; the size rows choose among them.
        for (const char *size : {"16", "48", "256"})
            write(path(QStringLiteral("icons/Child/%1/apps/raster.png").arg(QLatin1String(size))));
        // "both" is in Child at 48 and in Parent as a scalable SVG, so the theme order decides
        // which one wins.
        write(path(QStringLiteral("icons/Child/48/apps/both.png")));
        write(path(QStringLiteral("icons/Parent/scalable/apps/both.svg")));
        write(path(QStringLiteral("icons/Parent/scalable/apps/inherited.svg")));
        write(path(QStringLiteral("icons/hicolor/32/apps/basic.png")));
        // This sits outside the icons search path, beside it, which is where the "pixmaps" row
        // expects lookup to find it.
        write(path(QStringLiteral("pixmaps/legacy.xpm")));
    }

    void picksTheFileThatFitsTheSize_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        // Paths in the expected column are relative to the temporary folder; the test resolves
        // them.
        QTest::newRow("exact") << "raster" << 48 << "icons/Child/48/apps/raster.png";
        // 40 lies between 16 and 48; the larger 48 is chosen, not the nearer-by-name smaller 16.
        QTest::newRow("next larger, not the closest smaller")
            << "raster" << 40 << "icons/Child/48/apps/raster.png";
        // A 128 request is above 48, so the next larger fixed size, 256, is picked.
        QTest::newRow("HiDPI: twice 64") << "raster" << 128 << "icons/Child/256/apps/raster.png";
        // No folder reaches 512, so the largest available, 256, is returned rather than nothing.
        QTest::newRow("larger than any: the largest")
            << "raster" << 512 << "icons/Child/256/apps/raster.png";
        // Child's own 48 px PNG beats Parent's SVG even though the SVG could scale to any size.
        QTest::newRow("own theme before an inherited vector")
            << "both" << 48 << "icons/Child/48/apps/both.png";
        QTest::newRow("inherited theme")
            << "inherited" << 64 << "icons/Parent/scalable/apps/inherited.svg";
        QTest::newRow("hicolor last") << "basic" << 64 << "icons/hicolor/32/apps/basic.png";
        QTest::newRow("pixmaps beside the themes") << "legacy" << 64 << "pixmaps/legacy.xpm";
        // An empty expected value means lookup must return an empty string.
        QTest::newRow("unknown") << "missing" << 64 << "";
    }

    void picksTheFileThatFitsTheSize()
    {
        QFETCH(QString, icon);
        QFETCH(int, size);
        QFETCH(QString, expected);
        const IconTheme theme(QStringLiteral("Child"), {path(QStringLiteral("icons"))});
        // Empty rows compare against an empty QString; all others against the absolute path in the
        // temporary folder.
        QCOMPARE(theme.lookup(icon, size), expected.isEmpty() ? QString() : path(expected));
    }

    void sharedThemesAreBuiltOnce()
    {
        const QStringList paths{path(QStringLiteral("icons"))};
        // The same name and search paths must give the very same object, compared by raw pointer.
        QCOMPARE(IconTheme::shared(QStringLiteral("Child"), paths).get(),
                 IconTheme::shared(QStringLiteral("Child"), paths).get());
        // A different theme name gives a different instance, even with the same search paths.
        QVERIFY(IconTheme::shared(QStringLiteral("Child"), paths).get() !=
                IconTheme::shared(QStringLiteral("Parent"), paths).get());
    }
};

QTEST_GUILESS_MAIN(IconThemeTest)
#include "IconThemeTest.moc"
