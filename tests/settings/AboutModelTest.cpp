/*
 * Tests AboutModel, which builds the About page's version text from bundle info, opens its pages
 * through an injected URL opener and emits a signal asking for the onboarding tour. The opener
 * returns whether it succeeded, and the model hands that result back to its caller. The file
 * exposes runAboutModelTest, which runs the class with QTest::qExec, in place of its own main
 * macro.
 */
#include "TestMain.h"

#include "velmora/settings/AboutModel.h"

#include "kestrelkit/BundleInfo.h"

#include <QSignalSpy>
#include <QTest>

using velmora::AboutModel;

class AboutModelTest : public QObject {
    Q_OBJECT
private slots:
    void versionText_data()
    {
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QString>("text");
        QTest::newRow("both")
            << QVariantMap{{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("1.2")},
                           {QStringLiteral("CFBundleVersion"), QStringLiteral("34")}}
            << QStringLiteral("1.2 (34)");
        // A missing key shows as Error in its slot and the parentheses stay: version 1.2 with no
        // build gives "1.2 (Error)".
        QTest::newRow("no build") << QVariantMap{{QStringLiteral("CFBundleShortVersionString"),
                                                  QStringLiteral("1.2")}}
                                  << QStringLiteral("1.2 (Error)");
        QTest::newRow("nothing") << QVariantMap{} << QStringLiteral("Error (Error)");
    }
    void versionText()
    {
        QFETCH(QVariantMap, info);
        QFETCH(QString, text);
        const kestrelkit::BundleInfo bundle(info);
        QCOMPARE(AboutModel(bundle).versionText(), text);
    }

    void linksOpenOurOwnPages()
    {
        QList<QUrl> opened;
        bool works = true;
        const kestrelkit::BundleInfo bundle({});
        // The opener records each URL and returns works, so the test can make opening fail later.
        AboutModel about(bundle, [&](const QUrl &url) {
            opened.append(url);
            return works;
        });
        QCOMPARE(about.appName(), QStringLiteral("Velmora Launcher"));
        QVERIFY(about.openPrivacyPolicy());
        QVERIFY(about.openMakerWebsite());
        // The privacy page was opened first, then the maker's site, one URL per call.
        QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://velmora.org/privacy")),
                                      QUrl(QStringLiteral("https://velmora.org"))}));
        works = false; // no browser: the caller hears of it
        QVERIFY(!about.openMakerWebsite());
    }

    void iconDoubleClickAsksForTheOnboarding()
    {
        const kestrelkit::BundleInfo bundle({});
        AboutModel about(bundle, [](const QUrl &) { return true; });
        // The spy counts emissions of onboardingRequested; one call must give exactly one.
        QSignalSpy spy(&about, &AboutModel::onboardingRequested);
        about.requestOnboarding();
        QCOMPARE(spy.count(), 1);
    }
};

int runAboutModelTest(int argc, char *argv[])
{
    AboutModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AboutModelTest.moc"
