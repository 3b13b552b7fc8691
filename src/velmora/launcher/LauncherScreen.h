#pragma once

#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/launcher/ScrollViewProxy.h"
#include "velmora/library/ReservedType.h"

#include "kestrelkit/Logger.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmora {

class AppDiscoverService;
class AppRecord;
class Category;
class LauncherGridModel;
class ScrollTarget;

// What the screen asks of the application around it.
struct LauncherScreenHooks {
    std::function<void(const QString &)> copyToClipboard;
    // Both answer what the user must know when it did not work (nothing when it did).
    std::function<void(const QString &path, std::function<void(const QString &)> answer)> reveal;
    std::function<void(std::function<void(const QString &)> answer)> sendFeedback;
    std::function<void()> quit;
    // Tells assistive technology that `item` (a tile) has the focus; null: nobody listens.
    std::function<void(QObject *item)> accessibleFocus;
    // Asked for the index status at each key-window reset; null: not asked.
    AppDiscoverService *discovery = nullptr;
};

// The launcher screen's own state and reactions, beside its view model: the Command and
// Alt key states, the category list, the pinned header, the resets, the debounced width,
// the menu and the actions of tiles and headers. The QML screen only lays out and
// forwards input. Main thread only.
class LauncherScreen final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(velmora::LauncherViewObject *viewObject READ viewObjectForQml CONSTANT)
    Q_PROPERTY(bool showCommandKeyTips READ showCommandKeyTips WRITE setShowCommandKeyTips NOTIFY
                   showCommandKeyTipsChanged)
    Q_PROPERTY(bool isCategoryListPresented READ isCategoryListPresented WRITE
                   setCategoryListPresented NOTIFY isCategoryListPresentedChanged)
    // The category list is on screen: Alt held or a category chosen.
    Q_PROPERTY(bool categoryListShown READ categoryListShown NOTIFY categoryListChanged)
    // {categoryUUID ("" for All), label, systemIconName, chosen}, in strip order.
    Q_PROPERTY(QVariantList categoryListEntries READ categoryListEntries NOTIFY categoryListChanged)
    // The header pinned over the grid: {categoryUUID, displayTitle, systemIconName,
    // reservedType, isFirst, isLast}; empty when there is none.
    Q_PROPERTY(QVariantMap pinnedHeader READ pinnedHeader NOTIFY pinnedHeaderChanged)
    Q_PROPERTY(QString noResultsText READ noResultsText NOTIFY searchChanged)
    // False when the desktop asks for no animations: the screen's changes are then instant.
    Q_PROPERTY(bool animationsEnabled READ animationsEnabled WRITE setAnimationsEnabled NOTIFY
                   animationsEnabledChanged)
    // The calculator answer was just copied: the card says so for a moment.
    Q_PROPERTY(bool calculatorCopied READ calculatorCopied NOTIFY calculatorCopiedChanged)
    // A short answer to the user's last action (an update check, a failed reveal or
    // feedback mail), shown in the launcher for a few seconds; empty when none.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool hasScrollView READ hasScrollView NOTIFY scrollViewChanged)
    // The rows the grid builds: those near the viewport (LauncherGridModel's roles).
    Q_PROPERTY(QAbstractItemModel *visibleRows READ visibleRows CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY layoutChanged)
    // The margin on each side of the grid: what the width handling took off, once per side.
    Q_PROPERTY(double sideMargin READ sideMargin NOTIFY layoutChanged)
    // The height of a tile's name line and of a header row: fixed defaults that the row
    // layout uses (tests set their own).
    Q_PROPERTY(double labelHeight READ labelHeight WRITE setLabelHeight NOTIFY layoutChanged)
    Q_PROPERTY(double headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY layoutChanged)

public:
    using Hooks = LauncherScreenHooks;

    static constexpr int kResizeDebounceMs = 100;
    static constexpr double kSideMarginShare = 0.05;

    explicit LauncherScreen(LauncherViewObject &viewObject, Hooks hooks = {},
                            QObject *parent = nullptr);
    ~LauncherScreen() override;

    [[nodiscard]] LauncherViewObject &viewObject() const { return *m_viewObject; }
    [[nodiscard]] LauncherViewObject *viewObjectForQml() const;

    [[nodiscard]] bool showCommandKeyTips() const { return m_showCommandKeyTips; }
    void setShowCommandKeyTips(bool show);
    [[nodiscard]] bool isCategoryListPresented() const { return m_categoryListPresented; }
    void setCategoryListPresented(bool presented);
    [[nodiscard]] bool categoryListShown() const;
    [[nodiscard]] QVariantList categoryListEntries() const;
    [[nodiscard]] QVariantMap pinnedHeader() const;
    [[nodiscard]] QString noResultsText() const;
    [[nodiscard]] QString message() const { return m_message; }
    static constexpr int kMessageMs = 6000;
    void showMessage(const QString &text);
    Q_INVOKABLE void dismissMessage();
    [[nodiscard]] bool hasScrollView() const;

    // One top and one height per row of virtualGrid, in content coordinates.
    [[nodiscard]] const QList<double> &rowTops() const { return m_rowTops; }
    [[nodiscard]] const QList<double> &rowHeights() const { return m_rowHeights; }
    [[nodiscard]] QAbstractItemModel *visibleRows() const;
    // The part of the grid on screen, in content coordinates: rows within
    // kRowBuildMargin of it are in visibleRows.
    Q_INVOKABLE void setViewport(double top, double height);
    static constexpr double kRowBuildMargin = 200;
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] double cellWidth() const { return m_cellWidth; }
    [[nodiscard]] double sideMargin() const { return m_sideMargin; }
    [[nodiscard]] double labelHeight() const { return m_labelHeight; }
    void setLabelHeight(double height);
    [[nodiscard]] double headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(double height);
    // Space between a tile's icon and its name; a header's bottom margin.
    static constexpr double kTileLabelGap = 6;
    static constexpr double kHeaderBottomMargin = 4;
    // Room above the first row, so that a highlighted tile's outline and glow in the top
    // row are not cut by the scroll area's edge.
    static constexpr double kGridTopInset = 8;
    // A list row: a 45-high icon, 4 around the content, 4 above and below.
    static constexpr double kListRowHeight = 45 + 2 * 4 + 2 * 4;

    // The warning card's text: what discovery looks at, in paragraphs one empty line apart.
    [[nodiscard]] Q_INVOKABLE static QString warningText();
    // The label of the warning card's one action.
    [[nodiscard]] Q_INVOKABLE static QString warningActionText();
    // The badge of a tile that Ctrl and `digit` open; the key of the strip's Alt and `digit`.
    [[nodiscard]] Q_INVOKABLE static QString commandBadge(int digit);
    [[nodiscard]] static QString optionKey(int digit);

    // --- scrolling (the grid's scroll area and its registry) ---
    [[nodiscard]] std::optional<ScrollViewProxy> savedProxy() const { return m_savedProxy; }
    // The grid's scroll reader was shown: keeps its proxy (a fresh one on first use)
    // attached to `target`; null detaches nothing and only saves the proxy.
    Q_INVOKABLE void saveProxy(QObject *target);
    // saveProxy() with the grid's Flickable adapted; its offset drives trackScrollOffset().
    Q_INVOKABLE void attachFlickable(QObject *flickable);
    Q_INVOKABLE void registerHeader(const QString &categoryUUID, double x, double y, double width,
                                    double height);
    // The grid's vertical offset changed: track the pinned header.
    Q_INVOKABLE void trackScrollOffset(double offset);
    Q_INVOKABLE void scrollToTop(bool animated = true);

    // --- the category strip's own scroll area and registry ---
    // The strip's horizontal Flickable (its ListView); Alt and a digit scroll it, animated.
    Q_INVOKABLE void attachCategoryStrip(QObject *flickable);
    // The button at strip `index` (0 = All) lies at `x` (its x in the view's content) and is
    // `width` wide; registered under its Alt digit (All under 1).
    Q_INVOKABLE void setCategoryStripFrame(int index, double x, double width);
    [[nodiscard]] std::optional<ScrollViewProxy> stripProxy() const { return m_stripProxy; }

    // --- reactions ---
    Q_INVOKABLE void gridShown();
    // The top bar's width: applied at once when first shown, then debounced.
    Q_INVOKABLE void widthShown(double width);
    Q_INVOKABLE void widthChanged(double width);
    Q_INVOKABLE void presentationReset();
    Q_INVOKABLE void keyWindowReset();
    // The next key-window reset starts a search for `text` instead of clearing the field.
    void presetSearch(const QString &text) { m_presetSearch = text; }
    // The same reset when the window hides, without animation, so that the first frame of
    // the next show is already the reset one; the reset at key then finds nothing to do.
    Q_INVOKABLE void resetWhileHidden();
    Q_INVOKABLE void fullScreenChanged();

    // --- the menu ---
    Q_INVOKABLE void chooseViewType(const QString &raw);
    Q_INVOKABLE void showSettings();
    Q_INVOKABLE void sendFeedback();
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void quit();
    // Shows the settings window on its folders tab.
    Q_INVOKABLE void openFolderSettings();
    Q_INVOKABLE void copyText(const QString &text);
    // Return in the search field: launches the highlighted application, or, with none,
    // copies the calculator answer. False when it did neither.
    Q_INVOKABLE bool submitSearch();
    // Copies the calculator answer shown for the search text; false when there is none.
    Q_INVOKABLE bool copyCalculatorResult();
    [[nodiscard]] bool calculatorCopied() const { return m_calculatorCopied; }
    static constexpr int kCopiedConfirmationMilliseconds = 1500;

    // --- category list and drop list ---
    Q_INVOKABLE void chooseCategory(const QString &categoryUUID); // "" for All
    void optionNumberPressed(const QVariantMap &userInfo);
    // A drop of `url` on the drop target of the category: addApp on the next turn of the
    // main loop; the list closes at once.
    Q_INVOKABLE void dropOnCategory(const QUrl &url, const QString &categoryUUID);

    // --- headers ---
    // {isFirst, isLast} of the category within the grid's list (pinned: the list of
    // ordinary categories of sortedCategories).
    [[nodiscard]] Q_INVOKABLE QVariantMap headerPlace(const QString &categoryUUID,
                                                      bool pinned) const;
    Q_INVOKABLE void moveCategory(const QString &categoryUUID, bool up, bool pinned);

    // --- application tiles ---
    Q_INVOKABLE void tileClicked(int row, int column);
    // The context menu of the application: {categories: [{categoryUUID, title, menuText,
    // systemIconName, marked}], canRemove, pinLabel, pinSymbol, hideLabel, hideSymbol}.
    [[nodiscard]] Q_INVOKABLE QVariantMap appMenu(const QString &path) const;
    Q_INVOKABLE void revealApp(const QString &path);
    Q_INVOKABLE void setAppCategory(const QString &path, const QString &categoryUUID);
    Q_INVOKABLE void newCategoryForApp(const QString &path);
    Q_INVOKABLE void removeAppFromCategory(const QString &path);
    Q_INVOKABLE void togglePin(const QString &path);
    Q_INVOKABLE void toggleHide(const QString &path);
    // What a screen reader says after the tile's name: its place ("3 of 12, Utilities", or
    // "3 of 12" among search results) and whether it is pinned or hidden.
    [[nodiscard]] Q_INVOKABLE QString tileDescription(int row, int column) const;
    // The keyboard highlight reached this tile item: it becomes the accessible focus.
    Q_INVOKABLE void tileHighlighted(QObject *tileItem);
    // The displayed name: the part before the first ".app".
    [[nodiscard]] Q_INVOKABLE static QString tileName(const QString &displayName);

    // --- title editor and symbols ---
    // A fresh editor for the category (owned by the caller); null for an unknown UUID.
    [[nodiscard]] Q_INVOKABLE QObject *makeEditor(const QString &categoryUUID);
    // The glyph of the symbol font that draws `name`; a placeholder for unknown names.
    [[nodiscard]] Q_INVOKABLE static QString symbolGlyph(const QString &name);
    // A category by its UUID among all stored ones; null if none.
    [[nodiscard]] Category *categoryByUUID(const QString &categoryUUID) const;
    [[nodiscard]] AppRecord *appByPath(const QString &path) const;

    [[nodiscard]] bool animationsEnabled() const { return m_animationsEnabled; }
    void setAnimationsEnabled(bool enabled);

signals:
    void animationsEnabledChanged();
    void showCommandKeyTipsChanged();
    void isCategoryListPresentedChanged();
    void categoryListChanged();
    void pinnedHeaderChanged();
    void searchChanged();
    void messageChanged();
    void scrollViewChanged();
    void focusSearchField();
    void layoutChanged();
    // A record changed through the screen (menu actions, moves, editor).
    void recordsChanged();
    void calculatorCopiedChanged();

private:
    void reset(bool animated);
    // Brings the strip's button at `index` (0 = All) into the centre, animated.
    void scrollCategoryStripTo(int index);
    void observeNotifications();
    // Row tops and heights from the grid, and every cell's frame into the proxy.
    void layoutGrid();
    void updateVisibleRows(bool gridChanged);
    void applyWidth(double width);
    void scrollToHiddenHeader();
    void moveAppTo(AppRecord *app, Category *category);
    void toggleReserved(const QString &path, ReservedType type);
    void saveContext();
    [[nodiscard]] std::function<void(const QString &)> answerer();
    [[nodiscard]] QList<Category *> offeredCategories() const;
    [[nodiscard]] QList<Category *> ordinaryOfSorted() const;

    kestrelkit::Logger m_logger;
    QPointer<LauncherViewObject> m_viewObject;
    Hooks m_hooks;
    bool m_showCommandKeyTips = false;
    bool m_calculatorCopied = false;
    QTimer *m_copiedTimer = nullptr;
    bool m_categoryListPresented = false;
    bool m_animationsEnabled = true;
    std::optional<ScrollViewProxy> m_savedProxy;
    std::optional<ScrollViewProxy> m_stripProxy;
    QTimer m_resizeTimer;
    QTimer m_messageTimer;
    QString m_message;
    double m_pendingWidth = 0;
    QString m_presetSearch;
    QList<int> m_observerTokens;
    QList<double> m_rowTops;
    QList<double> m_rowHeights;
    double m_contentHeight = 0;
    LauncherGridModel *m_visibleRows;
    double m_viewportTop = 0;
    double m_viewportHeight = 0;
    double m_cellWidth = 0;
    double m_sideMargin = 0;
    double m_labelHeight = 16;
    double m_headerHeight = 38;
};

} // namespace velmora
