/*
 * Tests MailService::showSendFeedbackMail, which picks a route for a feedback mail. It runs
 * xdg-email found on the given search paths. If that fails, it hands a mailto URL to openUrl. If
 * both fail, it reports the route as none and returns a message for the user. A zipped copy of the
 * LogManager's log folder is attached when it can be made. init gives each test function and data
 * row its own bin folder, record file, LogStore, DefaultsStore and LogManager. A fake xdg-email
 * shell script writes out the arguments it received. The subject and body helpers, which derive
 * text from BundleInfo keys, are tested directly.
 */
#include "kestrelkit/BundleInfo.h"
#include "kestrelkit/DefaultsStore.h"
#include "kestrelkit/LogFormat.h"
#include "kestrelkit/LogManager.h"
#include "kestrelkit/MailService.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrelkit;

namespace {

using test::readAll;

// The archive's entry whose name ends in ".log", as text.
QString logInZip(const QString &path)
{
    // If several entries end in ".log", the last one iterated wins.
    QString text;
    const auto entries = test::zipEntries(path);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it.key().endsWith(QLatin1String(".log")))
            text = QString::fromUtf8(it.value());
    }
    return text;
}

} // namespace

class MailServiceTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_bin;
    QString m_record;
    std::unique_ptr<LogStore> m_store;
    std::unique_ptr<DefaultsStore> m_defaults;
    std::unique_ptr<LogManager> m_manager;
    const BundleInfo m_bundle{
        QVariantMap{{QStringLiteral("CFBundleDisplayName"), QStringLiteral("Velmora Launcher")},
                    {QStringLiteral("CFBundleShortVersionString"), QStringLiteral("1.2.0")},
                    {QStringLiteral("CFBundleVersion"), QStringLiteral("345")}}};

    // The search path holds only this test's bin folder, so xdg-email is found only when the test
    // installs a script there.
    MailService::Environment env()
    {
        MailService::Environment e;
        e.logManager = m_manager.get();
        e.bundle = &m_bundle;
        e.defaults = m_defaults.get();
        e.searchPaths = {m_bin};
        return e;
    }

    // A fake xdg-email that writes each argument on its own line.
    void installFakeXdgEmail()
    {
        const QString script = m_bin + QStringLiteral("/xdg-email");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes to a ".part" file and then renames it. This way the record file
        // appears only once it is complete, and the polling existence checks never read
        // half-written arguments.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                m_record.toUtf8() +
                ".part\"\n"
                "mv \"" +
                m_record.toUtf8() + ".part\" \"" + m_record.toUtf8() + "\"\n");
        f.close();
        // The script runs only with the owner execute bit set.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void init()
    {
        // The static counter gives each test function and each data row distinct folders and files
        // inside the one temporary directory, so nothing carries over from an earlier test.
        static int n = 0;
        ++n;
        m_bin = m_dir.filePath(QStringLiteral("bin%1").arg(n));
        m_record = m_dir.filePath(QStringLiteral("args%1.txt").arg(n));
        QDir().mkpath(m_bin);
        const QString temp = m_dir.filePath(QStringLiteral("tmp%1").arg(n));
        QDir().mkpath(temp);
        m_store = std::make_unique<LogStore>();
        m_defaults =
            std::make_unique<DefaultsStore>(m_dir.filePath(QStringLiteral("d%1.json").arg(n)));
        LogManager::Environment le;
        le.logFolder = m_dir.filePath(QStringLiteral("run%1/logs").arg(n));
        le.store = m_store.get();
        le.defaults = m_defaults.get();
        le.tempFolder = temp;
        m_manager = std::make_unique<LogManager>(le);
    }
    // The manager holds pointers to the store and the defaults. Destroying it here means it never
    // outlives them when the next init replaces both.
    void cleanup() { m_manager.reset(); }

    void opensAMessageWithTheZippedLogsAttached()
    {
        installFakeXdgEmail();
        // The value is stored as JSON text, hence the inner quotes. The decoded address becomes
        // the last xdg-email argument.
        m_defaults->setData(QStringLiteral("feedback.address"), "\"bugs@example.org\"");
        Logger(QStringLiteral("org.velmora.Launcher"), QStringLiteral("Test"), m_store.get())
            .info(QStringLiteral("something to report"));

        const FeedbackMail mail = MailService::showSendFeedbackMail(env()).result();
        QCOMPARE(mail.route, FeedbackMail::Route::xdgEmail);
        QTRY_VERIFY(QFile::exists(m_record));
        const QStringList args = readAll(m_record).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The expected arguments are: a subject built from the display name, a body built from the
        // short version and the build, the attachment path, and then the recipient.
        QCOMPARE(args,
                 (QStringList{QStringLiteral("--subject"),
                              QStringLiteral("Velmora Launcher Feedback"), QStringLiteral("--body"),
                              QStringLiteral("🥳 Ver. 1.2.0(345)"), QStringLiteral("--attach"),
                              *mail.attachment, QStringLiteral("bugs@example.org")}));
        QCOMPARE(QFileInfo(*mail.attachment).fileName(), QStringLiteral("logs.zip"));
        const QString log = logInZip(*mail.attachment);
        QVERIFY(log.contains(QStringLiteral("\nsomething to report\n")));
        // The archived log must end with LogFormat::kZipTrailer.
        QVERIFY(log.endsWith(QString::fromUtf8(LogFormat::kZipTrailer)));
    }

    void aMissingLogFolderSendsWithoutAttachment()
    {
        installFakeXdgEmail();
        // With the log folder gone, attaching fails. The mail still goes out with no --attach, and
        // the failure is logged to the shared LogStore rather than m_store.
        QVERIFY(QDir(m_manager->logFolder()).removeRecursively());
        const FeedbackMail mail = MailService::showSendFeedbackMail(env()).result();
        QCOMPARE(mail.route, FeedbackMail::Route::xdgEmail);
        QVERIFY(!mail.attachment);
        QTRY_VERIFY(QFile::exists(m_record));
        QVERIFY(!readAll(m_record).contains(QStringLiteral("--attach")));
        bool reported = false;
        for (const LogEntry &e : LogStore::shared().allEntries())
            reported |= e.message.startsWith(QLatin1String("Failed to attach logs: Not a folder"));
        QVERIFY(reported);
    }

    void withoutXdgEmailAMailtoUrlAndWhereTheArchiveIs()
    {
        // No script is installed here, so xdg-email is not found and the service falls back to
        // openUrl. The lambda records the URL and reports success.
        QString opened;
        auto e = env();
        e.openUrl = [&opened](const QString &url) {
            opened = url;
            return true;
        };
        const FeedbackMail mail = MailService::showSendFeedbackMail(e).result();
        QCOMPARE(mail.route, FeedbackMail::Route::mailtoUrl);
        QCOMPARE(opened, mail.mailtoUrl);
        QVERIFY(opened.startsWith(QLatin1String(
            "mailto:feedback@velmora.org?subject=Velmora%20Launcher%20Feedback&body=")));
        // A mailto URL carries no attachment, so the archive path must appear in the message
        // instead.
        QVERIFY(!opened.contains(QLatin1String("attach")));
        QVERIFY(mail.attachment);
        QVERIFY2(mail.message.contains(*mail.attachment), qPrintable(mail.message));
    }

    // xdg-email finds no mail program and says so by its exit status: not a success.
    void xdgEmailWithoutAMailProgramFallsBack()
    {
        // This script exits with status 3. The expected route is none, so a non-zero exit does not
        // count as sending, and the openUrl fallback also fails.
        const QString script = m_bin + QStringLiteral("/xdg-email");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho 'xdg-email: no method available' >&2\nexit 3\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto e = env();
        e.openUrl = [](const QString &) { return false; };
        const FeedbackMail mail = MailService::showSendFeedbackMail(e).result();
        QCOMPARE(mail.route, FeedbackMail::Route::none);
        QVERIFY(mail.message.contains(QLatin1String("No mail program")));
    }

    void nothingToOpenTellsTheUserWhatToDo()
    {
        auto e = env();
        e.openUrl = [](const QString &) { return false; };
        const FeedbackMail mail = MailService::showSendFeedbackMail(e).result();
        QCOMPARE(mail.route, FeedbackMail::Route::none);
        QVERIFY(mail.message.contains(QLatin1String("feedback@velmora.org")));
        // Even when nothing opens, the archive is still made, and the message names both the
        // default address and the archive path.
        QVERIFY(mail.message.contains(*mail.attachment));
    }

    // The subject is the first key present in this order: CFBundleDisplayName, then CFBundleName,
    // then CFBundleIdentifier. " Feedback" is appended to it.
    void subjectTakesTheFirstNamePresent_data()
    {
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QString>("subject");
        QTest::newRow("display name")
            << QVariantMap{{"CFBundleDisplayName", "Shown"}, {"CFBundleName", "Short"}}
            << "Shown Feedback";
        QTest::newRow("bundle name")
            << QVariantMap{{"CFBundleName", "Short"}, {"CFBundleIdentifier", "a.b"}}
            << "Short Feedback";
        QTest::newRow("identifier") << QVariantMap{{"CFBundleIdentifier", "a.b"}} << "a.b Feedback";
    }
    void subjectTakesTheFirstNamePresent()
    {
        QFETCH(QVariantMap, info);
        QFETCH(QString, subject);
        QCOMPARE(MailService::subject(BundleInfo(info)), subject);
    }

    void bodyWithoutBuildSaysError()
    {
        // When CFBundleVersion is absent, the build is shown as "Error" inside the parentheses.
        QCOMPARE(MailService::body(BundleInfo(QVariantMap{{"CFBundleShortVersionString", "2.0"}})),
                 QStringLiteral("🥳 Ver. 2.0(Error)"));
    }
};

QTEST_GUILESS_MAIN(MailServiceTest)
#include "MailServiceTest.moc"
