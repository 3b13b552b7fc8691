/*
 * Builds a feedback mail once the log archive is ready and hands it to a desktop mail program.
 * showSendFeedbackMail starts the log manager's zip and chains compose onto the returned future,
 * so compose runs with the zip result on the thread that finishes that future. compose fills
 * recipient, subject and body from the static helpers and tries xdg-email with the archive
 * attached. Otherwise it falls back to a mailto: URL, opened through the environment's openUrl
 * hook or through xdg-open or gio. The returned FeedbackMail records which route worked and, on
 * the fallback, a message telling the user where the logs are.
 */
#include "kestrelkit/MailService.h"

#include "kestrelkit/DeveloperMessage.h"
#include "kestrelkit/BundleInfo.h"
#include "kestrelkit/LogManager.h"
#include "kestrelkit/Logger.h"
#include "kestrelkit/ObservableUserDefault.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>

namespace kestrelkit {

namespace {

// Built on the first call and shared by every function here; a function-local static is
// initialised once, even if several threads make that first call together.
const Logger &log()
{
    static const Logger logger(QStringLiteral("MailService"));
    return logger;
}

// An empty path list searches the system PATH, while a non-empty one searches only those folders.
// The result is empty when the program is not found.
QString findProgram(const QString &name, const QStringList &paths)
{
    return paths.isEmpty() ? QStandardPaths::findExecutable(name)
                           : QStandardPaths::findExecutable(name, paths);
}

// How long a desktop helper may take to say whether it found a program; one still running
// then has handed over to a program that stays open, which counts as done.
constexpr int kHelperAnswerMs = 10000;

// Runs a desktop helper (xdg-email, xdg-open, gio) and tells whether it opened something:
// these helpers exit non-zero when no program takes the request, which a detached start
// cannot see. Runs off the main thread (the archive's thread).
bool helperSucceeds(const QString &program, const QStringList &arguments)
{
    // Heap-allocated so that it can be abandoned when the helper outlives the wait below; a
    // QProcess on the stack would be destroyed on return and would take the helper down with it.
    auto *helper = new QProcess;
    helper->setProgram(program);
    helper->setArguments(arguments);
    // Both output channels go to the null device, so nothing is buffered for output that is never
    // read.
    helper->setStandardOutputFile(QProcess::nullDevice());
    helper->setStandardErrorFile(QProcess::nullDevice());
    helper->start();
    // A missing or non-executable program fails here, and the object is freed because nothing is
    // running.
    if (!helper->waitForStarted()) {
        delete helper;
        return false;
    }
    if (!helper->waitForFinished(kHelperAnswerMs)) {
        // Deleting it would kill the program it started: leave it to run.
        return true;
    }
    // Only a normal exit with code 0 counts as success; a crash or a non-zero code means no
    // program took the request.
    const bool ok = helper->exitStatus() == QProcess::NormalExit && helper->exitCode() == 0;
    delete helper;
    return ok;
}

// Tries xdg-open first, then `gio open`. The first one found decides the answer, even when it
// fails; the result is false when neither is installed.
bool openWithDesktop(const QString &url, const QStringList &paths)
{
    if (const QString xdgOpen = findProgram(QStringLiteral("xdg-open"), paths); !xdgOpen.isEmpty())
        return helperSucceeds(xdgOpen, {url});
    if (const QString gio = findProgram(QStringLiteral("gio"), paths); !gio.isEmpty())
        return helperSucceeds(gio, {QStringLiteral("open"), url});
    return false;
}

// Runs as the continuation of the zip. A null bundle or log manager in the environment falls back
// to BundleInfo::main() or LogManager::shared().
FeedbackMail compose(const MailService::Environment &env, const ZipResult &zip)
{
    const BundleInfo &bundle = env.bundle ? *env.bundle : BundleInfo::main();
    FeedbackMail mail;
    mail.recipient = MailService::feedbackAddress(env.defaults);
    mail.subject = MailService::subject(bundle);
    mail.body = MailService::body(bundle);
    // Without an archive the mail still goes out with no attachment, and the failure is both
    // printed for the developer and logged.
    if (zip.ok()) {
        mail.attachment = zip.archivePath();
    } else {
        const QString line = QStringLiteral("Failed to attach logs: ") + zip.error()->description();
        DeveloperMessage::print(line);
        log().error(line);
    }

    // xdg-email is tried first because it is the only route here that can carry the attachment.
    const QString xdgEmail = findProgram(QStringLiteral("xdg-email"), env.searchPaths);
    if (!xdgEmail.isEmpty()) {
        QStringList args{QStringLiteral("--subject"), mail.subject, QStringLiteral("--body"),
                         mail.body};
        if (mail.attachment)
            args << QStringLiteral("--attach") << *mail.attachment;
        args << mail.recipient;
        // On success the mail is returned with neither mailtoUrl nor message filled in.
        if (helperSucceeds(xdgEmail, args)) {
            mail.route = FeedbackMail::Route::xdgEmail;
            log().info(QStringLiteral("Opened the feedback mail through %1").arg(xdgEmail));
            return mail;
        }
        // A failed xdg-email falls through to the mailto: route rather than giving up.
        log().error(QStringLiteral("%1 found no mail program").arg(xdgEmail));
    }

    // A mailto: URL cannot carry an attachment: tell the user where the archive is.
    mail.mailtoUrl = MailService::mailtoUrl(mail.recipient, mail.subject, mail.body);
    // An injected openUrl replaces xdg-open and gio entirely.
    const bool opened = env.openUrl ? env.openUrl(mail.mailtoUrl)
                                    : openWithDesktop(mail.mailtoUrl, env.searchPaths);
    mail.route = opened ? FeedbackMail::Route::mailtoUrl : FeedbackMail::Route::none;
    // The hint names the archive when there is one, else the raw log folder of the same manager
    // that did the zipping.
    const QString where =
        mail.attachment
            ? QStringLiteral("Please attach the logs from %1 to your message.")
                  .arg(QDir::toNativeSeparators(*mail.attachment))
            : QStringLiteral("The logs could not be zipped; they are in %1.")
                  .arg(QDir::toNativeSeparators(env.logManager ? env.logManager->logFolder()
                                                               : LogManager::shared().logFolder()));
    // When opened with an archive, the message is just the attach hint. When not opened, it reads
    // "No mail program could be opened. Please write to <recipient>. " followed by the same hint.
    mail.message = opened
                       ? where
                       : QStringLiteral("No mail program could be opened. Please write to %1. %2")
                             .arg(mail.recipient, where);
    log().notice(mail.message);
    return mail;
}

} // namespace

QFuture<FeedbackMail> MailService::showSendFeedbackMail()
{
    return showSendFeedbackMail(Environment{});
}

QFuture<FeedbackMail> MailService::showSendFeedbackMail(Environment environment)
{
    // The environment is moved into the continuation so that it outlives this call, since compose
    // may run later on another thread.
    LogManager &manager = environment.logManager ? *environment.logManager : LogManager::shared();
    return manager.zipLogs().then(
        [env = std::move(environment)](const ZipResult &zip) { return compose(env, zip); });
}

// Read fresh on each call, so a stored feedback.address entry overrides the built-in address; a
// missing or non-string entry gives the built-in one. A null store means the standard defaults
// store.
QString MailService::feedbackAddress(DefaultsStore *defaults)
{
    return ObservableUserDefault<QString>(QStringLiteral("feedback.address"),
                                          QStringLiteral("feedback@velmora.org"), defaults)
        .get();
}

// The first present name wins: display name, then bundle name, then identifier, then
// kBundleIdentifier. For example, no display name and bundle name "Foo" give "Foo Feedback".
QString MailService::subject(const BundleInfo &bundle)
{
    const QString name = bundle.displayName().value_or(bundle.bundleName().value_or(
        bundle.bundleIdentifier().value_or(QString::fromLatin1(kBundleIdentifier))));
    return name + QStringLiteral(" Feedback");
}

QString MailService::body(const BundleInfo &bundle)
{
    // Version 1.2 with build 34 gives "🥳 Ver. 1.2(34)", with no space before the parenthesis.
    return QStringLiteral("🥳 Ver. ") + bundle.appVersion() + QLatin1Char('(') +
           bundle.appBuild() + QLatin1Char(')');
}

QString MailService::mailtoUrl(const QString &recipient, const QString &subject,
                               const QString &body)
{
    // The recipient becomes the URL path and subject and body become query items. Each is
    // percent-encoded with QUrl::toPercentEncoding first, so spaces and non-ASCII text reach the
    // mail program escaped.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace kestrelkit
