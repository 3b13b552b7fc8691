#pragma once

#include "velmora/discovery/AppDiscoverServiceDelegate.h"
#include "velmora/discovery/MDSearchItem.h"
#include "velmora/discovery/SpotlightStatus.h"
#include "velmora/discovery/StoreCategory.h"
#include "velmora/launcher/GridElement.h"
#include "velmora/launcher/LauncherViewType.h"
#include "velmora/launcher/SearchFields.h"
#include "velmora/launcher/SearchCards.h"
#include "velmora/library/ReservedType.h"
#include "velmora/ranking/AccessRankDelegate.h"

#include "kestrelkit/Logger.h"
#include "kestrelkit/ObservableUserDefault.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>
#include <cstdint>
#include <optional>
#include <vector>

class QAbstractItemModel;

namespace kestrelkit {
class DefaultsStore;
}

namespace velmora {

class AccessRank;
class AppDiscoverService;
class AppRecord;
class Category;
class DataModel;
class GridScroller;
class LaunchpadDatabase;

// One entry of the launcher content: a category and its applications in display order.
struct LauncherSection {
    Category *category = nullptr;
    QList<AppRecord *> apps;
};
// The content map, its keys unique by category equality, in the order they were taken.
using LauncherContent = QList<LauncherSection>;

// The shared objects the view model works with; tests build their own.
struct LauncherEnvironment {
    DataModel *store = nullptr;                    // null: DataModel::shared()
    AccessRank *accessRank = nullptr;              // null: AccessRank::shared()
    AppDiscoverService *discovery = nullptr;       // becomes our delegate's source; null: none
    const LaunchpadDatabase *launchpad = nullptr;  // null: LaunchpadDatabase::shared()
    kestrelkit::DefaultsStore *defaults = nullptr; // null: the standard defaults
    // The title of a store category for new applications; null: its localized title.
    std::function<std::optional<QString>(StoreCategory)> storeCategoryTitle;
    // Developer messages ("Failed to open ...", status names); null: standard output.
    std::function<void(const QString &)> standardOutput;

    // The process's shared instances, discovery included.
    [[nodiscard]] static LauncherEnvironment shared();
};

// The launcher screen's view model: the library content, its categories in display order,
// the search, the virtual grid and the keyboard highlight. Main thread only.
// Not final: Qt 6.4's QML registration derives from every default-constructible type.
class LauncherViewObject : public QObject,
                           public AppDiscoverServiceDelegate,
                           public AccessRankDelegate {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(double totalWidth READ totalWidth WRITE setTotalWidth NOTIFY totalWidthChanged)
    Q_PROPERTY(bool showDropList READ showDropList WRITE setShowDropList NOTIFY showDropListChanged)
    Q_PROPERTY(QString viewType READ viewTypeRaw WRITE setViewTypeRaw NOTIFY viewTypeChanged)
    Q_PROPERTY(bool zoomMode READ zoomMode WRITE setZoomMode NOTIFY zoomModeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool showHiddenGroup READ showHiddenGroup WRITE setShowHiddenGroup NOTIFY
                   showHiddenGroupChanged)
    Q_PROPERTY(
        int highlightItemX READ highlightItemX WRITE setHighlightItemX NOTIFY highlightItemXChanged)
    Q_PROPERTY(
        int highlightItemY READ highlightItemY WRITE setHighlightItemY NOTIFY highlightItemYChanged)
    // -1 for none.
    Q_PROPERTY(int showingCategoryHeaderIndex READ showingCategoryHeaderIndexOrMinusOne WRITE
                   setShowingCategoryHeaderIndexOrMinusOne NOTIFY showingCategoryHeaderIndexChanged)
    // Empty when no category is focused; set through focusCategory().
    Q_PROPERTY(QString focusedCategoryUUID READ focusedCategoryUUID NOTIFY focusedCategoryChanged)
    Q_PROPERTY(bool spotlightError READ spotlightError NOTIFY spotlightErrorChanged)
    // What the user should know about the library store; empty when all is saved.
    Q_PROPERTY(QString storeProblem READ storeProblem NOTIFY storeProblemChanged)
    Q_PROPERTY(QString spotlightStatus READ spotlightStatusName NOTIFY spotlightStatusChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY searchTextChanged)
    Q_PROPERTY(
        QVariantList sortedCategories READ sortedCategoriesForQml NOTIFY sortedCategoriesChanged)
    Q_PROPERTY(QVariantList sortedAndFilteredCategories READ sortedAndFilteredCategoriesForQml
                   NOTIFY sortedCategoriesChanged)
    Q_PROPERTY(int searchResultCount READ searchResultCount NOTIFY searchResultsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY virtualGridChanged)
    Q_PROPERTY(bool gridIsSearch READ gridIsSearch NOTIFY virtualGridChanged)
    Q_PROPERTY(double gridSpacing READ gridSpacing NOTIFY virtualGridChanged)
    Q_PROPERTY(int gridColumnCount READ gridColumnCount NOTIFY virtualGridChanged)
    // The search cards for the current search text; empty when the card shows nothing.
    Q_PROPERTY(QString searchCardInput READ searchCardInputText NOTIFY searchTextChanged)
    Q_PROPERTY(QString calculatorResult READ calculatorResult NOTIFY searchTextChanged)
    // Looked up off the GUI thread: empty until the answer for the current text arrives.
    Q_PROPERTY(
        QString dictionaryDefinition READ dictionaryDefinition NOTIFY dictionaryDefinitionChanged)

public:
    // The analytics client's entry point: a signal name and its parameters.
    using AnalyticsSignal = std::function<void(const QString &name, const QVariantMap &parameters)>;
    using DismissWindow = std::function<void()>;

    static constexpr const char *kViewTypeKey = "Launcher.viewType";
    // Fewer results than this from the tiers before it let the typo tier add its own.
    static constexpr int kFewResults = 5;

    // How a search result was found: a substring of its key, word starts of its names,
    // generic name, keywords, program or desktop-file ID, or allowing a typing error; or
    // it is one of an application's desktop actions, named by word starts. Actions are
    // listed after the second tier and before the typo tier.
    enum class SearchTier { key = 1, words = 2, typo = 3, action = 4 };

    explicit LauncherViewObject(LauncherEnvironment environment = LauncherEnvironment::shared(),
                                QObject *parent = nullptr);
    ~LauncherViewObject() override;

    // --- state (published fields notify only when the value changed; the change
    // handlers run on every assignment, after the value is stored) ---
    [[nodiscard]] const MDSearchItemList &pendingSpotlightResults() const
    {
        return m_pendingSpotlightResults;
    }
    [[nodiscard]] const MDSearchItemList &spotlightResults() const { return m_spotlightResults; }
    [[nodiscard]] bool updating() const { return m_updating; }

    [[nodiscard]] const LauncherContent &launcherContent() const { return m_launcherContent; }
    // Publishes the library as stored, before discovery's first list, so that a cold start
    // shows the applications at once; that list then replaces it (or, when it finds the
    // same, leaves the screen alone). Nothing once content was published.
    void showStoredLibrary();
    void setLauncherContent(LauncherContent content);
    // The applications of `category` in the content (by category equality); empty if absent.
    [[nodiscard]] QList<AppRecord *> appsOf(const Category *category) const;

    [[nodiscard]] const VirtualGrid &virtualGrid() const { return m_virtualGrid; }
    void setVirtualGrid(VirtualGrid grid);
    [[nodiscard]] const QList<Category *> &sortedCategories() const { return m_sortedCategories; }
    [[nodiscard]] const QList<Category *> &sortedAndFilteredCategories() const
    {
        return m_sortedAndFilteredCategories;
    }

    [[nodiscard]] double totalWidth() const { return m_totalWidth; }
    void setTotalWidth(double width);
    [[nodiscard]] bool showDropList() const { return m_showDropList; }
    void setShowDropList(bool show);
    // Read from the defaults on every access; a change is followed by rebuildGrid() by
    // whoever makes it.
    [[nodiscard]] LauncherViewType viewType() const;
    void setViewType(LauncherViewType type);
    [[nodiscard]] bool zoomMode() const { return m_zoomMode; }
    void setZoomMode(bool zoom);
    [[nodiscard]] const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    // The applications found, in the order shown; desktop actions are not among them.
    [[nodiscard]] const QList<AppRecord *> &searchResults() const { return m_searchResults; }
    // The tier of each of searchResults, in the same order.
    [[nodiscard]] const QList<SearchTier> &searchResultTiers() const { return m_searchResultTiers; }
    // Everything the search grid shows, in order: applications and desktop actions.
    [[nodiscard]] const QList<GridElement> &searchElements() const { return m_searchElements; }
    // The tier of each of searchElements, in the same order.
    [[nodiscard]] const QList<SearchTier> &searchElementTiers() const
    {
        return m_searchElementTiers;
    }
    // The General setting, read on every search.
    [[nodiscard]] bool matchKeywords() const { return m_matchKeywords.get(); }
    [[nodiscard]] bool showHiddenGroup() const { return m_showHiddenGroup; }
    void setShowHiddenGroup(bool show);
    [[nodiscard]] int highlightItemX() const { return m_highlightItemX; }
    void setHighlightItemX(int x);
    [[nodiscard]] int highlightItemY() const { return m_highlightItemY; }
    void setHighlightItemY(int y);
    [[nodiscard]] std::optional<int> showingCategoryHeaderIndex() const
    {
        return m_showingCategoryHeaderIndex;
    }
    void setShowingCategoryHeaderIndex(std::optional<int> index);
    [[nodiscard]] int oldColumnCount() const { return m_oldColumnCount; }
    [[nodiscard]] Category *focusedCategory() const { return m_focusedCategory; }
    void setFocusedCategory(Category *category);
    [[nodiscard]] bool spotlightError() const { return m_spotlightError; }
    [[nodiscard]] SpotlightStatus spotlightStatus() const { return m_spotlightStatus; }
    [[nodiscard]] QString storeProblem() const;

    // The trimmed search text is not empty.
    [[nodiscard]] bool isSearching() const;

    // --- synchronisation ---
    // The store saved: start a synchronisation unless one is requested or running.
    void dbSaved();
    // Starts a synchronisation regardless of `updating`.
    Q_INVOKABLE void updateCategories();
    // The window became key: apply a discovery result that arrived meanwhile.
    Q_INVOKABLE void applyPendingResults();
    // Turns spotlightResults into launcherContent and hands all rank states to the
    // ranking model. Runs synchronously up to that hand-over; `updating` is cleared
    // (and synchronizationFinished emitted) once the ranking model has recomputed.
    void synchronizeCategories();

    // --- content and search ---
    void rebuildCategoryLists();
    void updateSearchResults();
    // Moves the stored application at the file URL's path into `category` and saves.
    void addApp(const QUrl &url, Category *category);
    Q_INVOKABLE void addApp(const QUrl &url, const QString &categoryUUID);

    // AppDiscoverServiceDelegate
    void discoverServiceDidUpdate(const MDSearchItemList &items) override;
    void discoverServiceDidUpdateStatus(SpotlightStatus status) override;
    // AccessRankDelegate
    void rankStateDidChange(const QString &id, const RankState &state) override;
    void predictionListDidChange(const PredictionList &list) override;

    // --- the virtual grid ---
    [[nodiscard]] VirtualGrid makeVirtualGrid();
    [[nodiscard]] VirtualGrid makeCategoryGrid();
    [[nodiscard]] VirtualGrid makeSearchGrid();
    // Stores a freshly built grid in virtualGrid.
    Q_INVOKABLE void rebuildGrid();
    // Between these, grid builds are held back and done once at the end, announced only
    // when the grid's cells changed: the screen's resets set several fields that would
    // each rebuild the grid, and a show must cost one build at most. Nestable.
    void beginGridBatch();
    void endGridBatch();
    // ≥ 1; when it differs from oldColumnCount, stores it there and queues resetHighlight().
    [[nodiscard]] int columnCount();
    [[nodiscard]] double gridSpacing() const;
    [[nodiscard]] std::optional<GridElement> highlightedElement() const;
    [[nodiscard]] std::optional<GridElement> elementAboveHighlight() const;
    void moveHighlightUp(GridScroller &scroller);
    void moveHighlightDown(GridScroller &scroller);
    Q_INVOKABLE void moveHighlightRight();
    Q_INVOKABLE void moveHighlightLeft();
    Q_INVOKABLE void resetHighlight();
    // The screen's rule once a move or a rebuild has finished: a highlighted header steps
    // down one row unless it is the last row.
    Q_INVOKABLE void applyHeaderRule();
    // True inside moveHighlightUp/Down: the row changes there are steps of one move, and
    // the header rule must not act on them (it would undo the step over a header).
    [[nodiscard]] bool isMovingHighlight() const { return m_movingHighlight; }
    // The Command number (0-9) of the application tile at (row, column) in a grid of
    // the given kind; none for other cells and ineligible tiles.
    [[nodiscard]] std::optional<int> shortcutNumber(int row, int column, bool searchGrid);
    // -1 for none.
    Q_INVOKABLE int shortcutNumberAt(int row, int column);
    // The kind of grid virtualGrid holds (built while searching or not).
    [[nodiscard]] bool gridIsSearch() const { return m_gridIsSearch; }

    // --- launching ---
    // Records a visit, then opens `record` through the workspace and sends the analytics
    // signal "Launcher.launchApp" with "by" = `trigger`; calls `dismissWindow` at once,
    // before any of that has happened.
    // With `actionID`, one of its desktop actions is started instead, still counted as a
    // visit of the application.
    void launch(AppRecord *record, const QString &trigger, const DismissWindow &dismissWindow,
                const QString &actionID = {});
    // Return in the search field ("Enter"): the highlighted application, if any.
    bool launchHighlighted(const DismissWindow &dismissWindow);
    // A double click on the tile at (row, column) ("DoubleClick").
    bool launchTile(int row, int column, const DismissWindow &dismissWindow);
    // Command and a digit ("Command-Shortcut"): the tile whose Command number's text equals
    // `key`, while Command numbers are shown and the grid's kind matches isSearching.
    bool launchCommandNumber(const QString &key, bool numbersShown,
                             const DismissWindow &dismissWindow);
    // The same for the screen; they dismiss through the dismissWindow() signal.
    Q_INVOKABLE bool launchHighlighted();
    Q_INVOKABLE bool launchTile(int row, int column);
    Q_INVOKABLE bool launchCommandNumber(const QString &key, bool numbersShown);
    // A desktop action from the tile's menu ("Action"); false for an unknown path.
    Q_INVOKABLE bool launchAction(const QString &path, const QString &actionID);
    // The desktop actions of the discovered application at `path`, in their order.
    [[nodiscard]] QList<DesktopAction> desktopActions(const QString &path) const;
    // Where the analytics signal goes; unset, nothing is sent.
    void setAnalyticsSignal(AnalyticsSignal signal) { m_analytics = std::move(signal); }

    // --- for the screen ---
    Q_INVOKABLE void focusCategory(const QString &categoryUUID); // empty: none
    Q_INVOKABLE QVariantMap elementAt(int row, int column) const;

    // Property adapters.
    [[nodiscard]] QString viewTypeRaw() const;
    void setViewTypeRaw(const QString &raw);
    [[nodiscard]] int showingCategoryHeaderIndexOrMinusOne() const;
    void setShowingCategoryHeaderIndexOrMinusOne(int index);
    [[nodiscard]] QString focusedCategoryUUID() const;
    [[nodiscard]] QString spotlightStatusName() const;
    [[nodiscard]] QVariantList sortedCategoriesForQml() const;
    [[nodiscard]] QVariantList sortedAndFilteredCategoriesForQml() const;
    [[nodiscard]] int searchResultCount() const { return int(m_searchElements.size()); }
    // Whether a keystroke would find the search index built (tests and benches).
    [[nodiscard]] bool searchIndexIsReady() const { return m_searchIndexValid; }
    [[nodiscard]] int rowCount() const { return int(m_virtualGrid.size()); }
    [[nodiscard]] int gridColumnCount() const { return m_gridColumnCount; }
    [[nodiscard]] QString searchCardInputText() const;
    [[nodiscard]] QString calculatorResult() const;
    [[nodiscard]] QString dictionaryDefinition() const;
    // Where definitions come from (WordNet by default); called on a worker thread.
    void setDefinitionLookup(DefinitionLookup lookup);

    [[nodiscard]] DataModel &store() const { return *m_store; }
    [[nodiscard]] AccessRank &accessRank() const { return *m_accessRank; }

signals:
    void totalWidthChanged();
    void showDropListChanged();
    void viewTypeChanged();
    void zoomModeChanged();
    void searchTextChanged();
    void dictionaryDefinitionChanged();
    void searchResultsChanged();
    void showHiddenGroupChanged();
    void highlightItemXChanged();
    void highlightItemYChanged();
    // moveHighlightUp/Down has finished (the row may or may not have changed).
    void highlightMoveFinished();
    void showingCategoryHeaderIndexChanged();
    void focusedCategoryChanged();
    void spotlightErrorChanged();
    void spotlightStatusChanged();
    void storeProblemChanged();
    void launcherContentChanged();
    void sortedCategoriesChanged();
    void virtualGridChanged();
    // A synchronisation pass ended (`updating` was cleared).
    void synchronizationFinished();
    // A launch task ended; `opened` is false when the workspace failed.
    void launchFinished(const QString &path, bool opened);
    // The screen should close the launcher window (the QML launch triggers).
    void dismissWindow();

private:
    struct SearchEntry;
    struct SearchFilter;
    struct SearchScratch;

    void say(const QString &message) const;
    void storeSaveErrorChanged();
    // Runs `then` on the main thread once `future` is done (after the ranking reports
    // queued before it); dropped if this object goes first.
    void whenFinished(const QFuture<void> &future, std::function<void()> then);
    void startSynchronizationTasks();
    Category *ensureReserved(const QList<Category *> &categories, ReservedType type);
    Category *categoryForNewItem(const MDSearchItem &item, Category *notCategorized,
                                 std::int64_t &nextCategoryOrder);
    Category *categoryTitled(const QString &title, const QString &iconName,
                             std::int64_t &nextCategoryOrder);
    void invalidateSearchIndex();
    void buildSearchIndex();
    void updateShownNamesAndSearchFields();
    void setSearchResults(QList<GridElement> elements, QList<SearchTier> tiers);
    [[nodiscard]] const GridElement *cellAt(int row, int column) const;
    [[nodiscard]] bool launchElement(const std::optional<GridElement> &element,
                                     const QString &trigger, const DismissWindow &dismissWindow);

    kestrelkit::Logger m_logger;
    LauncherEnvironment m_environment;
    DataModel *m_store;
    AccessRank *m_accessRank;
    kestrelkit::ObservableUserDefault<LauncherViewType, kestrelkit::DefaultsStorage::Raw>
        m_viewType;
    kestrelkit::ObservableUserDefault<bool> m_matchKeywords;
    LauncherViewType m_announcedViewType = LauncherViewType::grid;

    MDSearchItemList m_pendingSpotlightResults;
    MDSearchItemList m_spotlightResults;
    bool m_updating = false;
    LauncherContent m_launcherContent;
    VirtualGrid m_virtualGrid;
    QList<Category *> m_sortedCategories;
    QList<Category *> m_sortedAndFilteredCategories;
    double m_totalWidth = 0;
    bool m_showDropList = false;
    bool m_zoomMode = false;
    QString m_searchText;
    QList<AppRecord *> m_searchResults;
    QList<SearchTier> m_searchResultTiers;
    QList<GridElement> m_searchElements;
    QList<SearchTier> m_searchElementTiers;
    bool m_showHiddenGroup = false;
    int m_highlightItemX = 0;
    int m_highlightItemY = 0;
    bool m_movingHighlight = false;
    std::optional<int> m_showingCategoryHeaderIndex = 0;
    int m_oldColumnCount = 0;
    Category *m_focusedCategory = nullptr;
    bool m_spotlightError = false;
    SpotlightStatus m_spotlightStatus = SpotlightStatus::ready;

    void requestDefinition();
    DefinitionLookup m_definitionLookup;
    QString m_dictionaryDefinition;
    quint64 m_definitionRequest = 0;
    std::shared_ptr<std::atomic<quint64>> m_latestDefinitionRequest =
        std::make_shared<std::atomic<quint64>>(0);

    void sortByLastScores(LauncherContent &content) const;
    QHash<QString, double> m_lastScores; // by path, from the last prediction list
    bool m_showingStoredLibrary = false;
    bool m_discoveryListArrived = false;
    bool m_gridIsSearch = false;
    int m_gridBatch = 0;
    bool m_gridBatchDirty = false;
    int m_gridColumnCount = 1;
    std::vector<SearchEntry> m_searchIndex;
    std::vector<SearchFilter> m_searchFilters; // one per index entry, in the same order
    // Indexes into m_searchIndex by descending usage score, equal scores in index order.
    std::vector<quint32> m_searchByScore;
    std::unique_ptr<SearchScratch> m_searchScratch;
    bool m_searchIndexValid = false;
    bool m_searchIndexQueued = false;
    // Per application path, made when discovery hands over a new list (never per keystroke).
    struct CachedFields {
        MetadataItemPtr item;
        QString shownName;
        SearchFields fields;
    };
    QHash<QString, CachedFields> m_searchFields;
    // The latest usage scores by path, which order the later tiers.
    QHash<QString, double> m_scores;
    AnalyticsSignal m_analytics;
};

} // namespace velmora
