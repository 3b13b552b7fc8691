#pragma once

#include "velmora/launcher/CategoryStrip.h"
#include "velmora/launcher/LauncherActions.h"
#include "velmora/launcher/LauncherGridLayout.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/launcher/ScrollViewProxy.h"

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
class LauncherKeyReactions;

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

// The launcher screen as QML sees it: the resets, the menu, the search field's Return, the
// pinned header and the tiles' texts, over four parts it composes and forwards to (the
// grid layout with its scroll tracker, the category strip, the tile and header actions,
// the key reactions). The QML screen only lays out and forwards input. Main thread only.
class LauncherScreen final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(velmora::LauncherViewObject *viewObject READ viewObjectForQml CONSTANT)
    Q_PROPERTY(velmora::LauncherGridLayout *layout READ layout CONSTANT)
    Q_PROPERTY(velmora::CategoryStrip *categoryStrip READ categoryStrip CONSTANT)
    Q_PROPERTY(velmora::LauncherActions *actions READ actions CONSTANT)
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
    // The actions' answer to the user's last action; empty when none.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The warning card shown when discovery found nothing, and its one action.
    Q_PROPERTY(QString warningText READ warningText CONSTANT)
    Q_PROPERTY(QString warningActionText READ warningActionText CONSTANT)
    // The grid layout's, forwarded.
    Q_PROPERTY(bool hasScrollView READ hasScrollView NOTIFY scrollViewChanged)
    Q_PROPERTY(QAbstractItemModel *visibleRows READ visibleRows CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY layoutChanged)
    Q_PROPERTY(double sideMargin READ sideMargin NOTIFY layoutChanged)
    Q_PROPERTY(double labelHeight READ labelHeight WRITE setLabelHeight NOTIFY layoutChanged)
    Q_PROPERTY(double headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY layoutChanged)

public:
    using Hooks = LauncherScreenHooks;

    explicit LauncherScreen(LauncherViewObject &viewObject, Hooks hooks = {},
                            QObject *parent = nullptr);
    ~LauncherScreen() override;

    [[nodiscard]] LauncherViewObject &viewObject() const { return *m_viewObject; }
    [[nodiscard]] LauncherViewObject *viewObjectForQml() const;
    [[nodiscard]] LauncherGridLayout *layout() const { return m_layout; }
    [[nodiscard]] CategoryStrip *categoryStrip() const { return m_strip; }
    [[nodiscard]] LauncherActions *actions() const { return m_actions; }

    [[nodiscard]] bool showCommandKeyTips() const;
    void setShowCommandKeyTips(bool show);
    [[nodiscard]] bool isCategoryListPresented() const;
    void setCategoryListPresented(bool presented);
    [[nodiscard]] bool categoryListShown() const;
    [[nodiscard]] QVariantList categoryListEntries() const;
    [[nodiscard]] QVariantMap pinnedHeader() const;
    [[nodiscard]] QString noResultsText() const;
    [[nodiscard]] QString message() const;
    void showMessage(const QString &text);
    Q_INVOKABLE void dismissMessage();
    // The pointer entered or left the window: the message stays while it is inside.
    Q_INVOKABLE void pointerInWindow(bool inside);
    void setMessageLifetime(int milliseconds);

    // The warning card's text: what discovery looks at, in paragraphs one empty line apart.
    [[nodiscard]] static QString warningText();
    // The label of the warning card's one action.
    [[nodiscard]] static QString warningActionText();
    // The badge of a tile that Ctrl and `digit` open; the key of the strip's Alt and `digit`.
    [[nodiscard]] static QString commandBadge(int digit);
    [[nodiscard]] static QString optionKey(int digit);

    // --- the grid layout and scrolling, forwarded ---
    [[nodiscard]] bool hasScrollView() const;
    [[nodiscard]] const QList<double> &rowTops() const;
    [[nodiscard]] const QList<double> &rowHeights() const;
    [[nodiscard]] QAbstractItemModel *visibleRows() const;
    Q_INVOKABLE void setViewport(double top, double height);
    [[nodiscard]] double contentHeight() const;
    [[nodiscard]] double cellWidth() const;
    [[nodiscard]] double sideMargin() const;
    [[nodiscard]] double labelHeight() const;
    void setLabelHeight(double height);
    [[nodiscard]] double headerHeight() const;
    void setHeaderHeight(double height);
    [[nodiscard]] std::optional<ScrollViewProxy> savedProxy() const;
    Q_INVOKABLE void saveProxy(QObject *target);
    Q_INVOKABLE void attachFlickable(QObject *flickable);
    Q_INVOKABLE void registerHeader(const QString &categoryUUID, double x, double y, double width,
                                    double height);
    Q_INVOKABLE void trackScrollOffset(double offset);
    Q_INVOKABLE void scrollToTop(bool animated = true);
    Q_INVOKABLE void widthShown(double width);
    Q_INVOKABLE void widthChanged(double width);

    // --- the category strip's own scroll area and registry ---
    // The strip's horizontal Flickable (its ListView); Alt and a digit scroll it, animated.
    Q_INVOKABLE void attachCategoryStrip(QObject *flickable);
    // The button at strip `index` (0 = All) lies at `x` (its x in the view's content) and is
    // `width` wide; registered under its Alt digit (All under 1).
    Q_INVOKABLE void setCategoryStripFrame(int index, double x, double width);
    [[nodiscard]] std::optional<ScrollViewProxy> stripProxy() const { return m_stripProxy; }

    // --- reactions ---
    Q_INVOKABLE void gridShown();
    Q_INVOKABLE void presentationReset();
    Q_INVOKABLE void keyWindowReset();
    // The next key-window reset starts a search for `text` instead of clearing the field.
    void presetSearch(const QString &text) { m_presetSearch = text; }
    // The same reset when the window hides, without animation, so that the first frame of
    // the next show is already the reset one; the reset at key then finds nothing to do.
    // It also drops the message of that showing.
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
    // A drop of `url` on the drop target of the category: addApp on the next turn of the
    // main loop; the list closes at once.
    Q_INVOKABLE void dropOnCategory(const QUrl &url, const QString &categoryUUID);

    // --- headers and tiles: the actions, forwarded ---
    [[nodiscard]] Q_INVOKABLE QVariantMap headerPlace(const QString &categoryUUID,
                                                      bool pinned) const;
    Q_INVOKABLE void moveCategory(const QString &categoryUUID, bool up, bool pinned);
    Q_INVOKABLE void tileClicked(int row, int column);
    [[nodiscard]] Q_INVOKABLE QVariantMap appMenu(const QString &path) const;
    Q_INVOKABLE void revealApp(const QString &path);
    Q_INVOKABLE void setAppCategory(const QString &path, const QString &categoryUUID);
    Q_INVOKABLE void newCategoryForApp(const QString &path);
    Q_INVOKABLE void removeAppFromCategory(const QString &path);
    Q_INVOKABLE void togglePin(const QString &path);
    Q_INVOKABLE void toggleHide(const QString &path);
    [[nodiscard]] Q_INVOKABLE QObject *makeEditor(const QString &categoryUUID);
    // What a screen reader says after the tile's name: its place ("3 of 12, Utilities", or
    // "3 of 12" among search results) and whether it is pinned or hidden.
    [[nodiscard]] QString tileDescription(int row, int column) const;
    // The keyboard highlight reached this tile item: it becomes the accessible focus.
    Q_INVOKABLE void tileHighlighted(QObject *tileItem);
    // The displayed name: the part before the first ".app".
    [[nodiscard]] static QString tileName(const QString &displayName);

    // The glyph of the symbol font that draws `name`; a placeholder for unknown names.
    [[nodiscard]] Q_INVOKABLE static QString symbolGlyph(const QString &name);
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
    // What a tile shows beyond its record, added to its cell in the visible rows.
    void describeCell(int row, int column, QVariantMap &cell) const;

    QPointer<LauncherViewObject> m_viewObject;
    Hooks m_hooks;
    LauncherGridLayout *m_layout = nullptr;
    CategoryStrip *m_strip = nullptr;
    LauncherActions *m_actions = nullptr;
    LauncherKeyReactions *m_keys = nullptr;
    bool m_calculatorCopied = false;
    QTimer *m_copiedTimer = nullptr;
    bool m_animationsEnabled = true;
    std::optional<ScrollViewProxy> m_stripProxy;
    QString m_presetSearch;
};

} // namespace velmora
