/*
 * Gives grid cells value equality and hashing, and maps cells to the scroll identifiers the screen
 * registers them under. Equality falls back to comparing payloads by value when the pointers
 * differ. The hash mixes the kind with the fields that identify the payload.
 */
#include "velmora/launcher/GridElement.h"

#include "velmora/library/AppRecord.h"
#include "velmora/library/Category.h"

#include <QHashFunctions>
#include <QUuid>

namespace velmora {

bool operator==(const GridElement &a, const GridElement &b)
{
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case GridElement::Kind::app:
        // Matches on the same pointer or on two equal records; two null apps also match.
        return a.m_actionID == b.m_actionID &&
               (a.m_app == b.m_app || (a.m_app && b.m_app && *a.m_app == *b.m_app));
    case GridElement::Kind::categoryHeader:
        return a.m_category == b.m_category ||
               (a.m_category && b.m_category && *a.m_category == *b.m_category);
    case GridElement::Kind::spacer:
        // Spacers carry no payload, so any two are equal.
        return true;
    }
    return false;
}

size_t qHash(const GridElement &element, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, int(element.kind()));
    if (const AppRecord *app = element.appRecord()) {
        seed = combine(seed, app->path());
        seed = combine(seed, app->bundleID());
        seed = combine(seed, element.actionID());
    } else if (const Category *category = element.category()) {
        seed = combine(seed, category->categoryUUID());
        seed = combine(seed, qint64(category->sortOrder()));
    }
    return seed;
}

ScrollId scrollIdOf(const AppRecord &record)
{
    return ScrollId(record.path());
}

ScrollId scrollIdOfTile(const GridElement &element)
{
    // Valid only for app cells, because appRecord() is dereferenced without a check.
    const QString &path = element.appRecord()->path();
    if (!element.isAction())
        return ScrollId(path);
    return ScrollId(path + QChar(0) + element.actionID());
}

ScrollId scrollIdOf(const Category &category)
{
    const QUuid uuid = QUuid::fromString(category.categoryUUID());
    // Text that parses as a UUID becomes a UUID identifier; anything else is kept as the text
    // itself.
    if (uuid.isNull())
        return ScrollId(category.categoryUUID());
    return ScrollId(uuid);
}

} // namespace velmora
