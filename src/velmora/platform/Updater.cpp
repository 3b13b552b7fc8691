/*
 * Checks an update feed named by the update.feedURL default. checkForUpdates reports NoFeed when
 * no usable URL is set. Otherwise it fetches the feed and passes the body to evaluateFeed, which
 * compares the feed's version with the running one. Every outcome, NoFeed included, reaches the
 * caller only through finish, which logs it and emits checkFinished with the userInitiated flag
 * unchanged.
 */
#include "velmora/platform/Updater.h"

#include "kestrelkit/DefaultsStore.h"
#include "kestrelkit/Logger.h"
#include "kestrelkit/ObservableUserDefault.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QVersionNumber>

namespace velmora {

namespace {

const kestrelkit::Logger &logger()
{
    static const kestrelkit::Logger log(QStringLiteral("Updater"));
    return log;
}

constexpr int kTimeoutMs = 15000;

} // namespace

Updater::Updater(QString currentVersion, kestrelkit::DefaultsStore *store, QObject *parent)
    : QObject(parent)
    , m_currentVersion(std::move(currentVersion))
    , m_store(store)
{
}

std::optional<QUrl> Updater::feedUrl() const
{
    const kestrelkit::ObservableUserDefault<QString> feed(QStringLiteral("update.feedURL"), {},
                                                          m_store);
    const QUrl url(feed.get());
    // An empty value, an invalid URL or one with no scheme, such as a bare host name, all count as
    // no feed.
    if (feed.get().isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

Updater::Result Updater::evaluateFeed(const QByteArray &json, const QString &currentVersion)
{
    Result result;
    // Invalid JSON or a top-level array gives an empty object, so the version check below reports
    // Failed.
    const QJsonObject feed = QJsonDocument::fromJson(json).object();
    const QString latest = feed.value(QStringLiteral("version")).toString();
    // "2.1.0" parses to 2.1.0; a text with no leading number gives a null version.
    const QVersionNumber latestNumber = QVersionNumber::fromString(latest);
    if (latestNumber.isNull()) {
        result.kind = Result::Kind::Failed;
        result.message =
            QCoreApplication::translate("velmora::Updater", "The update feed names no version.");
        return result;
    }
    result.latestVersion = latest;
    // The download URL is taken as given and may be empty when the feed has no "url".
    result.downloadUrl = QUrl(feed.value(QStringLiteral("url")).toString());
    // Versions compare segment by segment, so 1.10 is newer than 1.9; an equal or lower feed
    // version means up to date.
    if (latestNumber > QVersionNumber::fromString(currentVersion)) {
        result.kind = Result::Kind::UpdateAvailable;
        result.message =
            QCoreApplication::translate("velmora::Updater", "Velmora Launcher %1 is available.")
                .arg(latest);
    } else {
        result.kind = Result::Kind::UpToDate;
        result.message =
            QCoreApplication::translate("velmora::Updater", "Velmora Launcher %1 is up to date.")
                .arg(currentVersion);
    }
    return result;
}

void Updater::checkForUpdates(bool userInitiated)
{
    const auto url = feedUrl();
    if (!url) {
        Result result;
        result.kind = Result::Kind::NoFeed;
        result.message = QCoreApplication::translate("velmora::Updater",
                                                     "Updates come from your package manager.");
        // Even without a network request the result is emitted from the event loop, never during
        // the call itself.
        QTimer::singleShot(0, this,
                           [this, result, userInitiated] { finish(result, userInitiated); });
        return;
    }
    // Created on the first real check and owned by this object, so later checks reuse it.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(*url);
    // Qt aborts the request when no bytes move for 15 seconds, which ends in the error branch
    // below.
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, userInitiated] {
        // Deletion is deferred, so the reply stays readable for the rest of this handler.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            Result failed;
            failed.kind = Result::Kind::Failed;
            failed.message =
                QCoreApplication::translate("velmora::Updater", "Could not check for updates: %1")
                    .arg(reply->errorString());
            finish(failed, userInitiated);
            return;
        }
        finish(evaluateFeed(reply->readAll(), m_currentVersion), userInitiated);
    });
}

void Updater::finish(const Result &result, bool userInitiated)
{
    // Only Failed results are logged as errors; NoFeed, UpToDate and UpdateAvailable are logged as
    // info.
    if (result.kind == Result::Kind::Failed)
        logger().error(result.message);
    else
        logger().info(result.message);
    emit checkFinished(result, userInitiated);
}

} // namespace velmora
