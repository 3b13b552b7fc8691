/*
 * Runs an AccessRankModel on a thread of its own: each public call wraps its work in a lambda, and
 * submit() queues that lambda on a context object living on that thread. A QPromise completes the
 * returned future once the lambda has run. The executor is also the model's reporter, so reports
 * made inside a task are posted back as queued calls on the owner's thread. Those calls are queued
 * before the task's promise finishes. Each report reaches whichever delegate is set when it
 * finally runs.
 */
#include "velmora/ranking/AccessRank.h"

#include <QCoreApplication>
#include <QPromise>
#include <QThread>

namespace velmora {

// The serial executor: one thread with an event loop; tasks are queued calls on an
// object living there, so they run one at a time in the order they were submitted.
class AccessRank::Executor final : public AccessRankReporter {
public:
    Executor(AccessRank *owner, std::unique_ptr<AccessRankModel> model)
        : m_owner(owner)
        , m_model(std::move(model))
    {
        // Moved before start(), so every queued lambda posted to m_context runs on this thread's
        // event loop and never on the caller's.
        m_thread.setObjectName(QStringLiteral("AccessRank"));
        m_context.moveToThread(&m_thread);
        // The reporter is set before the thread starts, so no task can run and report into a model
        // without a reporter.
        m_model->setReporter(this);
        m_thread.start();
    }

    ~Executor() override
    {
        // wait() blocks until the thread has ended, so no task touches the model or reports
        // through m_owner once destruction goes on.
        m_thread.quit();
        m_thread.wait();
    }

    template <typename T, typename Task> QFuture<T> submit(Task task)
    {
        // QPromise cannot be copied; holding it through a shared pointer lets the queued lambda
        // carry it.
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        // Started here, so the future reads as running from the moment submit returns, before the
        // task has run.
        promise->start();
        QMetaObject::invokeMethod(
            &m_context,
            [this, promise, task = std::move(task)]() mutable {
                // Void tasks add no result; finish() alone completes their future.
                if constexpr (std::is_void_v<T>)
                    task(*m_model);
                else
                    promise->addResult(task(*m_model));
                promise->finish();
            },
            Qt::QueuedConnection);
        return future;
    }

    // Each report is its own queued call on the owner's thread, carrying its own copy
    // (states are immutable once stored, so sharing one is a copy in all but cost).
    void rankStateChanged(const QString &id, const SharedRankState &state) override
    {
        QMetaObject::invokeMethod(
            m_owner,
            [owner = m_owner, id, state] {
                // The delegate is looked up when the call runs, not when it was queued, so a
                // delegate removed in between gets nothing.
                if (AccessRankDelegate *delegate = owner->delegate())
                    delegate->sharedRankStateDidChange(id, state);
            },
            Qt::QueuedConnection);
    }

    void predictionListChanged(const PredictionList &list) override
    {
        QMetaObject::invokeMethod(
            m_owner,
            [owner = m_owner, list] {
                if (AccessRankDelegate *delegate = owner->delegate())
                    delegate->predictionListDidChange(list);
            },
            Qt::QueuedConnection);
    }

private:
    AccessRank *m_owner;
    std::unique_ptr<AccessRankModel> m_model;
    QThread m_thread;
    QObject m_context;
};

AccessRank &AccessRank::shared()
{
    // Owned by the application object, so it stops its thread before the process ends.
    static QPointer<AccessRank> instance;
    // QPointer clears itself when the application object deletes the instance, so a later call
    // builds a new one instead of using a dangling pointer.
    if (!instance)
        instance = new AccessRank(ListStability::medium, 1000, {}, QCoreApplication::instance());
    return *instance;
}

AccessRank::AccessRank(ListStability listStability, int maxVisits,
                       AccessRankModel::Environment environment, QObject *parent)
    : AccessRank(std::make_unique<AccessRankModel>(listStability, maxVisits, environment), parent)
{
}

// The two settings are copied from the model before it moves into the executor. This depends on
// declaration order, since m_executor is initialised last. The getters then read them without
// reaching the executor's thread.
AccessRank::AccessRank(std::unique_ptr<AccessRankModel> model, QObject *parent)
    : QObject(parent)
    , m_listStability(model->listStability())
    , m_maxVisits(model->maxVisits())
    , m_executor(std::make_unique<Executor>(this, std::move(model)))
{
}

AccessRank::~AccessRank()
{
    // Stop the executor first: reports it queues need this object alive.
    m_executor.reset();
}

void AccessRank::setDelegate(QObject *object, AccessRankDelegate *delegate)
{
    m_delegateObject = object;
    // A null object also drops the delegate pointer. delegate() checks the QPointer as well, so
    // reports stop once the implementing object is destroyed.
    m_delegate = object ? delegate : nullptr;
}

AccessRankDelegate *AccessRank::delegate() const
{
    return m_delegateObject ? m_delegate : nullptr;
}

QFuture<void> AccessRank::recordVisit(const std::optional<QString> &id)
{
    return m_executor->submit<void>([id](AccessRankModel &model) { model.recordVisit(id); });
}

QFuture<void> AccessRank::replaceItems(std::map<QString, RankState> items)
{
    // Both steps run in one task, so no other task can see the new items before the prediction
    // list is recomputed.
    return m_executor->submit<void>([items = std::move(items)](AccessRankModel &model) {
        model.setItems(items);
        model.updatePredictionList();
    });
}

QFuture<void> AccessRank::handOver(std::map<QString, RankState> stored)
{
    return m_executor->submit<void>([stored = std::move(stored)](AccessRankModel &model) {
        model.handOver(stored);
        model.updatePredictionList();
    });
}

QFuture<void> AccessRank::updatePredictionList()
{
    return m_executor->submit<void>([](AccessRankModel &model) { model.updatePredictionList(); });
}

QFuture<void> AccessRank::updateRanks()
{
    return m_executor->submit<void>([](AccessRankModel &model) { model.updateRanks(); });
}

QFuture<void> AccessRank::setUseTimeWeighting(bool on)
{
    return m_executor->submit<void>(
        [on](AccessRankModel &model) { model.setUseTimeWeighting(on); });
}

QFuture<RankState> AccessRank::stateForItem(const QString &id)
{
    return m_executor->submit<RankState>(
        [id](AccessRankModel &model) { return model.stateForItem(id); });
}

QFuture<PredictionList> AccessRank::predictionList()
{
    return m_executor->submit<PredictionList>(
        [](AccessRankModel &model) { return model.predictionList(); });
}

QFuture<std::map<QString, RankState>> AccessRank::items()
{
    return m_executor->submit<std::map<QString, RankState>>(
        [](AccessRankModel &model) { return model.items(); });
}

QFuture<void> AccessRank::whenIdle()
{
    // An empty task. Because tasks run one at a time in order, it finishes only after everything
    // queued before it.
    return m_executor->submit<void>([](AccessRankModel &) {});
}

} // namespace velmora
