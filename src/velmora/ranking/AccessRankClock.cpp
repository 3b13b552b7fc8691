/*
 * Turns a time into the reading the ranking model uses: seconds since 1970, the local hour, and a
 * weekday running from 1 for Sunday to 7 for Saturday. The system clock reads the current local
 * time. The manual clock holds a settable time and zone, stored and loaded atomically.
 */
#include "velmora/ranking/AccessRankClock.h"

#include <QDateTime>

#include <cmath>

namespace velmora {

ClockReading AccessRankClock::reading(double secondsSince1970, const QTimeZone &zone)
{
    // floor rounds down, also for times before 1970: 1.2345 s gives 1234 ms, and -0.0005 s gives
    // -1 ms.
    const auto msecs = static_cast<qint64>(std::floor(secondsSince1970 * 1000.0));
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs, zone);
    // Qt counts Monday as 1 and Sunday as 7; the model counts Sunday as 1.
    return {secondsSince1970, local.time().hour(), local.date().dayOfWeek() % 7 + 1};
}

ClockReading SystemClock::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    // Same mapping as in reading(): Qt's Sunday 7 gives 7 % 7 + 1 = 1, and Monday 1 gives 2.
    return {double(local.toMSecsSinceEpoch()) / 1000.0, local.time().hour(),
            local.date().dayOfWeek() % 7 + 1};
}

ManualClock::ManualClock(double secondsSince1970, QTimeZone zone)
    : m_zone(std::move(zone))
    , m_seconds(secondsSince1970)
{
}

void ManualClock::setTime(double secondsSince1970)
{
    m_seconds.store(secondsSince1970);
}

ClockReading ManualClock::now() const
{
    return reading(m_seconds.load(), m_zone);
}

} // namespace velmora
