#include "velmora/launcher/LauncherViewObject.h"

#include "kestrelkit/DeveloperMessage.h"
#include "velmora/discovery/AppDiscoverService.h"
#include "velmora/discovery/LaunchpadDatabase.h"
#include "velmora/launcher/Calculator.h"
#include "velmora/launcher/SearchCards.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"
#include "velmora/ranking/AccessRank.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHash>
#include <QPointer>
#include <QThreadPool>
#include <QTextBoundaryFinder>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>
#include <unordered_map>

namespace velmora {

namespace {

constexpr auto kCategory = "LauncherViewObject";

struct ReservedDefaults {
    ReservedType type;
    const char *title;
    const char *icon;
    std::int64_t sortOrder;
};

// Pinned first; Not Categorized sorts just before Hidden, which is last.
constexpr ReservedDefaults kReserved[] = {
    {ReservedType::pinned, "Pinned", "pin.fill", -1},
    {ReservedType::hidden, "Hidden", "eye.slash.fill", std::numeric_limits<std::int64_t>::max()},
    {ReservedType::notCategorized, "Not Categorized", "ellipsis",
     std::numeric_limits<std::int64_t>::max() - 1},
};

bool isSpaceOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text.at(begin)))
        ++begin;
    while (end > begin && isSpaceOrTab(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// User-perceived characters (extended grapheme clusters) before `offset`.
qsizetype graphemesBefore(const QString &text, qsizetype offset)
{
    bool simple = true;
    for (qsizetype i = 0; i <= offset && i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // Below the combining marks and without CR nothing joins: one unit, one character.
        if (u >= 0x0300 || u == u'\r') {
            simple = false;
            break;
        }
    }
    if (simple)
        return offset;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1 && finder.position() <= offset)
        ++count;
    return count;
}

// Asks for the words' block ahead of its use. GCC drops a plain __builtin_prefetch here
// (it has no visible effect), so on x86-64 the instruction is written out.
inline void fetchWords(const SearchWords &words)
{
    const char *block = words.bytes().constData();
#if defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(*block));
#else
    __builtin_prefetch(block);
#endif
}

bool sameCategory(const Category *a, const Category *b)
{
    return a == b || (a && b && *a == *b);
}

QVariantMap categoryForQml(const Category &category)
{
    return {
        {QStringLiteral("categoryUUID"), category.categoryUUID()},
        {QStringLiteral("title"), category.title()},
        {QStringLiteral("displayTitle"), category.displayTitle()},
        {QStringLiteral("systemIconName"), category.systemIconName()},
        {QStringLiteral("sortOrder"), qint64(category.sortOrder())},
        {QStringLiteral("reservedType"),
         category.reservedType() ? rawValue(*category.reservedType()) : QString()},
    };
}

} // namespace

struct LauncherViewObject::SearchEntry {
    AppRecord *record;
    QString key;
    Category *category;
    bool hidden; // in the Hidden category: listed after every other match
    bool known;  // discovered this run; else `fields` and `actions` hold nothing
    const QList<DesktopAction> *actions;
    SearchFields fields; // a copy sharing discovery's words
};

// What a keystroke reads of every application, apart and small: a pass over thousands
// touches a few cache lines instead of each index entry and its words.
struct LauncherViewObject::SearchFilter {
    quint64 keyLetters;    // a term with a letter the key lacks is not in it
    WordStarts starts;     // of every field and action; nothing for an unknown application
    quint64 actionLetters; // see SearchFields::actionLetters
    quint64 actionOrNameLetters;
    quint64 typoLetters; // see SearchFields::typoLetters
    int longestWord;     // see SearchFields::longestWord
};

// What one keystroke needs beside the index, kept between keystrokes so that a search
// over thousands of applications allocates nothing but its results.
struct LauncherViewObject::SearchScratch {
    struct Match {
        quint32 entry;
        qint32 action; // index into the entry's actions; -1: the application itself
        SearchTier tier;
    };
    std::vector<quint8> found;
    std::vector<std::pair<quint32, quint32>> positions; // tier 1: (match position, entry)
    std::vector<quint32> counts;
    std::vector<quint32> ordered;
    std::vector<quint32> candidates; // passed the filters, in usage order
    std::vector<quint32> byQuality[SearchWords::FieldCount];
    std::vector<Match> shown;
    std::vector<Match> hidden; // after every other match
};

LauncherEnvironment LauncherEnvironment::shared()
{
    LauncherEnvironment environment;
    environment.discovery = &AppDiscoverService::shared();
    return environment;
}

LauncherViewObject::LauncherViewObject(LauncherEnvironment environment, QObject *parent)
    : QObject(parent)
    , m_logger(QString::fromLatin1(kCategory))
    , m_environment(std::move(environment))
    , m_store(m_environment.store ? m_environment.store : &DataModel::shared())
    , m_accessRank(m_environment.accessRank ? m_environment.accessRank : &AccessRank::shared())
    , m_viewType(QString::fromLatin1(kViewTypeKey), LauncherViewType::grid, m_environment.defaults)
    , m_matchKeywords(QString::fromLatin1(kMatchKeywordsKey), true, m_environment.defaults)
{
    m_announcedViewType = m_viewType.get();
    // The defaults announce every write, the same value included; choosing the
    // presentation already shown must not reset the screen.
    m_viewType.setObserver(this, [this] {
        const LauncherViewType type = m_viewType.get();
        if (type == m_announcedViewType)
            return;
        m_announcedViewType = type;
        emit viewTypeChanged();
    });
    if (m_environment.discovery)
        m_environment.discovery->setDelegate(this);
    m_accessRank->setDelegate(this);
    connect(m_store, &DataModel::didSave, this, &LauncherViewObject::dbSaved);
    connect(m_store, &DataModel::saveErrorChanged, this,
            &LauncherViewObject::storeSaveErrorChanged);
}

LauncherViewObject::~LauncherViewObject()
{
    if (m_environment.discovery && m_environment.discovery->delegate() == this)
        m_environment.discovery->setDelegate(nullptr);
}

void LauncherViewObject::say(const QString &message) const
{
    if (m_environment.standardOutput) {
        m_environment.standardOutput(message);
        return;
    }
    DeveloperMessage::print(message);
}

void LauncherViewObject::whenFinished(const QFuture<void> &future, std::function<void()> then)
{
    // A watcher rather than QFuture::then(context, ...): Qt 6.4 asserts when the context
    // is gone by the time the future ends (the ranking model can outlive this object).
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then();
    });
    watcher->setFuture(future);
}

// ---- published fields and their change handlers ----

namespace {

bool sameContent(const LauncherContent &a, const LauncherContent &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).category != b.at(i).category || a.at(i).apps != b.at(i).apps)
            return false;
    }
    return true;
}

} // namespace

void LauncherViewObject::sortByLastScores(LauncherContent &content) const
{
    if (m_lastScores.isEmpty())
        return;
    for (LauncherSection &section : content) {
        std::stable_sort(section.apps.begin(), section.apps.end(),
                         [this](const AppRecord *a, const AppRecord *b) {
                             return m_lastScores.value(a->path(), 0.0) >
                                    m_lastScores.value(b->path(), 0.0);
                         });
    }
}

void LauncherViewObject::setLauncherContent(LauncherContent content)
{
    // Discovery's first list usually confirms the stored library shown at start: nothing
    // to redraw then.
    const bool confirmsStored = m_showingStoredLibrary;
    m_showingStoredLibrary = false;
    if (confirmsStored && sameContent(content, m_launcherContent))
        return;
    m_launcherContent = std::move(content);
    invalidateSearchIndex();
    emit launcherContentChanged();
    rebuildCategoryLists();
}

QList<AppRecord *> LauncherViewObject::appsOf(const Category *category) const
{
    for (const LauncherSection &section : m_launcherContent) {
        if (sameCategory(section.category, category))
            return section.apps;
    }
    return {};
}

void LauncherViewObject::setVirtualGrid(VirtualGrid grid)
{
    m_virtualGrid = std::move(grid);
    emit virtualGridChanged();
}

void LauncherViewObject::setTotalWidth(double width)
{
    const bool changed = width != m_totalWidth;
    m_totalWidth = width;
    if (changed)
        emit totalWidthChanged();
    rebuildGrid();
}

void LauncherViewObject::setShowDropList(bool show)
{
    if (show == m_showDropList)
        return;
    m_showDropList = show;
    emit showDropListChanged();
}

LauncherViewType LauncherViewObject::viewType() const
{
    return m_viewType.get();
}

void LauncherViewObject::setViewType(LauncherViewType type)
{
    m_viewType.set(type);
}

void LauncherViewObject::setZoomMode(bool zoom)
{
    const bool changed = zoom != m_zoomMode;
    m_zoomMode = zoom;
    if (changed)
        emit zoomModeChanged();
    rebuildGrid();
}

void LauncherViewObject::setSearchText(const QString &text)
{
    const bool changed = text != m_searchText;
    m_searchText = text;
    if (changed) {
        emit searchTextChanged();
        requestDefinition();
    }
    // Storing the results rebuilds the grid for the new text as well, so the grid is
    // fresh right away without a second build.
    updateSearchResults();
    // After the current change has completed, as the screen expects.
    QMetaObject::invokeMethod(
        this,
        [this] {
            setHighlightItemX(0);
            setHighlightItemY(0);
        },
        Qt::QueuedConnection);
}

void LauncherViewObject::setSearchResults(QList<GridElement> elements, QList<SearchTier> tiers)
{
    QList<AppRecord *> apps;
    QList<SearchTier> appTiers;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (elements.at(i).isAction())
            continue;
        apps.append(elements.at(i).appRecord());
        appTiers.append(tiers.at(i));
    }
    const bool changed = elements != m_searchElements;
    m_searchElements = std::move(elements);
    m_searchElementTiers = std::move(tiers);
    m_searchResults = std::move(apps);
    m_searchResultTiers = std::move(appTiers);
    if (changed)
        emit searchResultsChanged();
    rebuildGrid();
}

void LauncherViewObject::setShowHiddenGroup(bool show)
{
    const bool changed = show != m_showHiddenGroup;
    m_showHiddenGroup = show;
    if (changed)
        emit showHiddenGroupChanged();
    const int rows = int(m_virtualGrid.size());
    if ((m_highlightItemY < 0 || m_highlightItemY >= rows) && rows >= 1)
        setHighlightItemY(rows - 2);
    rebuildGrid();
}

void LauncherViewObject::setHighlightItemX(int x)
{
    if (x == m_highlightItemX)
        return;
    m_highlightItemX = x;
    emit highlightItemXChanged();
}

void LauncherViewObject::setHighlightItemY(int y)
{
    if (y == m_highlightItemY)
        return;
    m_highlightItemY = y;
    emit highlightItemYChanged();
}

void LauncherViewObject::setShowingCategoryHeaderIndex(std::optional<int> index)
{
    if (index == m_showingCategoryHeaderIndex)
        return;
    m_showingCategoryHeaderIndex = index;
    emit showingCategoryHeaderIndexChanged();
}

void LauncherViewObject::setFocusedCategory(Category *category)
{
    const bool changed = !sameCategory(category, m_focusedCategory);
    m_focusedCategory = category;
    if (changed)
        emit focusedCategoryChanged();
    updateSearchResults();
    setHighlightItemX(0);
    setHighlightItemY(0);
    setShowingCategoryHeaderIndex(std::nullopt);
    rebuildGrid();
}

bool LauncherViewObject::isSearching() const
{
    return !m_searchText.trimmed().isEmpty();
}

QString LauncherViewObject::storeProblem() const
{
    const QString error = m_store->saveError();
    if (error.isEmpty())
        return {};
    return tr("Your last changes could not be saved (%1). Velmora keeps them and tries again.")
        .arg(error);
}

void LauncherViewObject::storeSaveErrorChanged()
{
    // A change that could not be saved starts no pass by itself: show it from memory
    // anyway, so the screen keeps what the user did while the save is retried.
    if (!m_store->saveError().isEmpty() && !m_updating)
        updateCategories();
    emit storeProblemChanged();
}

// ---- synchronisation ----

void LauncherViewObject::dbSaved()
{
    if (m_updating)
        return;
    m_updating = true;
    QMetaObject::invokeMethod(this, &LauncherViewObject::synchronizeCategories,
                              Qt::QueuedConnection);
}

void LauncherViewObject::updateCategories()
{
    m_updating = true;
    QMetaObject::invokeMethod(this, &LauncherViewObject::synchronizeCategories,
                              Qt::QueuedConnection);
}

void LauncherViewObject::startSynchronizationTasks()
{
    m_updating = true;
    QMetaObject::invokeMethod(this, &LauncherViewObject::synchronizeCategories,
                              Qt::QueuedConnection);
    // Queued behind the pass, so the ranks are written for the items it hands over.
    QMetaObject::invokeMethod(
        this, [this] { (void)m_accessRank->updateRanks(); }, Qt::QueuedConnection);
}

void LauncherViewObject::discoverServiceDidUpdate(const MDSearchItemList &items)
{
    if (items.isEmpty() && !m_spotlightError) {
        m_spotlightError = true;
        emit spotlightErrorChanged();
    }
    m_pendingSpotlightResults = items;
    m_discoveryListArrived = true;
    if (m_spotlightResults.isEmpty()) {
        m_spotlightResults = items;
        startSynchronizationTasks();
    }
}

void LauncherViewObject::showStoredLibrary()
{
    if (!m_spotlightResults.isEmpty() || !m_launcherContent.isEmpty())
        return;
    QList<AppRecord *> records = m_store->allAppRecords();
    // Discovery's order, so that its first list finds everything in place.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(records.begin(), records.end(), [&](const AppRecord *a, const AppRecord *b) {
        return collator.compare(a->displayName(), b->displayName()) < 0;
    });
    LauncherContent content;
    std::unordered_map<Category *, qsizetype, CategoryHash, CategoryEqual> sectionOf;
    std::map<QString, RankState> ranks;
    for (AppRecord *record : std::as_const(records)) {
        ranks.insert_or_assign(record->path(), record->rankState());
        if (!record->category())
            continue;
        auto [it, inserted] = sectionOf.try_emplace(record->category(), content.size());
        if (inserted)
            content.append(LauncherSection{record->category(), {}});
        content[it->second].apps.append(record);
    }
    if (content.isEmpty())
        return;
    m_logger.info(QStringLiteral("Showing the stored library until discovery reports"));
    setLauncherContent(std::move(content));
    m_showingStoredLibrary = true;
    (void)m_accessRank->replaceItems(std::move(ranks));
}

void LauncherViewObject::applyPendingResults()
{
    if (m_spotlightResults == m_pendingSpotlightResults)
        return;
    m_spotlightResults = m_pendingSpotlightResults;
    startSynchronizationTasks();
}

void LauncherViewObject::discoverServiceDidUpdateStatus(SpotlightStatus status)
{
    const bool changed = status != m_spotlightStatus;
    m_spotlightStatus = status;
    if (changed)
        emit spotlightStatusChanged();
    say(spotlightStatusName());
}

Category *LauncherViewObject::ensureReserved(const QList<Category *> &categories, ReservedType type)
{
    for (Category *category : categories) {
        if (category->reservedType() == type)
            return category;
    }
    for (const ReservedDefaults &reserved : kReserved) {
        if (reserved.type != type)
            continue;
        return m_store->mainContext().insertCategory({QString::fromUtf8(reserved.title),
                                                      QString::fromUtf8(reserved.icon),
                                                      reserved.sortOrder, type, QString()});
    }
    return nullptr;
}

Category *LauncherViewObject::categoryTitled(const QString &title, const QString &iconName,
                                             std::int64_t &nextCategoryOrder)
{
    if (Category *existing = m_store->categoryWithTitle(title))
        return existing;
    ++nextCategoryOrder;
    return m_store->mainContext().insertCategory(
        {title, iconName, nextCategoryOrder, std::nullopt, QString()});
}

Category *LauncherViewObject::categoryForNewItem(const MDSearchItem &item, Category *notCategorized,
                                                 std::int64_t &nextCategoryOrder)
{
    const LaunchpadDatabase &launchpad =
        m_environment.launchpad ? *m_environment.launchpad : LaunchpadDatabase::shared();
    const QString error = QStringLiteral("Error");
    if (launchpad.launchpadData().size() < 2) {
        if (!item.storeCategory)
            return notCategorized;
        const std::optional<QString> localized =
            m_environment.storeCategoryTitle ? m_environment.storeCategoryTitle(*item.storeCategory)
                                             : localizedTitle(*item.storeCategory);
        const QString title = localized.value_or(error);
        return categoryTitled(title, symbolName(*item.storeCategory), nextCategoryOrder);
    }
    const std::optional<Groups> group = launchpad.groupForBundleID(item.bundleID);
    if (!group || group->item_id == -1)
        return notCategorized;
    return categoryTitled(group->title.value_or(error), QStringLiteral("folder"),
                          nextCategoryOrder);
}

void LauncherViewObject::synchronizeCategories()
{
    m_logger.info(QStringLiteral("Start updating categories"));

    std::int64_t nextCategoryOrder = 0;
    bool seeded = false;
    for (const Category *category : m_store->allCategories()) {
        if (category->reservedType())
            continue;
        nextCategoryOrder =
            seeded ? std::max(nextCategoryOrder, category->sortOrder()) : category->sortOrder();
        seeded = true;
    }

    const QList<Category *> existing = m_store->allCategories();
    for (const ReservedDefaults &reserved : kReserved)
        ensureReserved(existing, reserved.type);

    Category *notCategorized = nullptr;
    for (Category *category : m_store->allCategories()) {
        if (category->reservedType() == ReservedType::notCategorized) {
            notCategorized = category;
            break;
        }
    }

    LauncherContent content;
    std::unordered_map<Category *, qsizetype, CategoryHash, CategoryEqual> sectionOf;
    const auto append = [&](Category *category, AppRecord *record) {
        auto [it, inserted] = sectionOf.try_emplace(category, content.size());
        if (inserted)
            content.append(LauncherSection{category, {}});
        content[it->second].apps.append(record);
    };
    for (const MDSearchItem &item : std::as_const(m_spotlightResults)) {
        if (AppRecord *record = m_store->appRecord(item.path)) {
            // A record whose category row is gone would vanish from every view.
            if (!record->category() && notCategorized) {
                m_logger.info(QStringLiteral("%1 had no category; moved to Not Categorized")
                                  .arg(record->path()));
                record->setCategory(notCategorized);
            }
            if (record->category())
                append(record->category(), record);
            continue;
        }
        Category *category = categoryForNewItem(item, notCategorized, nextCategoryOrder);
        if (!category)
            continue; // Not Categorized could not be made: not shown this time
        AppRecord *record = m_store->mainContext().insertAppRecord(
            {item.displayName, item.bundleID, item.path, category, RankState{}});
        if (record)
            append(category, record);
    }
    updateShownNamesAndSearchFields();
    // In the order the last prediction gave, which the next one would restore anyway: the
    // screen is then not redrawn twice, in name order and back.
    sortByLastScores(content);
    // Before discovery's first list (a save at start runs a pass too) there is nothing to
    // compare the stored library with: it stays as shown.
    if (!m_showingStoredLibrary || m_discoveryListArrived)
        setLauncherContent(std::move(content));

    std::map<QString, RankState> items;
    for (const AppRecord *record : m_store->allAppRecords())
        items.insert_or_assign(record->path(), record->rankState());
    // The stored states may lag behind reports still on their way here; the model keeps
    // its own newer ones, so a pass never undoes a launch.
    whenFinished(m_accessRank->handOver(std::move(items)), [this] {
        m_logger.info(QStringLiteral("End updating categories"));
        m_updating = false;
        emit synchronizationFinished();
    });
}

// ---- content and search ----

void LauncherViewObject::rebuildCategoryLists()
{
    QList<Category *> sorted;
    sorted.reserve(m_launcherContent.size());
    for (const LauncherSection &section : std::as_const(m_launcherContent))
        sorted.append(section.category);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Category *a, const Category *b) {
        return a->sortOrder() < b->sortOrder();
    });
    QList<Category *> filtered;
    for (Category *category : std::as_const(sorted)) {
        if (!category->reservedType())
            filtered.append(category);
    }
    m_sortedCategories = std::move(sorted);
    m_sortedAndFilteredCategories = std::move(filtered);
    emit sortedCategoriesChanged();
    rebuildGrid();
}

void LauncherViewObject::updateShownNamesAndSearchFields()
{
    QHash<QString, CachedFields> fields;
    fields.reserve(m_spotlightResults.size());
    for (const MDSearchItem &item : std::as_const(m_spotlightResults)) {
        AppRecord *record = m_store->appRecord(item.path);
        if (!record)
            continue;
        // The record keeps the name it stored; what is shown follows the language the
        // entry was read in.
        record->setShownName(item.displayName);
        const auto old = m_searchFields.constFind(item.path);
        if (old != m_searchFields.constEnd() && old->item == item.item &&
            old->shownName == item.displayName) {
            fields.insert(item.path, *old);
            continue;
        }
        fields.insert(item.path, {item.item, item.displayName,
                                  SearchFields(item.displayName, item.item.get())});
    }
    m_searchFields = std::move(fields);
    invalidateSearchIndex();
}

QList<DesktopAction> LauncherViewObject::desktopActions(const QString &path) const
{
    const auto found = m_searchFields.constFind(path);
    if (found == m_searchFields.constEnd() || !found->item)
        return {};
    return found->item->actions;
}

void LauncherViewObject::invalidateSearchIndex()
{
    m_searchIndexValid = false;
    // Rebuilt once the current work is done, so the first keystroke after a change finds it
    // ready; a search before then builds it on the spot.
    if (m_searchIndexQueued)
        return;
    m_searchIndexQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_searchIndexQueued = false;
            if (!m_searchIndexValid)
                buildSearchIndex();
        },
        Qt::QueuedConnection);
}

void LauncherViewObject::buildSearchIndex()
{
    m_searchIndex.clear();
    m_searchFilters.clear();
    std::vector<double> scores;
    for (const LauncherSection &section : std::as_const(m_launcherContent)) {
        for (AppRecord *record : section.apps) {
            const auto fields = m_searchFields.constFind(record->path());
            const bool known = fields != m_searchFields.constEnd();
            QString key = record->searchKey();
            const quint64 keyLetters = lettersOf(key);
            const Category *category = record->category();
            const bool hidden = category && category->reservedType() == ReservedType::hidden;
            if (known) {
                const SearchFields &words = fields->fields;
                m_searchFilters.push_back({keyLetters, words.allStarts(), words.actionLetters(),
                                           words.actionOrNameLetters(), words.typoLetters(),
                                           words.longestWord()});
                m_searchIndex.push_back({record, std::move(key), section.category, hidden, true,
                                         fields->item ? &fields->item->actions : nullptr, words});
            } else {
                m_searchFilters.push_back({keyLetters, WordStarts(), 0, 0, 0, 0});
                m_searchIndex.push_back({record, std::move(key), section.category, hidden, false,
                                         nullptr, SearchFields()});
            }
            scores.push_back(m_scores.value(record->path(), 0.0));
        }
    }
    // The later tiers list the applications by descending usage, equal scores in library
    // order: walking the index in this order leaves them nothing to sort.
    m_searchByScore.resize(m_searchIndex.size());
    std::iota(m_searchByScore.begin(), m_searchByScore.end(), quint32(0));
    std::stable_sort(m_searchByScore.begin(), m_searchByScore.end(),
                     [&scores](quint32 a, quint32 b) { return scores[a] > scores[b]; });
    m_searchIndexValid = true;
}

void LauncherViewObject::updateSearchResults()
{
    if (trimmedSpacesAndTabs(m_searchText).isEmpty()) {
        setSearchResults({}, {});
        return;
    }
    QString term = m_searchText;
    term.removeIf(isSpaceOrTab);
    term = term.toLower();

    if (!m_searchIndexValid)
        buildSearchIndex();
    if (!m_searchScratch)
        m_searchScratch = std::make_unique<SearchScratch>();
    SearchScratch &scratch = *m_searchScratch;
    using Match = SearchScratch::Match;
    scratch.found.assign(m_searchIndex.size(), 0);
    scratch.shown.clear();
    scratch.hidden.clear();
    // Hidden applications come after every other match, each group keeping its order.
    const auto take = [this, &scratch](quint32 i, SearchTier tier, qint32 action = -1) {
        (m_searchIndex[i].hidden ? scratch.hidden : scratch.shown)
            .push_back(Match{i, action, tier});
    };
    // The words of the candidates a few steps ahead are fetched while one is compared: each
    // is a block of its own, and waiting for memory is most of the work when thousands match.
    const auto fetchAhead = [this, &scratch](std::size_t k) {
        if (k + 8 < scratch.candidates.size())
            fetchWords(m_searchIndex[scratch.candidates[k + 8]].fields.words());
    };
    const auto outOfFocus = [this](const SearchEntry &entry) {
        return m_focusedCategory && !sameCategory(entry.category, m_focusedCategory);
    };
    // By usage: each entry not found yet whose masks pass, in the focused category if any.
    const auto eachCandidate = [&](const auto &masksPass, const auto &visit) {
        scratch.candidates.clear();
        for (const quint32 i : m_searchByScore) {
            if (!scratch.found[i] && masksPass(m_searchFilters[i]))
                scratch.candidates.push_back(i);
        }
        for (std::size_t k = 0; k < scratch.candidates.size(); ++k) {
            fetchAhead(k);
            const quint32 i = scratch.candidates[k];
            if (!outOfFocus(m_searchIndex[i]))
                visit(i, m_searchIndex[i]);
        }
    };

    // The key's substring, by match position; equal positions in library order. A counting
    // sort: positions are small and there may be thousands of matches.
    scratch.positions.clear();
    quint32 lastPosition = 0;
    const quint64 termLetters = lettersOf(term);
    for (std::size_t i = 0; i < m_searchIndex.size(); ++i) {
        if ((m_searchFilters[i].keyLetters & termLetters) != termLetters)
            continue;
        const SearchEntry &entry = m_searchIndex[i];
        if (outOfFocus(entry))
            continue;
        const qsizetype at = entry.key.indexOf(term);
        if (at < 0)
            continue;
        scratch.found[i] = 1;
        const auto position = quint32(graphemesBefore(entry.key, at));
        lastPosition = std::max(lastPosition, position);
        scratch.positions.emplace_back(position, quint32(i));
    }
    if (!scratch.positions.empty()) {
        scratch.counts.assign(std::size_t(lastPosition) + 2, 0);
        for (const auto &[position, entry] : scratch.positions)
            ++scratch.counts[position + 1];
        for (std::size_t p = 1; p < scratch.counts.size(); ++p)
            scratch.counts[p] += scratch.counts[p - 1];
        scratch.ordered.resize(scratch.positions.size());
        for (const auto &[position, entry] : scratch.positions)
            scratch.ordered[scratch.counts[position]++] = entry;
        for (const quint32 i : scratch.ordered)
            take(i, SearchTier::key);
    }

    const SearchQuery words(matchKeywords() ? m_searchText : QString());
    if (!words.isEmpty()) {
        // Word starts, by the quality of the field, then by usage.
        for (std::vector<quint32> &quality : scratch.byQuality)
            quality.clear();
        eachCandidate(
            [&](const SearchFilter &filter) { return filter.starts.covers(words.needed()); },
            [&](quint32 i, const SearchEntry &entry) {
                if (const auto field = entry.fields.bestPrefixMatch(words)) {
                    scratch.found[i] = 1;
                    scratch.byQuality[*field].push_back(i);
                }
            });
        for (const std::vector<quint32> &quality : scratch.byQuality) {
            for (const quint32 i : quality)
                take(i, SearchTier::words);
        }
        // Actions of applications found or not: "firefox" lists Firefox, "private" its
        // New Private Window. Ordered by their application's usage.
        for (const quint32 i : m_searchByScore) {
            const SearchFilter &filter = m_searchFilters[i];
            const quint64 needed = words.needed().letters;
            if (!(filter.actionLetters & needed) || (filter.actionOrNameLetters & needed) != needed)
                continue;
            const SearchEntry &entry = m_searchIndex[i];
            if (!entry.actions || outOfFocus(entry))
                continue;
            const quint32 actions = entry.fields.matchingActions(words);
            for (qint32 action = 0; actions && action < entry.actions->size() && action < 32;
                 ++action) {
                if (actions & (quint32(1) << action))
                    take(i, SearchTier::action, action);
            }
        }
        // Only when little was found, so that guesses never bury what was typed exactly.
        if (scratch.shown.size() + scratch.hidden.size() < std::size_t(kFewResults)) {
            eachCandidate(
                [&](const SearchFilter &filter) {
                    return typoLettersAllow(filter.typoLetters, filter.longestWord, words);
                },
                [&](quint32 i, const SearchEntry &entry) {
                    if (entry.fields.typoMatch(words)) {
                        scratch.found[i] = 1;
                        take(i, SearchTier::typo);
                    }
                });
        }
    }
    QList<GridElement> results;
    QList<SearchTier> tiers;
    const qsizetype count = qsizetype(scratch.shown.size() + scratch.hidden.size());
    results.reserve(count);
    tiers.reserve(count);
    for (const std::vector<Match> *group : {&scratch.shown, &scratch.hidden}) {
        for (const Match &match : *group) {
            const SearchEntry &entry = m_searchIndex[match.entry];
            if (match.action < 0) {
                results.append(GridElement::app(entry.record));
            } else {
                const DesktopAction &action = entry.actions->at(match.action);
                results.append(GridElement::action(entry.record, action.id, action.name));
            }
            tiers.append(match.tier);
        }
    }
    setSearchResults(std::move(results), std::move(tiers));
}

void LauncherViewObject::addApp(const QUrl &url, Category *category)
{
    if (!url.isLocalFile() || !category)
        return;
    AppRecord *record = m_store->appRecord(url.toLocalFile());
    if (!record)
        return;
    record->setCategory(category);
    (void)m_store->mainContext().save(); // a failure shows as storeProblem and is retried
}

void LauncherViewObject::addApp(const QUrl &url, const QString &categoryUUID)
{
    for (Category *category : m_store->allCategories()) {
        if (category->categoryUUID() == categoryUUID) {
            addApp(url, category);
            return;
        }
    }
}

void LauncherViewObject::rankStateDidChange(const QString &id, const RankState &state)
{
    // A changed state is saved by the context's coalesced save on the next turn of the
    // main loop: one transaction (and one did-save) for a whole batch of reports instead
    // of one per state. An unchanged state marks nothing, so nothing is written and no
    // further synchronisation follows.
    if (AppRecord *record = m_store->appRecord(id))
        record->setRankState(state);
}

void LauncherViewObject::predictionListDidChange(const PredictionList &list)
{
    QHash<QString, double> &scores = m_scores;
    scores.clear();
    scores.reserve(qsizetype(list.size()));
    for (const ScoredItem &item : list)
        if (!scores.contains(item.id))
            scores.insert(item.id, item.score);
    // The search tiers read m_scores (through the index); the content order keeps its own
    // copy.
    m_lastScores = m_scores;
    invalidateSearchIndex();
    LauncherContent content = m_launcherContent;
    sortByLastScores(content);
    // A prediction that moves nothing has nothing to redraw.
    if (sameContent(content, m_launcherContent))
        return;
    // Storing the content runs its handler, which rebuilds the category lists.
    setLauncherContent(std::move(content));
}

// ---- property adapters for the screen ----

QString LauncherViewObject::viewTypeRaw() const
{
    return toRaw(viewType());
}

void LauncherViewObject::setViewTypeRaw(const QString &raw)
{
    if (const auto type = fromRaw(raw, static_cast<LauncherViewType *>(nullptr)))
        setViewType(*type);
}

int LauncherViewObject::showingCategoryHeaderIndexOrMinusOne() const
{
    return m_showingCategoryHeaderIndex.value_or(-1);
}

void LauncherViewObject::setShowingCategoryHeaderIndexOrMinusOne(int index)
{
    setShowingCategoryHeaderIndex(index < 0 ? std::nullopt : std::optional<int>(index));
}

QString LauncherViewObject::focusedCategoryUUID() const
{
    return m_focusedCategory ? m_focusedCategory->categoryUUID() : QString();
}

void LauncherViewObject::focusCategory(const QString &categoryUUID)
{
    Category *found = nullptr;
    for (Category *category : std::as_const(m_sortedCategories)) {
        if (!categoryUUID.isEmpty() && category->categoryUUID() == categoryUUID) {
            found = category;
            break;
        }
    }
    setFocusedCategory(found);
}

QString LauncherViewObject::spotlightStatusName() const
{
    switch (m_spotlightStatus) {
    case SpotlightStatus::ready:
        return QStringLiteral("ready");
    case SpotlightStatus::indexing:
        return QStringLiteral("indexing");
    case SpotlightStatus::disabled:
        return QStringLiteral("disabled");
    }
    return {};
}

QVariantList LauncherViewObject::sortedCategoriesForQml() const
{
    QVariantList list;
    for (const Category *category : m_sortedCategories)
        list.append(categoryForQml(*category));
    return list;
}

QVariantList LauncherViewObject::sortedAndFilteredCategoriesForQml() const
{
    QVariantList list;
    for (const Category *category : m_sortedAndFilteredCategories)
        list.append(categoryForQml(*category));
    return list;
}

QString LauncherViewObject::searchCardInputText() const
{
    return searchCardInput(m_searchText);
}

QString LauncherViewObject::calculatorResult() const
{
    if (!isSearching())
        return {};
    const auto card = makeCalculatorCard(Calculator(), m_searchText);
    return card ? card->result : QString();
}

QString LauncherViewObject::dictionaryDefinition() const
{
    return m_dictionaryDefinition;
}

void LauncherViewObject::setDefinitionLookup(DefinitionLookup lookup)
{
    m_definitionLookup = std::move(lookup);
}

// A WordNet lookup takes milliseconds, too long for a keystroke's frame: it runs on a
// worker and its answer counts only if no newer text was typed meanwhile.
void LauncherViewObject::requestDefinition()
{
    const quint64 request = ++m_definitionRequest;
    m_latestDefinitionRequest->store(request);
    if (!m_dictionaryDefinition.isEmpty()) {
        m_dictionaryDefinition.clear();
        emit dictionaryDefinitionChanged();
    }
    if (!isSearching())
        return;
    QThreadPool::globalInstance()->start([guard = QPointer<LauncherViewObject>(this), request,
                                          text = m_searchText, lookup = m_definitionLookup,
                                          latest = m_latestDefinitionRequest] {
        // Typed over while it waited for a worker: nobody wants this answer.
        if (latest->load() != request)
            return;
        const auto card = makeDictionaryCard(text, lookup);
        QString definition = card ? card->definition : QString();
        // Delivered on the main thread, where the view object lives and dies.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, request, definition = std::move(definition)] {
                if (!guard || request != guard->m_definitionRequest ||
                    definition == guard->m_dictionaryDefinition)
                    return;
                guard->m_dictionaryDefinition = definition;
                emit guard->dictionaryDefinitionChanged();
            },
            Qt::QueuedConnection);
    });
}

} // namespace velmora
