/*
 * Carries out the launcher menus' desktop actions: copying text, showing a file, and starting a
 * feedback mail. reveal first asks the session bus's file manager service synchronously, and only
 * after an error reply falls back to running xdg-open on the folder in a background process.
 * Failures the user must know about reach `answer` from that process's signals or from the mail
 * service's continuation, both of which run with the application object as context, never from
 * inside the call itself. Both reveal and sendFeedback log to one shared logger.
 */
#include "velmora/app/ScreenServices.h"

#include "kestrelkit/FileName.h"
#include "kestrelkit/MailService.h"
#include "kestrelkit/Logger.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonValue>
#include <QProcess>

namespace velmora::ScreenServices {

namespace {

// A function-local static, built on first use; reveal and sendFeedback both log under this one
// category.
kestrelkit::Logger &logger()
{
    static kestrelkit::Logger log(QStringLiteral("LauncherView"));
    return log;
}

} // namespace

void copyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void reveal(const QString &path, std::function<void(const QString &)> answer)
{
    const QString url = kestrelkit::fileUrl(path);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs and a startup id; the empty string passes no startup id.
    call << QStringList{url} << QString();
    // Blocks the caller for up to 3000 ms. A timeout or a missing service also comes back as an
    // error reply, so both lead to the xdg-open fallback.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return;
    logger().info(QStringLiteral("No file manager service (%1); opening the folder")
                      .arg(reply.errorMessage()));
    // xdg-open's exit status says whether anything could open the folder; starting it is
    // not enough to know.
    const QString folder = QFileInfo(path).absolutePath();
    const QString message =
        QCoreApplication::translate("LauncherView", "No file manager could show %1. It is in %2.")
            .arg(kestrelkit::displayFileName(QFileInfo(path).fileName()),
                 kestrelkit::displayFileName(folder));
    // Parented to the application object so that it outlives this function; each path through the
    // two signal handlers below ends in deleteLater.
    auto *opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({kestrelkit::fileUrl(folder)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // Captures copies of `answer` and `message`, so both stay valid after reveal has returned.
    const auto fail = [answer, message] {
        logger().notice(message);
        if (answer)
            answer(message);
    };
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, fail](int code, QProcess::ExitStatus status) {
                         // A crash and a non-zero exit code both count as failure; exit code 0
                         // reports nothing.
                         if (status != QProcess::NormalExit || code != 0)
                             fail();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, fail](QProcess::ProcessError error) {
                         // Only FailedToStart is handled here, since no finished signal follows
                         // it; handling any other error here too would report the failure twice.
                         if (error != QProcess::FailedToStart)
                             return; // the finished signal follows and reports
                         fail();
                         opener->deleteLater();
                     });
    opener->start();
}

void sendFeedback(std::function<void(const QString &)> answer)
{
    // The archive is made off the main thread; what the user must know (no attachment,
    // no mail program) goes to the log and back to the screen.
    kestrelkit::MailService::showSendFeedbackMail().then(
        QCoreApplication::instance(),
        [answer = std::move(answer)](const kestrelkit::FeedbackMail &mail) {
            // An empty message means there is nothing to tell the user, so neither the log nor
            // `answer` hears of it.
            if (mail.message.isEmpty())
                return;
            logger().notice(mail.message);
            if (answer)
                answer(mail.message);
        });
}

} // namespace velmora::ScreenServices
