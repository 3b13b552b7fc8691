#include "kestrelkit/Analytics.h"

#include "kestrelkit/ObservableUserDefault.h"

#include <QStringList>

namespace kestrelkit {

Analytics::Analytics(DefaultsStore *defaults, LogStore *store)
    : m_defaults(defaults)
    , m_logger(QString::fromLatin1(kBundleIdentifier), QStringLiteral("Analytics"), store)
{
}

Analytics &Analytics::shared()
{
    // Created on first use with the default constructor arguments and never deleted.
    static Analytics *analytics = new Analytics;
    return *analytics;
}

QString Analytics::counterKey(const QString &name, const QString &parameter, const QString &value)
{
    // Example: name "open", parameter "source", value "menu" gives "analytics.open.source.menu";
    // an empty parameter gives just "analytics.open" and ignores value.
    QString key = QStringLiteral("analytics.") + name;
    if (!parameter.isEmpty())
        key += QLatin1Char('.') + parameter + QLatin1Char('.') + value;
    return key;
}

void Analytics::signalFromMap(const QString &name, const QVariantMap &parameters)
{
    Parameters pairs;
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        pairs.append({it.key(), it.value().toString()});
    signal(name, pairs);
}

void Analytics::signal(const QString &name, const Parameters &parameters)
{
    QStringList parts;
    for (const auto &[key, value] : parameters)
        parts.append(key + QStringLiteral(": ") + value);
    m_logger.info(parts.isEmpty() ? name
                                  : name + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) +
                                        QLatin1Char(')'));

    // The lock covers the bumps because each one reads a counter and then writes it back; the log
    // line is written before the lock is taken.
    std::lock_guard lock(m_mutex);
    bump(counterKey(name));
    for (const auto &[key, value] : parameters)
        bump(counterKey(name, key, value));
}

qint64 Analytics::count(const QString &name, const QString &parameter, const QString &value) const
{
    return ObservableUserDefault<qint64>(counterKey(name, parameter, value), 0, m_defaults).get();
}

void Analytics::bump(const QString &key)
{
    // A zero default means the first bump of a key stores 1.
    ObservableUserDefault<qint64> counter(key, 0, m_defaults);
    counter.set(counter.get() + 1);
}

} // namespace kestrelkit
