/*
 * Gathers application bundles through a MetadataQuery and keeps them as a filtered list sorted by
 * name. start() takes the query's scopes from the folder manager's paths and its options from the
 * discovery environment. Each finished gathering or update of the query runs rebuild(): it
 * converts the results to MDSearchItems, drops core-services entries and the launcher's own
 * identifiers, sorts by display name, tells the delegate and emits resultsUpdated.
 * checkSpotlightStatus() separately asks the mdutil program for an indexing state.
 */
#include "velmora/discovery/AppDiscoverService.h"

#include "velmora/discovery/FolderManager.h"
#include "velmora/discovery/MetadataQuery.h"

#include <QCollator>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <numeric>
#include <vector>

namespace velmora {

namespace {

const QString kCoreServices = QStringLiteral("/System/Library/CoreServices");
const QString kCoreServicesApplications =
    QStringLiteral("/System/Library/CoreServices/Applications");
const QString kOwnDesktopFileID = QStringLiteral("org.velmora.Launcher.desktop");

// Substring matches anywhere in the path: an item outside the CoreServices folder always stays,
// while one inside stays only under CoreServices/Applications or with a white-listed bundle ID.
// For example, a Finder bundle there with com.apple.finder stays, and another bundle there is
// dropped.
bool passesCoreServicesRule(const MDSearchItem &item, const QStringList &whiteList)
{
    return !item.path.contains(kCoreServices) || item.path.contains(kCoreServicesApplications) ||
           whiteList.contains(item.bundleID);
}

// Both the launcher's bundle identifier and its desktop file ID match, so the launcher never lists
// itself.
bool isOwnIdentifier(const QString &bundleID)
{
    return bundleID == QLatin1String(kestrelkit::kBundleIdentifier) ||
           bundleID == kOwnDesktopFileID;
}

} // namespace

AppDiscoverService::AppDiscoverService(DiscoveryEnvironment environment, FolderManager *folders,
                                       QObject *parent)
    : QObject(parent)
    , m_logger(QString::fromLatin1(kestrelkit::kBundleIdentifier),
               QStringLiteral("AppDiscoverService"))
    , m_environment(std::move(environment))
    , m_folders(folders)
    , m_query(new MetadataQuery(this))
{
    // Registered so the list type can be carried by queued signal connections.
    qRegisterMetaType<velmora::MDSearchItemList>();
    // Both the first full gathering and later updates rebuild the whole list from the query's
    // current results.
    connect(m_query, &MetadataQuery::didFinishGathering, this, &AppDiscoverService::rebuild);
    connect(m_query, &MetadataQuery::didUpdate, this, &AppDiscoverService::rebuild);
}

AppDiscoverService::~AppDiscoverService() = default;

AppDiscoverService &AppDiscoverService::shared()
{
    // Lives until the process ends, as the live query does.
    static auto *instance = new AppDiscoverService();
    return *instance;
}

QString AppDiscoverService::searchAppsTerm()
{
    return QStringLiteral("kMDItemContentType == 'com.apple.application-bundle'");
}

QStringList AppDiscoverService::coreServicesWhiteList()
{
    return {QStringLiteral("com.apple.finder"), QStringLiteral("com.apple.widgetkit.simulator")};
}

void AppDiscoverService::start()
{
    // Without an injected folder manager, the shared one supplies the scope paths.
    FolderManager &folders = m_folders ? *m_folders : FolderManager::shared();
    m_query->setSearchScopes(m_environment.searchScopes(folders.paths()));
    MetadataQuery::Options options{m_environment.currentDesktop, m_environment.coalesceMilliseconds,
                                   m_environment.maxDepth};
    options.cacheFile = m_environment.indexCacheFile;
    m_query->setOptions(options);
    if (m_query->start())
        m_logger.info(QStringLiteral("NSMetadataQuery started."));
    else
        m_logger.error(QStringLiteral("NSMetadataQuery start error."));
}

void AppDiscoverService::setDelegate(AppDiscoverServiceDelegate *delegate)
{
    m_delegate = delegate;
    // Held weakly: a QObject delegate that is destroyed reads back as none.
    m_delegateObject = dynamic_cast<QObject *>(delegate);
    // Only a QObject delegate can be tracked; a plain delegate is returned as given, so its owner
    // must keep it alive while it is set.
    m_delegateIsObject = !m_delegateObject.isNull();
}

AppDiscoverServiceDelegate *AppDiscoverService::delegate() const
{
    if (m_delegateIsObject && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

MDSearchItemList AppDiscoverService::filteredAndSorted(const MDSearchItemList &items)
{
    const QStringList whiteList = coreServicesWhiteList();
    MDSearchItemList kept;
    kept.reserve(items.size());
    for (const MDSearchItem &item : items) {
        if (passesCoreServicesRule(item, whiteList) && !isOwnIdentifier(item.bundleID))
            kept.append(item);
    }

    // Case-insensitive, so "calendar" and "Calendar" compare equal and the stable sort keeps their
    // order from the query.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Indices are sorted instead of items, so each kept item is copied once into the result.
    std::vector<qsizetype> order(size_t(kept.size()));
    std::iota(order.begin(), order.end(), 0);
    if (collator.locale().language() == QLocale::C) {
        // Qt's sort keys ignore the case setting in the C locale; compare() does not.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return collator.compare(kept[a].displayName, kept[b].displayName) < 0;
        });
    } else {
        // Sort keys: one collation per name instead of one per comparison.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(order.size());
        for (const MDSearchItem &item : kept)
            keys.push_back(collator.sortKey(item.displayName));
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
        });
    }
    MDSearchItemList sorted;
    sorted.reserve(kept.size());
    for (const qsizetype index : order)
        sorted.append(kept[index]);
    return sorted;
}

void AppDiscoverService::rebuild()
{
    // Results that fromMetadataItem cannot convert are skipped without notice.
    const QList<MetadataItemPtr> raw = m_query->results();
    MDSearchItemList items;
    items.reserve(raw.size());
    for (const MetadataItemPtr &entry : raw) {
        if (auto item = MDSearchItem::fromMetadataItem(entry))
            items.append(std::move(*item));
    }
    m_results = filteredAndSorted(items);
    // The delegate hears first, then the signal; both receive the same sorted list.
    if (AppDiscoverServiceDelegate *d = delegate())
        d->discoverServiceDidUpdate(m_results);
    // The logged count is of raw query results, before conversion and filtering.
    m_logger.info(
        QStringLiteral("NSMetadataQuery result updated with app count: %1.").arg(raw.size()));
    emit resultsUpdated(m_results);
}

std::optional<SpotlightStatus> AppDiscoverService::checkSpotlightStatus(const QString &path) const
{
    // Asked at every showing, on the GUI thread: where the utility does not exist (Linux)
    // a look at the file answers without starting a process.
    if (!QFileInfo(m_environment.mdutilProgram).isExecutable())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_environment.mdutilProgram, {QStringLiteral("-s"), path});
    if (!process.waitForStarted())
        return std::nullopt; // the utility is absent here; nothing to ask
    // Closes the utility's input, since nothing is sent to it.
    process.closeWriteChannel();
    QByteArray output;
    // The -1 timeouts wait without limit, so this returns only once the utility has ended and
    // closed its output.
    while (process.waitForReadyRead(-1))
        output += process.readAll();
    process.waitForFinished(-1);
    output += process.readAll();

    // A crash counts as status -1, so it is logged and answered with none, as are a nonzero exit
    // and output that is not valid UTF-8.
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(output);
    if (status != 0 || decoder.hasError()) {
        m_logger.error(QStringLiteral("Unknown spotlight status: %1").arg(status));
        return std::nullopt;
    }
    // Matched on the lowered text. "indexing enabled" is tested before the bare "indexing" it
    // contains, so "Indexing enabled." gives ready; text matching none of the three gives none.
    const QString lower = text.toLower();
    if (lower.contains(QLatin1String("indexing enabled")))
        return SpotlightStatus::ready;
    if (lower.contains(QLatin1String("indexing")))
        return SpotlightStatus::indexing;
    if (lower.contains(QLatin1String("disabled")))
        return SpotlightStatus::disabled;
    return std::nullopt;
}

} // namespace velmora
