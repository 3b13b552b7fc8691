/*
 * Tests how StoreCategory values map to and from their "public.app-category." raw strings, titles,
 * symbol names and freedesktop Categories lists. Data-driven slots store a category as int, with
 * -1 meaning no category is expected, and cast it back before comparing. One test checks that all
 * 40 listed categories round-trip through their raw values. Another looks up each symbol in the
 * SFSymbols map and is skipped when the map file is absent.
 */
#include "velmora/discovery/StoreCategory.h"

#include "kestrelkit/SFSymbols.h"

#include <QFile>

#include <QSet>
#include <QtTest>

using velmora::StoreCategory;

class StoreCategoryTest : public QObject {
    Q_OBJECT
private slots:
    // Comparing each parsed value with its source shows that rawValue and
    // storeCategoryFromRawValue invert each other over the whole list. Forty entries in the set
    // rule out two categories sharing a raw value, and value_or turns a missing title into an
    // empty one, which fails the check.
    void everyCaseRoundTripsAndIsComplete()
    {
        const auto &all = velmora::allStoreCategories();
        QCOMPARE(int(all.size()), 40);
        QSet<QString> raws;
        for (StoreCategory c : all) {
            const QString raw = velmora::rawValue(c);
            QVERIFY(raw.startsWith(QLatin1String("public.app-category.")));
            QCOMPARE(velmora::storeCategoryFromRawValue(raw), std::optional<StoreCategory>(c));
            QVERIFY(!velmora::symbolName(c).isEmpty());
            QVERIFY(!velmora::localizedTitle(c).value_or(QString()).isEmpty());
            raws.insert(raw);
        }
        QCOMPARE(raws.size(), 40);
        QCOMPARE(all.front(), StoreCategory::business);
        QCOMPARE(all.back(), StoreCategory::weather);
    }

    // A new category's icon is its store category's symbol: each one draws a glyph of the
    // catalogue, never the placeholder ("airplane" once drew "?").
    void everySymbolDrawsFromTheCatalogue()
    {
        using kestrelkit::SFSymbols;
        // Resolving symbols needs the map file on disk; without it the test is skipped, not
        // failed.
        if (!QFile::exists(QString::fromLatin1(SFSymbols::kDefaultMapFile)))
            QSKIP("fonts-material-design-icons-iconfont is not installed");
        QStringList missing;
        // Unresolved names are collected rather than failing at the first, so the comparison
        // message lists every missing symbol at once.
        for (StoreCategory c : velmora::allStoreCategories())
            if (SFSymbols::shared().resolve(velmora::symbolName(c)).isEmpty())
                missing << velmora::symbolName(c);
        QCOMPARE(missing, QStringList());
    }

    // Matching is exact: a capital letter, a trailing space, underscores for hyphens or an empty
    // string all give no category, and kids-games keeps its own case instead of falling back to
    // games.
    void fromRawValue_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("games") << "public.app-category.games" << int(StoreCategory::games);
        QTest::newRow("kids games stay their own case")
            << "public.app-category.kids-games" << int(StoreCategory::kids_games);
        QTest::newRow("developer tools")
            << "public.app-category.developer-tools" << int(StoreCategory::developer_tools);
        QTest::newRow("letter case differs") << "public.app-category.Games" << -1;
        QTest::newRow("trailing space") << "public.app-category.games " << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("underscore spelling") << "public.app-category.developer_tools" << -1;
    }
    void fromRawValue()
    {
        QFETCH(QString, raw);
        QFETCH(int, expected);
        const auto category = velmora::storeCategoryFromRawValue(raw);
        // Presence is compared first, so an unexpected or missing result fails before the value is
        // read.
        QCOMPARE(category.has_value(), expected >= 0);
        if (category)
            QCOMPARE(int(*category), expected);
    }

    void titlesAndSymbols_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("developer tools") << int(StoreCategory::developer_tools) << "Developer Tools"
                                         << "hammer.fill";
        QTest::newRow("role playing")
            << int(StoreCategory::role_playing_games) << "Role Playing Games"
            << "person.fill.questionmark";
        QTest::newRow("healthcare")
            << int(StoreCategory::healthcare_fitness) << "Healthcare & Fitness"
            << "heart.fill";
        QTest::newRow("kids games") << int(StoreCategory::kids_games) << "Kids Games"
                                    << "star.fill";
        QTest::newRow("graphics") << int(StoreCategory::graphics_design) << "Graphics & Design"
                                  << "paintbrush.fill";
        QTest::newRow("weather") << int(StoreCategory::weather) << "Weather"
                                 << "cloud.sun.fill";
    }
    void titlesAndSymbols()
    {
        QFETCH(int, category);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        const auto c = StoreCategory(category);
        QCOMPARE(velmora::localizedTitle(c), std::optional<QString>(title));
        QCOMPARE(velmora::symbolName(c), symbol);
    }

    // The rows fix the choice rules. An additional category outranks its main one: Game;ActionGame
    // gives action_games, while Game alone gives games. Among several main categories the first
    // wins, as Education;Development gives education. Toolkit and desktop tags such as Qt, KDE or
    // GNOME map to nothing, so a list of only those gives none.
    void fromDesktopCategories_data()
    {
        QTest::addColumn<QString>("categories");
        QTest::addColumn<int>("expected");
        QTest::newRow("additional before main")
            << "Game;ActionGame;" << int(StoreCategory::action_games);
        QTest::newRow("main alone") << "Game;" << int(StoreCategory::games);
        QTest::newRow("blocks game is a puzzle")
            << "Game;BlocksGame;" << int(StoreCategory::puzzle_games);
        QTest::newRow("browser") << "Network;WebBrowser;" << int(StoreCategory::productivity);
        QTest::newRow("text editor")
            << "GNOME;GTK;Utility;TextEditor;" << int(StoreCategory::utilities);
        QTest::newRow("video before audio-video")
            << "AudioVideo;Video;" << int(StoreCategory::video);
        QTest::newRow("audio-video alone") << "AudioVideo;" << int(StoreCategory::entertainment);
        QTest::newRow("photography beats graphics")
            << "Graphics;Photography;" << int(StoreCategory::photography);
        QTest::newRow("first main wins")
            << "Education;Development;" << int(StoreCategory::education);
        QTest::newRow("IDE") << "Development;IDE;" << int(StoreCategory::developer_tools);
        QTest::newRow("chat") << "Network;InstantMessaging;"
                              << int(StoreCategory::social_networking);
        QTest::newRow("terminal in System")
            << "Qt;KDE;System;TerminalEmulator;" << int(StoreCategory::utilities);
        QTest::newRow("nothing maps") << "Qt;KDE;X-Custom;" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void fromDesktopCategories()
    {
        QFETCH(QString, categories);
        QFETCH(int, expected);
        // SkipEmptyParts drops the empty piece after a trailing ';' and turns "" into an empty
        // list rather than a list holding one empty string.
        const auto c = velmora::storeCategoryFromDesktopCategories(
            categories.split(QLatin1Char(';'), Qt::SkipEmptyParts));
        QCOMPARE(c.has_value(), expected >= 0);
        if (c)
            QCOMPARE(int(*c), expected);
    }
};

QTEST_GUILESS_MAIN(StoreCategoryTest)
#include "StoreCategoryTest.moc"
