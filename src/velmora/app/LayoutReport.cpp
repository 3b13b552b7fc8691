/*
 * Writes a JSON snapshot of a window to the folder named by an environment variable: its visible
 * named or labelled items with their scene frames, its focus and size, and, for the launcher, its
 * grid model. attachIfRequested creates the report as a child of the window. Window and model
 * signals call changed(), which arms a single-shot timer, and the timeout calls write(). write()
 * saves the file through QSaveFile.
 */
#include "velmora/app/LayoutReport.h"

#include "velmora/launcher/GridElement.h"
#include "velmora/launcher/LauncherScreen.h"
#include "velmora/launcher/LauncherViewObject.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>

namespace velmora {

namespace {

// Changes within this many milliseconds of the first one share one write.
constexpr int kCoalesceMs = 30;

QJsonArray frameOf(const QQuickItem *item)
{
    // The item's local rectangle is mapped to scene coordinates. For example, an item 50 by 40 at
    // local (10, 20) inside a parent at scene (100, 0) gives [110, 20, 50, 40].
    const QRectF frame = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

bool shownOnScreen(const QQuickItem *item)
{
    // Each ancestor's own visibility and opacity are checked up to the root, so an item inside a
    // hidden or faded parent counts as not shown.
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.01)
            return false;
    // Zero-sized items are left out even when they are visible.
    return item->width() > 0 && item->height() > 0;
}

// Named items and anything with a text (buttons, menu entries, fields), as a person sees them.
void collectItems(const QQuickItem *item, QJsonArray &out)
{
    // The children of a hidden item are not visited, because a hidden parent hides them all.
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    const QString name = item->objectName();
    const QVariant text = item->property("text");
    const bool control = item->inherits("QQuickControl");
    // A named item is always a candidate. An unnamed item is a candidate only if it is a Qt Quick
    // control with non-empty text, which leaves out plain text items.
    if (!name.isEmpty() || (control && text.isValid() && !text.toString().isEmpty())) {
        // An item that fails this check, for example one of zero size, is left out, but its
        // children are still visited.
        if (shownOnScreen(item)) {
            QJsonObject entry{
                {QStringLiteral("frame"), frameOf(item)},
                {QStringLiteral("type"), QString::fromLatin1(item->metaObject()->className())}};
            if (!name.isEmpty())
                entry.insert(QStringLiteral("name"), name);
            // A named item whose text property exists but is empty still gets an empty "text"
            // entry.
            if (text.isValid())
                entry.insert(QStringLiteral("text"), text.toString());
            const QVariant enabled = item->property("enabled");
            entry.insert(QStringLiteral("enabled"), enabled.toBool());
            out.append(entry);
        }
    }
    for (const QQuickItem *child : item->childItems())
        collectItems(child, out);
}

// Turns each row of the virtual grid into an object. An action cell becomes path#actionID, an app
// cell its path, and any other cell null, so cell positions stay aligned. A category header adds
// header and categoryUUID keys to the row instead of a cell.
QJsonObject gridOf(const LauncherScreen &screen, const QQuickItem *flickable)
{
    const LauncherViewObject &model = screen.viewObject();
    QJsonArray rows;
    const VirtualGrid &grid = model.virtualGrid();
    for (qsizetype r = 0; r < grid.size(); ++r) {
        QJsonArray cells;
        QJsonObject row;
        for (const GridElement &element : grid.at(r)) {
            if (element.isAction()) {
                cells.append(element.appRecord()->path() + QLatin1Char('#') + element.actionID());
            } else if (element.isApp()) {
                cells.append(element.appRecord()->path());
            } else if (element.isCategoryHeader()) {
                row.insert(QStringLiteral("header"), element.category()->displayTitle());
                row.insert(QStringLiteral("categoryUUID"), element.category()->categoryUUID());
            } else {
                cells.append(QJsonValue::Null);
            }
        }
        row.insert(QStringLiteral("cells"), cells);
        // rowTops may hold fewer entries than the grid has rows; the rows beyond it get no top or
        // height.
        if (r < screen.rowTops().size()) {
            row.insert(QStringLiteral("top"), screen.rowTops().at(r));
            row.insert(QStringLiteral("height"), screen.rowHeights().at(r));
        }
        rows.append(row);
    }
    QJsonObject out{
        {QStringLiteral("rows"), rows},
        {QStringLiteral("cellWidth"), screen.cellWidth()},
        {QStringLiteral("spacing"), model.gridSpacing()},
        {QStringLiteral("columns"), model.gridColumnCount()},
        {QStringLiteral("sideMargin"), screen.sideMargin()},
        {QStringLiteral("totalWidth"), model.totalWidth()},
        {QStringLiteral("viewType"), model.viewTypeRaw()},
        {QStringLiteral("searchText"), model.searchText()},
        {QStringLiteral("highlight"), QJsonArray{model.highlightItemY(), model.highlightItemX()}},
        {QStringLiteral("pinnedHeader"),
         screen.pinnedHeader().value(QStringLiteral("displayTitle")).toString()},
    };
    // Without the flickable, the grid is reported with no origin or scroll offset.
    if (flickable) {
        out.insert(QStringLiteral("origin"), frameOf(flickable));
        out.insert(QStringLiteral("contentY"), flickable->property("contentY").toDouble());
    }
    return out;
}

} // namespace

LayoutReport *LayoutReport::attachIfRequested(QQuickWindow &window, const QString &name,
                                              LauncherScreen *screen)
{
    // A missing or empty variable means no report, and the caller gets null.
    const QString folder = qEnvironmentVariable(kEnvironmentVariable);
    if (folder.isEmpty())
        return nullptr;
    // The result is not checked; if the folder cannot be made, later writes fail to open and write
    // nothing.
    QDir().mkpath(folder);
    // For example, the name "launcher" gives folder/launcher.json.
    return new LayoutReport(window, QDir(folder).filePath(name + QStringLiteral(".json")), screen);
}

// The report's parent is the window, so it is deleted together with the window.
LayoutReport::LayoutReport(QQuickWindow &window, const QString &path, LauncherScreen *screen)
    : QObject(&window)
    , m_window(&window)
    , m_screen(screen)
    , m_path(path)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kCoalesceMs);
    connect(&m_timer, &QTimer::timeout, this, &LayoutReport::write);
    // Every frame may move something; the timer makes that one write per quiet moment.
    connect(&window, &QQuickWindow::afterAnimating, this, &LayoutReport::changed);
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &LayoutReport::changed);
    connect(&window, &QWindow::visibleChanged, this, &LayoutReport::changed);
    if (screen) {
        LauncherViewObject *model = &screen->viewObject();
        connect(model, &LauncherViewObject::highlightItemXChanged, this, &LayoutReport::changed);
        connect(model, &LauncherViewObject::highlightItemYChanged, this, &LayoutReport::changed);
        connect(model, &LauncherViewObject::virtualGridChanged, this, &LayoutReport::changed);
        connect(screen, &LauncherScreen::layoutChanged, this, &LayoutReport::changed);
    }
    // This first call makes sure a report is written even if nothing changes later.
    changed();
}

void LayoutReport::changed()
{
    // The timer is not restarted while it runs. During a continuous animation, a write therefore
    // happens about every 30 ms rather than being put off until the animation ends.
    if (!m_timer.isActive())
        m_timer.start();
}

void LayoutReport::write()
{
    // Guards against the window being gone before the timer fires.
    if (!m_window)
        return;
    QJsonArray items;
    collectItems(m_window->contentItem(), items);
    const QQuickItem *focus = m_window->activeFocusItem();
    QJsonObject report{
        {QStringLiteral("visible"), m_window->isVisible()},
        {QStringLiteral("active"), m_window->isActive()},
        {QStringLiteral("size"), QJsonArray{m_window->width(), m_window->height()}},
        {QStringLiteral("devicePixelRatio"), m_window->devicePixelRatio()},
        {QStringLiteral("focus"), focus
                                      ? (focus->objectName().isEmpty()
                                             ? QString::fromLatin1(focus->metaObject()->className())
                                             : focus->objectName())
                                      : QString()},
        {QStringLiteral("items"), items},
    };
    if (m_screen) {
        // The flickable is found by object name anywhere under the content item; it is null if no
        // such item exists.
        const auto *flickable =
            m_window->contentItem()->findChild<QQuickItem *>(QStringLiteral("gridFlickable"));
        report.insert(QStringLiteral("grid"), gridOf(*m_screen, flickable));
    }
    // QSaveFile replaces the file only on commit, so a reader never sees a half-written report. A
    // failed open simply skips this write.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(report).toJson(QJsonDocument::Indented));
        file.commit();
    }
}

} // namespace velmora
