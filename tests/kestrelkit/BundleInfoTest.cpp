/*
 * Checks BundleInfo lookups over a key-value map. A missing or non-string value makes appBuild
 * return "Error" and the name lookups return an empty optional. The main bundle must carry the
 * app's display name and identifier, a version with exactly two dots, and a build that parses as
 * an integer.
 */
#include "kestrelkit/BundleInfo.h"

#include <QTest>

using kestrelkit::BundleInfo;

class BundleInfoTest : public QObject {
    Q_OBJECT
private slots:
    void missingOrNonStringValuesFallBack()
    {
        const BundleInfo info(
            QVariantMap{{"CFBundleShortVersionString", "2.1"}, {"CFBundleName", 42}});
        QCOMPARE(info.appVersion(), QStringLiteral("2.1"));
        QCOMPARE(info.appBuild(), QStringLiteral("Error"));
        QCOMPARE(info.bundleName(), std::nullopt);
        QCOMPARE(info.displayName(), std::nullopt);
    }

    void mainBundleCarriesTheBuildsVersion()
    {
        const auto &info = BundleInfo::main();
        QCOMPARE(info.displayName(), std::optional<QString>("Velmora Launcher"));
        QCOMPARE(info.bundleIdentifier(), std::optional<QString>("org.velmora.Launcher"));
        QVERIFY(info.appVersion().count('.') == 2);
        bool numeric = false;
        info.appBuild().toInt(&numeric);
        QVERIFY(numeric);
    }
};

QTEST_GUILESS_MAIN(BundleInfoTest)
#include "BundleInfoTest.moc"
