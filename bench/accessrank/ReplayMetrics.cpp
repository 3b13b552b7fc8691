/*
 * Accumulates replay scores: recordPrediction tallies where each launched id stood in the ranking
 * made before it, recordRankings compares each pair of consecutive orders, and the accessors
 * divide the sums by their counts. The first recordRankings call only stores its lists.
 */
#include "ReplayMetrics.h"

#include <QSet>

void ReplayMetrics::recordPrediction(const QStringList &ranking, const QString &launched)
{
    ++m_predictions;
    const qsizetype position = ranking.indexOf(launched);
    // A launch missing from the ranking still counts as a prediction, lowering every rate.
    if (position < 0)
        return;
    // Position 2, for example, is no top-1 hit, is a top-5 hit and adds 1/3 to the reciprocal sum.
    m_top1 += position == 0 ? 1 : 0;
    m_top5 += position < 5 ? 1 : 0;
    m_reciprocal += 1.0 / double(position + 1);
}

void ReplayMetrics::recordRankings(const QStringList &listOrder, const QStringList &screenOrder)
{
    if (m_haveLast) {
        ++m_comparisons;
        m_listMoved += movedBetween(m_lastList, listOrder);
        m_screenMoved += movedBetween(m_lastScreen, screenOrder);
    }
    m_lastList = listOrder;
    m_lastScreen = screenOrder;
    m_haveLast = true;
}

long ReplayMetrics::movedBetween(const QStringList &before, const QStringList &after)
{
    // Counts ids present in both lists, by first occurrence, whose rank among those shared ids
    // changed: before [a,b,c] and after [b,a,d] gives 2, while c leaving and d entering count
    // nothing.
    const QSet<QString> inAfter(after.cbegin(), after.cend());
    QSet<QString> seen;
    QHash<QString, long> positionBefore;
    for (const QString &id : before) {
        if (inAfter.contains(id) && !seen.contains(id)) {
            positionBefore.insert(id, long(seen.size()));
            seen.insert(id);
        }
    }
    long moved = 0;
    long position = 0;
    QSet<QString> counted;
    for (const QString &id : after) {
        if (!positionBefore.contains(id) || counted.contains(id))
            continue;
        counted.insert(id);
        moved += positionBefore.value(id) != position ? 1 : 0;
        ++position;
    }
    return moved;
}

static double ratio(double part, double whole)
{
    return whole > 0 ? part / whole : 0.0;
}

double ReplayMetrics::top1() const
{
    return ratio(double(m_top1), double(m_predictions));
}
double ReplayMetrics::top5() const
{
    return ratio(double(m_top5), double(m_predictions));
}
double ReplayMetrics::meanReciprocalRank() const
{
    return ratio(m_reciprocal, double(m_predictions));
}
double ReplayMetrics::listMoves() const
{
    return ratio(double(m_listMoved), double(m_comparisons));
}
double ReplayMetrics::screenMoves() const
{
    return ratio(double(m_screenMoved), double(m_comparisons));
}
