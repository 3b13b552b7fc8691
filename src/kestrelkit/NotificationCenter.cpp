/*
 * Name-based publish and subscribe on one thread. Observers register a handler under a name with a
 * context object. post delivers to each observer of that name whose context still exists, then
 * emits posted. Posts from other threads are queued to the center's thread, so handlers run there;
 * addObserver asserts that it is called on that thread.
 */
#include "kestrelkit/NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>

namespace kestrelkit {

NotificationCenter::NotificationCenter(QObject *parent)
    : QObject(parent)
{
}

NotificationCenter &NotificationCenter::defaultCenter()
{
    // Created once and moved to the application's thread when an application exists, so that posts
    // from other threads are queued there.
    static NotificationCenter *center = [] {
        auto *c = new NotificationCenter;
        if (auto *app = QCoreApplication::instance())
            c->moveToThread(app->thread());
        return c;
    }();
    return *center;
}

int NotificationCenter::addObserver(const QString &name, QObject *context, Handler handler)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // Each call hands out the next token; removeObserver takes it back.
    const int token = m_nextToken++;
    m_observers.push_back({token, name, context, std::move(handler)});
    return token;
}

void NotificationCenter::removeObserver(int token)
{
    // An unknown token removes nothing.
    std::erase_if(m_observers, [token](const Observer &o) { return o.token == token; });
}

void NotificationCenter::post(const QString &name, const QVariantMap &userInfo)
{
    if (QThread::currentThread() == thread()) {
        deliver(name, userInfo);
        return;
    }
    // name and userInfo are copied into the queued call, which runs when the center's thread
    // processes its events.
    QMetaObject::invokeMethod(
        this, [this, name, userInfo] { deliver(name, userInfo); }, Qt::QueuedConnection);
}

void NotificationCenter::deliver(const QString &name, const QVariantMap &userInfo)
{
    // Observers whose context object has been destroyed are dropped here, lazily.
    std::erase_if(m_observers, [](const Observer &o) { return o.context.isNull(); });
    // Copy: a handler may add or remove observers.
    const auto observers = m_observers;
    for (const Observer &o : observers) {
        if (o.name == name && o.context)
            o.handler(userInfo);
    }
    emit posted(name, userInfo);
}

} // namespace kestrelkit
