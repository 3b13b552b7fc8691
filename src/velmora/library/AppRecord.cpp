/*
 * Implements an application record's setters. Each one ignores an unchanged value and otherwise
 * reports to the owning ModelContext, which schedules the save. Category membership is kept
 * two-sided by editing the category's app list directly. The rank state is decoded lazily from its
 * stored text. Launching is handed to the process-wide AppWorkspace.
 */
#include "velmora/library/AppRecord.h"

#include "velmora/library/AppWorkspace.h"
#include "velmora/library/Category.h"
#include "velmora/library/ModelContext.h"

#include "kestrelkit/Logger.h"

#include <QHashFunctions>

namespace velmora {

AppRecord::AppRecord(ModelContext *context, std::int64_t id)
    : m_context(context)
    , m_id(id)
{
}

// Deleted or context-less records record nothing. The bits accumulate until a save clears them, so
// a rank-state change followed by a rename reads as OtherValue|RankStateValue and is written as a
// full row.
void AppRecord::markChanged(ChangedValue value)
{
    if (m_context && !m_deleted) {
        m_changedValues |= value;
        m_context->noteChanged(this);
    }
}

void AppRecord::setDisplayName(const QString &name)
{
    if (name == m_displayName)
        return;
    m_displayName = name;
    markChanged();
}

void AppRecord::setBundleID(const QString &bundleID)
{
    if (bundleID == m_bundleID)
        return;
    m_bundleID = bundleID;
    markChanged();
}

void AppRecord::setPath(const QString &path)
{
    if (path == m_path)
        return;
    const QString oldPath = m_path;
    m_path = path;
    // The context's path index is updated first, keyed by the old path whose entry it must remove.
    if (m_context && !m_deleted)
        m_context->notePathChange(this, oldPath);
    markChanged();
}

// Updates both sides without marking a change: load and insert call it directly, and setCategory
// adds the change itself.
void AppRecord::attachTo(Category *category)
{
    if (m_category)
        m_category->m_apps.removeOne(this);
    m_category = category;
    if (m_category)
        m_category->m_apps.append(this);
}

void AppRecord::setCategory(Category *category)
{
    if (category == m_category)
        return;
    attachTo(category);
    markChanged();
}

const RankState &AppRecord::rankState() const
{
    if (!m_rankStateDecoded)
        decodeRankState();
    return m_rankState;
}

void AppRecord::decodeRankState() const
{
    // Set first, so a text that fails to decode is not tried again on every read.
    m_rankStateDecoded = true;
    if (std::optional<RankState> state = RankState::fromJson(m_rankStateJson)) {
        m_rankState = std::move(*state);
        return;
    }
    static const kestrelkit::Logger logger(QStringLiteral("DataModel"));
    logger.error(
        QStringLiteral("The rank state of %1 does not decode; it starts afresh").arg(m_path));
    m_rankState = RankState{};
    m_rankStateUndecodable = true;
}

void AppRecord::setRankState(const RankState &state)
{
    // Reading rankState() here forces the decode. An undecodable stored text is replaced even by
    // an equal state; otherwise the unreadable bytes would be kept and written back.
    if (state == rankState() && !m_rankStateUndecodable)
        return;
    m_rankState = state;
    m_rankStateJson = state.toJson();
    m_rankStateUndecodable = false;
    markChanged(RankStateValue);
}

QString AppRecord::searchKey() const
{
    QString name = shownName();
    name.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char(' '));
    const QLatin1String desktopSuffix(".desktop");
    QStringView identifier(m_bundleID);
    // Example: shown name "my_notes", bundle "org.example.Notes.desktop" on a .desktop path gives
    // "my notes" plus "Notes", lowered to "my notes notes". An identifier without a dot is used
    // whole.
    if (m_path.endsWith(desktopSuffix) && identifier.endsWith(desktopSuffix))
        identifier.chop(desktopSuffix.size());
    const qsizetype dot = identifier.lastIndexOf(QLatin1Char('.'));
    const QStringView lastPiece = dot < 0 ? identifier : identifier.mid(dot + 1);
    return (name + QLatin1Char(' ') + lastPiece.toString()).toLower();
}

OperationResult AppRecord::open() const
{
    AppWorkspace *workspace = AppWorkspace::current();
    if (!workspace)
        return OperationResult::failure(QStringLiteral("No workspace to open %1").arg(m_path));
    return workspace->open(m_path);
}

OperationResult AppRecord::openAction(const QString &actionID) const
{
    AppWorkspace *workspace = AppWorkspace::current();
    if (!workspace)
        return OperationResult::failure(QStringLiteral("No workspace to open %1").arg(m_path));
    return workspace->openAction(m_path, actionID);
}

// Equality and qHash use the same two fields, so records equal by value always hash alike in
// AppRecordHash-keyed sets.
bool operator==(const AppRecord &a, const AppRecord &b)
{
    return a.bundleID() == b.bundleID() && a.path() == b.path();
}

size_t qHash(const AppRecord &record, size_t seed)
{
    return qHashMulti(seed, record.path(), record.bundleID());
}

} // namespace velmora
