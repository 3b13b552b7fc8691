/*
 * Turns tile, header and launcher-menu requests from the screen into changes on the store's main
 * context, then saves and emits recordsChanged. Each request names its record by path or category
 * UUID and looks it up again through the view object's store, so a menu opened before the record
 * vanished ends in a short message and changes nothing. Messages go through showMessage, whose
 * single-shot timer clears them after kMessageMs unless setMessageHeld keeps them. Hooks answer
 * later through answerer, which drops an answer once these actions are destroyed.
 */
#include "velmora/launcher/LauncherActions.h"

#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/launcher/SectionTitleEditor.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"

#include "kestrelkit/NotificationCenter.h"
#include "kestrelkit/SFSymbols.h"

#include <algorithm>

namespace velmora {

namespace {

// Compares by Category equality, not by pointer. An empty list gives both flags false. Example: in
// [A, B, C], B is neither first nor last, while in [A] the category A is both.
QVariantMap place(const QList<Category *> &list, const Category *category)
{
    const bool first = !list.isEmpty() && *list.first() == *category;
    const bool last = !list.isEmpty() && *list.last() == *category;
    return {{QStringLiteral("isFirst"), first}, {QStringLiteral("isLast"), last}};
}

} // namespace

LauncherActions::LauncherActions(LauncherViewObject &viewObject, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_logger(QStringLiteral("LauncherView"))
    , m_viewObject(&viewObject)
    , m_hooks(std::move(hooks))
{
    // One timeout per shown message. A new message restarts the countdown instead of adding a
    // second one.
    m_messageTimer.setSingleShot(true);
    m_messageTimer.setInterval(kMessageMs);
    connect(&m_messageTimer, &QTimer::timeout, this, &LauncherActions::dismissMessage);
}

std::function<void(const QString &)> LauncherActions::answerer()
{
    // The answer may come after the actions are gone.
    return [self = QPointer<LauncherActions>(this)](const QString &answer) {
        // The QPointer is null once this object is destroyed, so a late answer is dropped.
        if (self)
            self->showMessage(answer);
    };
}

void LauncherActions::showMessage(const QString &text)
{
    // Started before the equality check, so showing the same text again restarts the full
    // countdown without emitting messageChanged. While held, no countdown starts, and
    // setMessageHeld(false) starts it later.
    if (!m_messageHeld)
        m_messageTimer.start();
    if (m_message == text)
        return;
    m_message = text;
    emit messageChanged();
}

void LauncherActions::dismissMessage()
{
    // An explicit dismissal leaves no countdown running. An already empty message emits nothing.
    m_messageTimer.stop();
    if (m_message.isEmpty())
        return;
    m_message.clear();
    emit messageChanged();
}

void LauncherActions::setMessageHeld(bool held)
{
    m_messageHeld = held;
    // On release the countdown restarts for the whole interval, not for what was left of it.
    if (held)
        m_messageTimer.stop();
    else if (!m_message.isEmpty())
        m_messageTimer.start();
}

// --- the launcher menu ---

void LauncherActions::sendFeedback()
{
    // Without a hook nothing happens and no message is shown.
    if (m_hooks.sendFeedback)
        m_hooks.sendFeedback(answerer());
}

void LauncherActions::checkForUpdates()
{
    kestrelkit::NotificationCenter::defaultCenter().post(QStringLiteral("checkUpdate"));
}

// --- application tiles ---

QVariantMap LauncherActions::appMenu(const QString &path) const
{
    // An unknown path yields an empty map, which the header documents as the menu's "unknown"
    // answer.
    const AppRecord *app = appByPath(path);
    if (!app)
        return {};
    const Category *current = app->category();
    QVariantList categories;
    // Uses the grid's filtered order, so the menu lists categories as the screen does. Only the
    // application's current category is marked.
    for (const Category *category : m_viewObject->sortedAndFilteredCategories()) {
        categories.append(QVariantMap{
            {QStringLiteral("categoryUUID"), category->categoryUUID()},
            {QStringLiteral("title"), category->title()},
            // Menu entries read "&" as a mnemonic marker; "&&" shows one "&".
            {QStringLiteral("menuText"),
             QString(category->title()).replace(u'&', QStringLiteral("&&"))},
            {QStringLiteral("systemIconName"), category->systemIconName()},
            {QStringLiteral("marked"), current && *current == *category},
        });
    }
    // An application with no category, or one in an ordinary category, gets false for both pinned
    // and hidden.
    const auto reserved = current ? current->reservedType() : std::nullopt;
    const bool pinned = reserved == ReservedType::pinned;
    const bool hidden = reserved == ReservedType::hidden;
    QVariantList actions;
    for (const DesktopAction &action : m_viewObject->desktopActions(path))
        actions.append(
            QVariantMap{{QStringLiteral("id"), action.id}, {QStringLiteral("name"), action.name}});
    // canRemove holds only for an ordinary category; removing from Pinned or Hidden goes through
    // the toggles instead.
    return {
        {QStringLiteral("actions"), actions},
        {QStringLiteral("categories"), categories},
        {QStringLiteral("canRemove"), current && !reserved},
        {QStringLiteral("pinLabel"), pinned ? tr("Unpin") : tr("Pin")},
        {QStringLiteral("pinSymbol"),
         pinned ? QStringLiteral("pin.slash.fill") : QStringLiteral("pin.fill")},
        {QStringLiteral("hideLabel"), hidden ? tr("Unhide") : tr("Hide")},
        {QStringLiteral("hideSymbol"),
         hidden ? QStringLiteral("eye.fill") : QStringLiteral("eye.slash.fill")},
    };
}

AppRecord *LauncherActions::appOrAnswer(const QString &path)
{
    AppRecord *app = appByPath(path);
    // The menu was opened before discovery removed the application.
    if (!app)
        showMessage(tr("This application is no longer there."));
    return app;
}

void LauncherActions::revealApp(const QString &path)
{
    if (!m_hooks.reveal)
        return;
    m_hooks.reveal(path, answerer());
}

void LauncherActions::moveAppTo(AppRecord *app, Category *category)
{
    // Pointer comparison. A null target or the current category writes nothing and does not save.
    if (!category || app->category() == category)
        return;
    app->setCategory(category);
    // The tile's reaction to a changed category: save.
    saveContext();
}

void LauncherActions::saveContext()
{
    // A failed save reaches the screen through the view object's store problem.
    const OperationResult result = m_viewObject->store().mainContext().save();
    // Only logged here; the view object reports the store problem.
    if (!result)
        m_logger.error(QStringLiteral("Saving failed: %1").arg(result.error()));
}

void LauncherActions::setAppCategory(const QString &path, const QString &categoryUUID)
{
    AppRecord *app = appOrAnswer(path);
    if (!app)
        return;
    Category *category = categoryByUUID(categoryUUID);
    if (!category) {
        showMessage(tr("This category is no longer there."));
        return;
    }
    // recordsChanged is emitted below even when moveAppTo changed nothing.
    moveAppTo(app, category);
    emit recordsChanged();
}

void LauncherActions::newCategoryForApp(const QString &path)
{
    AppRecord *app = appOrAnswer(path);
    if (!app)
        return;
    // Highest sortOrder among the ordinary shown categories; reserved ones are skipped. The `any`
    // flag lets the first value replace 0, so negatives count. Example: orders 3, 7 and 5 give 8
    // for the new category, -4 and -2 give -1, and none gives 1.
    std::int64_t highest = 0;
    bool any = false;
    for (const Category *category : m_viewObject->sortedAndFilteredCategories()) {
        if (category->reservedType())
            continue;
        highest = any ? std::max(highest, category->sortOrder()) : category->sortOrder();
        any = true;
    }
    NewCategory values;
    values.categoryUUID = Category::makeUUID();
    values.sortOrder = highest + 1;
    values.systemIconName = QStringLiteral("folder");
    values.title = tr("Untitled");
    // The new category is inserted, the application is assigned, and both are saved in one save.
    Category *created = m_viewObject->store().mainContext().insertCategory(values);
    app->setCategory(created);
    saveContext();
    emit recordsChanged();
}

void LauncherActions::removeAppFromCategory(const QString &path)
{
    AppRecord *app = appOrAnswer(path);
    if (!app)
        return;
    DataModel &store = m_viewObject->store();
    // Without a Not Categorized category the application stays where it is, yet
    // cleanUnusedCategories still runs.
    if (Category *notCategorized = store.reservedCategory(ReservedType::notCategorized))
        moveAppTo(app, notCategorized);
    store.cleanUnusedCategories();
    emit recordsChanged();
}

void LauncherActions::togglePin(const QString &path)
{
    toggleReserved(path, ReservedType::pinned);
}

void LauncherActions::toggleHide(const QString &path)
{
    toggleReserved(path, ReservedType::hidden);
}

void LauncherActions::toggleReserved(const QString &path, ReservedType type)
{
    AppRecord *app = appOrAnswer(path);
    if (!app)
        return;
    // Out of the reserved category to Not Categorized, otherwise into it; saved either way.
    const bool inside = app->category() && app->category()->reservedType() == type;
    moveAppTo(app,
              m_viewObject->store().reservedCategory(inside ? ReservedType::notCategorized : type));
    // Saves even when moveAppTo saved or did nothing, for example when the reserved category is
    // missing and the target is null.
    saveContext();
    emit recordsChanged();
}

// --- headers ---

QList<Category *> LauncherActions::ordinaryOfSorted() const
{
    // Built from the unfiltered sorted list, so reserved categories never appear here, while
    // categories the filter would hide do.
    QList<Category *> ordinary;
    for (Category *category : m_viewObject->sortedCategories())
        if (!category->reservedType())
            ordinary.append(category);
    return ordinary;
}

QVariantMap LauncherActions::headerPlace(const QString &categoryUUID, bool pinned) const
{
    const Category *category = categoryByUUID(categoryUUID);
    if (!category)
        return {{QStringLiteral("isFirst"), false}, {QStringLiteral("isLast"), false}};
    // Reserved categories in the filtered list count when deciding first and last for an ordinary
    // header.
    return place(pinned ? ordinaryOfSorted() : m_viewObject->sortedAndFilteredCategories(),
                 category);
}

void LauncherActions::moveCategory(const QString &categoryUUID, bool up, bool pinned)
{
    Category *category = categoryByUUID(categoryUUID);
    if (!category) {
        showMessage(tr("This category is no longer there."));
        return;
    }
    const QList<Category *> list =
        pinned ? ordinaryOfSorted() : m_viewObject->sortedAndFilteredCategories();
    // A category missing from the list, for example one filtered out, cannot be moved.
    const auto it = std::find_if(list.begin(), list.end(),
                                 [category](const Category *c) { return *c == *category; });
    if (it == list.end())
        return;
    const qsizetype i = it - list.begin();
    // Example: in [A, B, C], moving B up gives j = 0 and swaps B with A. Moving A up (j = -1) or C
    // down (j = 3) does nothing.
    const qsizetype j = up ? i - 1 : i + 1;
    if (j < 0 || j >= list.size())
        return;
    Category *neighbour = list[j];
    const auto mine = category->sortOrder();
    const auto theirs = neighbour->sortOrder();
    // Swapping two sort orders touches only two records and needs no renumbering. Two categories
    // with equal orders stay as they were.
    neighbour->setSortOrder(mine);
    category->setSortOrder(theirs);
    saveContext();
    emit recordsChanged();
}

QObject *LauncherActions::makeEditor(const QString &categoryUUID)
{
    Category *category = categoryByUUID(categoryUUID);
    if (!category)
        return nullptr;
    // Each call builds a new editor with every symbol name and a resolver that goes through the
    // shared symbol set.
    auto *editor = new SectionTitleEditor(
        category, kestrelkit::SFSymbols::allSymbols(),
        [](const QString &name) { return kestrelkit::SFSymbols::shared().resolve(name); });
    // Edits made in the editor reach the screen as recordsChanged.
    connect(editor, &SectionTitleEditor::categoryEdited, this, &LauncherActions::recordsChanged);
    return editor; // unparented: QML owns it
}

Category *LauncherActions::categoryByUUID(const QString &categoryUUID) const
{
    // An empty UUID returns null without scanning.
    if (categoryUUID.isEmpty())
        return nullptr;
    // A linear scan over all stored categories, including ones the grid does not show.
    for (Category *category : m_viewObject->store().allCategories())
        if (category->categoryUUID() == categoryUUID)
            return category;
    return nullptr;
}

AppRecord *LauncherActions::appByPath(const QString &path) const
{
    return m_viewObject->store().appRecord(path);
}

} // namespace velmora
