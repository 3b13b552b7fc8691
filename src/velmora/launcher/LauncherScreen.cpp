/*
 * Builds the launcher screen from four parts it owns (the grid layout, the category strip, the
 * actions and the key reactions) and presents them to QML as one object. Most properties and
 * invokables forward to one of these parts, and their signals are relayed as the screen's own. It
 * also keeps some state of its own: the category strip's horizontal scroll proxy, the animations
 * flag, the calculator-copied flag with its timer, and a preset search that a reset uses up. The
 * constructor's order matters: the header-rule connections come before the layout exists, and the
 * rows model gets a cell-info callback that adds each app tile's shortcut badge, trimmed name and
 * description.
 */
#include "velmora/launcher/LauncherScreen.h"

#include "velmora/discovery/AppDiscoverService.h"
#include "velmora/launcher/FlickableScrollTarget.h"
#include "velmora/launcher/GridElement.h"
#include "velmora/launcher/LauncherGridModel.h"
#include "velmora/launcher/LauncherKeyReactions.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"

#include "kestrelkit/NotificationCenter.h"
#include "kestrelkit/SFSymbols.h"

#include <algorithm>
#include <utility>

namespace velmora {

LauncherScreen::LauncherScreen(LauncherViewObject &viewObject, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_viewObject(&viewObject)
    , m_hooks(std::move(hooks))
{
    // The lambdas capture this raw pointer, but each connection uses `this` as its context, so
    // they are cut when the screen goes away.
    LauncherViewObject *model = m_viewObject;
    // The header rule: a highlighted header steps down onto the row below it, once a move
    // has finished (inside one, stepping over a header is the move's own business).
    // Connected before the layout's own reaction to a new grid, as it always ran first.
    connect(model, &LauncherViewObject::highlightItemYChanged, this, [model] {
        if (!model->isMovingHighlight())
            model->applyHeaderRule();
    });
    connect(model, &LauncherViewObject::highlightMoveFinished, this,
            [model] { model->applyHeaderRule(); });
    connect(model, &LauncherViewObject::virtualGridChanged, this,
            [model] { model->applyHeaderRule(); });

    // Qt calls a signal's slots in the order they were connected, so this line must stay below the
    // three connections above.
    m_layout = new LauncherGridLayout(viewObject, this);
    m_strip = new CategoryStrip(viewObject, this);
    m_actions = new LauncherActions(viewObject, {m_hooks.reveal, m_hooks.sendFeedback}, this);
    // The key reactions keep references to the layout and the strip, so they are built after both.
    m_keys = new LauncherKeyReactions(viewObject, *m_layout, *m_strip, this);
    // What a tile shows beyond its record comes with its cell, so that the tile follows the
    // grid without calling back.
    m_layout->rowsModel().setCellInfo(
        [this](int row, int column, QVariantMap &cell) { describeCell(row, column, cell); });

    connect(m_layout, &LauncherGridLayout::layoutChanged, this, &LauncherScreen::layoutChanged);
    connect(m_layout, &LauncherGridLayout::scrollViewChanged, this,
            &LauncherScreen::scrollViewChanged);
    // Each debounced width that is applied also puts focus back on the search field.
    connect(m_layout, &LauncherGridLayout::widthApplied, this, &LauncherScreen::focusSearchField);
    connect(m_strip, &CategoryStrip::changed, this, &LauncherScreen::categoryListChanged);
    connect(m_strip, &CategoryStrip::presentedChanged, this,
            &LauncherScreen::isCategoryListPresentedChanged);
    // Once the strip has redrawn its buttons for the new choice.
    connect(m_strip, &CategoryStrip::scrollRequested, this, &LauncherScreen::scrollCategoryStripTo,
            Qt::QueuedConnection);
    connect(m_actions, &LauncherActions::messageChanged, this, &LauncherScreen::messageChanged);
    connect(m_actions, &LauncherActions::recordsChanged, this, &LauncherScreen::recordsChanged);
    connect(m_keys, &LauncherKeyReactions::showCommandKeyTipsChanged, this,
            &LauncherScreen::showCommandKeyTipsChanged);

    connect(model, &LauncherViewObject::viewTypeChanged, this, &LauncherScreen::presentationReset);
    connect(model, &LauncherViewObject::showHiddenGroupChanged, this, [this] {
        // Because the call is queued, the scroll runs on a later turn of the event loop, after the
        // other direct reactions to the same change.
        QMetaObject::invokeMethod(m_layout, &LauncherGridLayout::scrollToHiddenHeader,
                                  Qt::QueuedConnection);
    });
    // pinnedHeader() reads all four of these values, so a change to any of them re-announces it.
    for (auto signal :
         {&LauncherViewObject::focusedCategoryChanged,
          &LauncherViewObject::showingCategoryHeaderIndexChanged,
          &LauncherViewObject::sortedCategoriesChanged, &LauncherViewObject::searchTextChanged})
        connect(model, signal, this, &LauncherScreen::pinnedHeaderChanged);
    connect(model, &LauncherViewObject::searchTextChanged, this, &LauncherScreen::searchChanged);
}

LauncherScreen::~LauncherScreen() = default;

LauncherViewObject *LauncherScreen::viewObjectForQml() const
{
    return m_viewObject;
}

bool LauncherScreen::showCommandKeyTips() const
{
    return m_keys->showCommandKeyTips();
}

void LauncherScreen::setShowCommandKeyTips(bool show)
{
    m_keys->setShowCommandKeyTips(show);
}

bool LauncherScreen::isCategoryListPresented() const
{
    return m_strip->isPresented();
}

void LauncherScreen::setCategoryListPresented(bool presented)
{
    m_strip->setPresented(presented);
}

bool LauncherScreen::categoryListShown() const
{
    return m_strip->isShown();
}

QVariantList LauncherScreen::categoryListEntries() const
{
    return m_strip->entries();
}

QVariantMap LauncherScreen::pinnedHeader() const
{
    const auto index = m_viewObject->showingCategoryHeaderIndex();
    // With no header index, while searching, or with a focused category, there is no pinned header
    // and an empty map is returned.
    if (!index || m_viewObject->isSearching() || m_viewObject->focusedCategory())
        return {};
    const auto &sorted = m_viewObject->sortedCategories();
    if (*index < 0 || *index >= sorted.size())
        return {};
    const Category *category = sorted[*index];
    // The place comes from the actions part with pinned set to true; the category's identity and
    // display fields are then added on top.
    QVariantMap header = m_actions->headerPlace(category->categoryUUID(), true);
    header.insert(QStringLiteral("categoryUUID"), category->categoryUUID());
    header.insert(QStringLiteral("displayTitle"), category->displayTitle());
    header.insert(QStringLiteral("systemIconName"), category->systemIconName());
    header.insert(QStringLiteral("reservedType"),
                  category->reservedType() ? rawValue(*category->reservedType()) : QString());
    return header;
}

QString LauncherScreen::noResultsText() const
{
    // One sentence with a placeholder: languages put the quoted text where they need it.
    return tr("No Results for \"%1\"").arg(m_viewObject->searchText().trimmed());
}

QString LauncherScreen::message() const
{
    return m_actions->message();
}

void LauncherScreen::showMessage(const QString &text)
{
    m_actions->showMessage(text);
}

void LauncherScreen::dismissMessage()
{
    m_actions->dismissMessage();
}

void LauncherScreen::pointerInWindow(bool inside)
{
    m_actions->setMessageHeld(inside);
}

void LauncherScreen::setMessageLifetime(int milliseconds)
{
    m_actions->setMessageLifetime(milliseconds);
}

QString LauncherScreen::warningText()
{
    // The two sentences are translated separately and joined by a blank line.
    return tr("Velmora found no applications.") + QStringLiteral("\n\n") +
           tr("It looks for them in the application folders of this system "
              "(~/.local/share/applications, /usr/share/applications and those of Flatpak and "
              "Snap) and in the folders you add in its settings.");
}

QString LauncherScreen::warningActionText()
{
    return tr("Open Folder Settings");
}

QString LauncherScreen::commandBadge(int digit)
{
    // Ctrl does here what Command does on a Mac.
    return tr("Ctrl+%1").arg(digit);
}

QString LauncherScreen::optionKey(int digit)
{
    // This forwards to the strip, so the labels shown always match the keys the strip accepts.
    return CategoryStrip::optionKey(digit);
}

// --- the grid layout and scrolling ---

bool LauncherScreen::hasScrollView() const
{
    return m_layout->hasScrollView();
}

const QList<double> &LauncherScreen::rowTops() const
{
    return m_layout->rowTops();
}

const QList<double> &LauncherScreen::rowHeights() const
{
    return m_layout->rowHeights();
}

QAbstractItemModel *LauncherScreen::visibleRows() const
{
    return m_layout->visibleRows();
}

void LauncherScreen::setViewport(double top, double height)
{
    m_layout->setViewport(top, height);
}

double LauncherScreen::contentHeight() const
{
    return m_layout->contentHeight();
}

double LauncherScreen::cellWidth() const
{
    return m_layout->cellWidth();
}

double LauncherScreen::sideMargin() const
{
    return m_layout->sideMargin();
}

double LauncherScreen::labelHeight() const
{
    return m_layout->labelHeight();
}

void LauncherScreen::setLabelHeight(double height)
{
    m_layout->setLabelHeight(height);
}

double LauncherScreen::headerHeight() const
{
    return m_layout->headerHeight();
}

void LauncherScreen::setHeaderHeight(double height)
{
    m_layout->setHeaderHeight(height);
}

std::optional<ScrollViewProxy> LauncherScreen::savedProxy() const
{
    return m_layout->savedProxy();
}

void LauncherScreen::saveProxy(QObject *target)
{
    m_layout->saveProxy(target);
}

void LauncherScreen::attachFlickable(QObject *flickable)
{
    m_layout->attachFlickable(flickable);
}

void LauncherScreen::registerHeader(const QString &categoryUUID, double x, double y, double width,
                                    double height)
{
    m_layout->registerHeader(categoryUUID, x, y, width, height);
}

void LauncherScreen::trackScrollOffset(double offset)
{
    m_layout->trackScrollOffset(offset);
}

void LauncherScreen::scrollToTop(bool animated)
{
    m_layout->scrollToTop(animated);
}

void LauncherScreen::widthShown(double width)
{
    m_layout->widthShown(width);
}

void LauncherScreen::widthChanged(double width)
{
    m_layout->widthChanged(width);
}

void LauncherScreen::setAnimationsEnabled(bool enabled)
{
    // Setting the flag to its current value does nothing and sends no signal.
    if (m_animationsEnabled == enabled)
        return;
    m_animationsEnabled = enabled;
    m_layout->setAnimationsEnabled(enabled);
    if (m_stripProxy) {
        // The strip's scroll target follows the same flag as the grid, but only once a strip has
        // been attached.
        if (auto *target = qobject_cast<FlickableScrollTarget *>(m_stripProxy->scrollView()))
            target->setAnimationsEnabled(enabled);
    }
    emit animationsEnabledChanged();
}

void LauncherScreen::attachCategoryStrip(QObject *flickable)
{
    // A null flickable is ignored. The proxy is made on first use and then kept.
    if (!flickable)
        return;
    if (!m_stripProxy)
        m_stripProxy.emplace();
    auto *current = qobject_cast<FlickableScrollTarget *>(m_stripProxy->scrollView());
    // For the flickable already attached, no new target is made, so repeated calls from QML do not
    // stack targets.
    if (current && current->flickable() == flickable)
        return;
    auto *target = new FlickableScrollTarget(flickable, this, Qt::Horizontal);
    target->setAnimationsEnabled(m_animationsEnabled);
    m_stripProxy->attachScrollView(target);
}

void LauncherScreen::setCategoryStripFrame(int index, double x, double width)
{
    if (!m_stripProxy || index < 0)
        return;
    const std::optional<int> digit =
        index == 0 ? std::optional<int>(1) : CategoryStrip::optionDigit(index - 1);
    if (!digit)
        return; // beyond the tenth button: no key, not registered
    auto *target = qobject_cast<FlickableScrollTarget *>(m_stripProxy->scrollView());
    // When a FlickableScrollTarget is attached, x is converted to document coordinates; otherwise
    // it is used as given. The frame's height is 1 because only horizontal placement is used.
    const double documentX = target ? target->documentX(x) : x;
    m_stripProxy->setFrame(ScrollId(*digit), QRectF(documentX, 0, width, 1));
}

void LauncherScreen::scrollCategoryStripTo(int index)
{
    // Scrolling needs an attached scroll view as well as the proxy.
    if (!m_stripProxy || !m_stripProxy->scrollView())
        return;
    const std::optional<int> digit =
        index == 0 ? std::optional<int>(1) : CategoryStrip::optionDigit(index - 1);
    if (digit)
        m_stripProxy->scrollTo(ScrollId(*digit), Alignment::center, true);
}

// --- reactions ---

void LauncherScreen::gridShown()
{
    emit focusSearchField();
    m_viewObject->setShowingCategoryHeaderIndex(0);
}

void LauncherScreen::presentationReset()
{
    // The highlight, focus and strip changes are made inside one grid batch. The scroll to the top
    // follows the end of the batch.
    m_viewObject->beginGridBatch();
    m_viewObject->setHighlightItemY(0);
    m_viewObject->setHighlightItemX(0);
    m_viewObject->setShowingCategoryHeaderIndex(0);
    setShowCommandKeyTips(false);
    m_viewObject->setFocusedCategory(nullptr);
    setCategoryListPresented(false);
    m_viewObject->endGridBatch();
    scrollToTop();
}

void LauncherScreen::keyWindowReset()
{
    reset(true);
}

void LauncherScreen::resetWhileHidden()
{
    reset(false);
    // The answer belonged to that showing; left for the next one it would go by itself
    // there and move the grid under the pointer.
    m_actions->dismissMessage();
    m_actions->setMessageHeld(false);
}

void LauncherScreen::reset(bool animated)
{
    // Pending results are applied before the batch opens, so the reset works on the latest grid.
    m_viewObject->applyPendingResults();
    m_viewObject->beginGridBatch();
    emit focusSearchField();
    m_viewObject->setZoomMode(false);
    // std::exchange hands over the preset search and clears it, so it is used by one reset only.
    m_viewObject->setSearchText(std::exchange(m_presetSearch, QString()));
    m_viewObject->setShowDropList(false);
    m_viewObject->setShowHiddenGroup(false);
    m_viewObject->setHighlightItemY(0);
    m_viewObject->setHighlightItemX(0);
    setShowCommandKeyTips(false);
    m_viewObject->setFocusedCategory(nullptr);
    setCategoryListPresented(false);
    m_viewObject->endGridBatch();
    // Unlike in presentationReset, the header index is set after the batch has ended.
    m_viewObject->setShowingCategoryHeaderIndex(0);
    // The discovery hook is optional; a status is passed on only when one is returned and a
    // delegate exists.
    if (m_hooks.discovery) {
        const auto status =
            m_hooks.discovery->checkSpotlightStatus(QStringLiteral("/Applications"));
        if (status && m_hooks.discovery->delegate())
            m_hooks.discovery->delegate()->discoverServiceDidUpdateStatus(*status);
    }
    scrollToTop(animated);
}

void LauncherScreen::fullScreenChanged()
{
    kestrelkit::NotificationCenter::defaultCenter().post(QStringLiteral("updateFullScreen"));
}

// --- the menu ---

void LauncherScreen::chooseViewType(const QString &raw)
{
    // viewTypeChanged (a real change only) runs the presentation reset.
    m_viewObject->setViewTypeRaw(raw);
    // The grid is rebuilt even when the view type did not change.
    m_viewObject->rebuildGrid();
}

void LauncherScreen::showSettings()
{
    kestrelkit::NotificationCenter::defaultCenter().post(QStringLiteral("showSettingsWindow"));
}

void LauncherScreen::sendFeedback()
{
    m_actions->sendFeedback();
}

void LauncherScreen::checkForUpdates()
{
    m_actions->checkForUpdates();
}

void LauncherScreen::quit()
{
    if (m_hooks.quit)
        m_hooks.quit();
}

void LauncherScreen::openFolderSettings()
{
    auto &center = kestrelkit::NotificationCenter::defaultCenter();
    center.post(QStringLiteral("showSettingsWindow"));
    center.post(QStringLiteral("showPreferencePermissions"));
}

void LauncherScreen::copyText(const QString &text)
{
    if (m_hooks.copyToClipboard)
        m_hooks.copyToClipboard(text);
}

bool LauncherScreen::submitSearch()
{
    if (!m_viewObject)
        return false;
    // Enter first tries to launch the highlighted tile; only if nothing launches does it copy a
    // calculator result. It returns false when neither happens.
    return m_viewObject->launchHighlighted() || copyCalculatorResult();
}

bool LauncherScreen::copyCalculatorResult()
{
    const QString result = m_viewObject ? m_viewObject->calculatorResult() : QString();
    if (result.isEmpty())
        return false;
    copyText(result);
    // The single-shot timer is made once. Each copy restarts it, so repeated copies extend the
    // confirmation, and the flag's signal fires only when the flag actually changes.
    if (!m_copiedTimer) {
        m_copiedTimer = new QTimer(this);
        m_copiedTimer->setSingleShot(true);
        m_copiedTimer->setInterval(kCopiedConfirmationMilliseconds);
        connect(m_copiedTimer, &QTimer::timeout, this, [this] {
            m_calculatorCopied = false;
            emit calculatorCopiedChanged();
        });
    }
    m_copiedTimer->start();
    if (!m_calculatorCopied) {
        m_calculatorCopied = true;
        emit calculatorCopiedChanged();
    }
    return true;
}

// --- category list and drop list ---

void LauncherScreen::chooseCategory(const QString &categoryUUID)
{
    m_strip->choose(categoryUUID);
}

void LauncherScreen::dropOnCategory(const QUrl &url, const QString &categoryUUID)
{
    // The QPointer lets the queued call skip addApp if the view object has gone by then. The call
    // runs after this drop handler returns, while the drop list is hidden at once.
    QPointer<LauncherViewObject> model = m_viewObject;
    QMetaObject::invokeMethod(
        this,
        [model, url, categoryUUID] {
            if (model)
                model->addApp(url, categoryUUID);
        },
        Qt::QueuedConnection);
    m_viewObject->setShowDropList(false);
}

// --- headers and tiles ---

QVariantMap LauncherScreen::headerPlace(const QString &categoryUUID, bool pinned) const
{
    return m_actions->headerPlace(categoryUUID, pinned);
}

void LauncherScreen::moveCategory(const QString &categoryUUID, bool up, bool pinned)
{
    m_actions->moveCategory(categoryUUID, up, pinned);
}

void LauncherScreen::tileClicked(int row, int column)
{
    // Y is set before X, so the column is applied to the row that was just chosen.
    m_viewObject->setHighlightItemY(row);
    m_viewObject->setHighlightItemX(column);
}

QVariantMap LauncherScreen::appMenu(const QString &path) const
{
    return m_actions->appMenu(path);
}

void LauncherScreen::revealApp(const QString &path)
{
    m_actions->revealApp(path);
}

void LauncherScreen::setAppCategory(const QString &path, const QString &categoryUUID)
{
    m_actions->setAppCategory(path, categoryUUID);
}

void LauncherScreen::newCategoryForApp(const QString &path)
{
    m_actions->newCategoryForApp(path);
}

void LauncherScreen::removeAppFromCategory(const QString &path)
{
    m_actions->removeAppFromCategory(path);
}

void LauncherScreen::togglePin(const QString &path)
{
    m_actions->togglePin(path);
}

void LauncherScreen::toggleHide(const QString &path)
{
    m_actions->toggleHide(path);
}

QObject *LauncherScreen::makeEditor(const QString &categoryUUID)
{
    return m_actions->makeEditor(categoryUUID);
}

void LauncherScreen::describeCell(int row, int column, QVariantMap &cell) const
{
    const int number = m_viewObject->shortcutNumberAt(row, column);
    cell.insert(QStringLiteral("shortcutNumber"), number);
    // A negative shortcut number gives an empty badge.
    cell.insert(QStringLiteral("shortcutBadge"), number >= 0 ? commandBadge(number) : QString());
    cell.insert(QStringLiteral("name"),
                tileName(cell.value(QStringLiteral("displayName")).toString()));
    cell.insert(QStringLiteral("description"), tileDescription(row, column));
}

QString LauncherScreen::tileDescription(int row, int column) const
{
    const VirtualGrid &grid = m_viewObject->virtualGrid();
    if (row < 0 || row >= grid.size() || column < 0 || column >= grid[row].size())
        return {};
    const AppRecord *app = grid[row][column].appRecord();
    if (!app)
        return {};

    // The tile's section: the apps between the header above it and the next header.
    qsizetype sectionStart = 0;
    const Category *section = nullptr;
    // This walks upward from the tile's own row to the nearest row that holds a header; the
    // section starts on the row after it. With no header above, counting starts at row 0 and no
    // section title is added.
    for (qsizetype r = row; r >= 0 && !section; --r) {
        for (const GridElement &element : grid[r]) {
            if (element.isCategoryHeader()) {
                section = element.category();
                sectionStart = r + 1;
            }
        }
    }
    int position = 0;
    int total = 0;
    // Apps are counted from the section start until a later row that holds a header. For example,
    // with a header on row 2, four apps on row 3 and two on row 4, the tile at row 4, column 1
    // gets position 6 and total 6.
    for (qsizetype r = sectionStart; r < grid.size(); ++r) {
        if (r > row && std::any_of(grid[r].begin(), grid[r].end(),
                                   [](const GridElement &e) { return e.isCategoryHeader(); }))
            break;
        for (qsizetype c = 0; c < grid[r].size(); ++c) {
            if (!grid[r][c].isApp())
                continue;
            ++total;
            if (r == row && c == column)
                position = total;
        }
    }

    QString description = tr("%1 of %2").arg(position).arg(total);
    // The section title is left out while searching.
    if (section && !m_viewObject->isSearching())
        description += QStringLiteral(", ") + section->displayTitle();
    // The pinned or hidden note comes from the reserved type of the app's own category, not from
    // the section.
    const auto reserved = app->category() ? app->category()->reservedType() : std::nullopt;
    if (reserved == ReservedType::pinned)
        description += QStringLiteral(", ") + tr("pinned");
    else if (reserved == ReservedType::hidden)
        description += QStringLiteral(", ") + tr("hidden");
    return description;
}

void LauncherScreen::tileHighlighted(QObject *tileItem)
{
    if (tileItem && m_hooks.accessibleFocus)
        m_hooks.accessibleFocus(tileItem);
}

QString LauncherScreen::tileName(const QString &displayName)
{
    const qsizetype at = displayName.indexOf(QLatin1String(".app"));
    // The name is cut at the first ".app", so "Foo.app" becomes "Foo"; a name without it is
    // returned unchanged.
    return at < 0 ? displayName : displayName.left(at);
}

QString LauncherScreen::symbolGlyph(const QString &name)
{
    return kestrelkit::SFSymbols::shared().glyph(name);
}

Category *LauncherScreen::categoryByUUID(const QString &categoryUUID) const
{
    return m_actions->categoryByUUID(categoryUUID);
}

AppRecord *LauncherScreen::appByPath(const QString &path) const
{
    return m_actions->appByPath(path);
}

} // namespace velmora
