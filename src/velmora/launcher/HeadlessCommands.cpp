/*
 * Runs the command-line list, search and launch commands without a window. Each command builds a
 * HeadlessLauncher, which opens the library store, starts application discovery and wraps both in
 * a LauncherViewObject. The launcher then spins the event loop until the first gathering and every
 * pending pass, save and ranking task have settled. The command reads the view model and prints
 * aligned text or compact JSON on standard output, with diagnostics on standard error. Launch also
 * waits for the launch to finish and for the visit to be saved, retrying a failed save for a
 * limited time.
 */
#include "velmora/launcher/HeadlessCommands.h"

#include "kestrelkit/DeveloperMessage.h"
#include "kestrelkit/FileName.h"
#include "velmora/discovery/AppDiscoverService.h"
#include "velmora/launcher/Calculator.h"
#include "velmora/launcher/SearchCards.h"
#include "velmora/library/AppRecord.h"
#include "velmora/library/AppWorkspace.h"
#include "velmora/library/Category.h"
#include "velmora/library/DataModel.h"
#include "velmora/library/ModelContext.h"
#include "velmora/ranking/AccessRank.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace velmora {

namespace {

// One 60-second limit serves startup settling and the launch wait.
constexpr int kTimeoutMilliseconds = 60000;
// How long a command keeps retrying a save that failed before it gives up and says so.
constexpr int kSaveRetryMilliseconds = 8000;

LauncherViewObject::AnalyticsSignal &analyticsSignal()
{
    // A function-local static holds the signal set by setHeadlessAnalyticsSignal until
    // runLaunchCommand passes it to the model.
    static LauncherViewObject::AnalyticsSignal signal;
    return signal;
}

// Runs the main loop until `done` holds or the deadline passes; false on timeout.
template <typename Done> bool runUntil(const QDeadlineTimer &deadline, Done done)
{
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Each round runs a fresh local loop for at most 20 ms and at least 1 ms, then checks done
        // again. With 5 ms left, the round lasts 5 ms.
        QEventLoop loop;
        QTimer::singleShot(std::min<qint64>(20, std::max<qint64>(1, deadline.remainingTime())),
                           &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool awaitFuture(const QFuture<void> &future, const QDeadlineTimer &deadline)
{
    QFutureWatcher<void> watcher;
    bool finished = false;
    // The flag is captured by reference. The watcher lives in this frame, so the connection ends
    // when the function returns.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, [&finished] { finished = true; });
    watcher.setFuture(future);
    return runUntil(deadline, [&finished] { return finished; });
}

// The store, discovery and view model of one command, brought to rest.
class HeadlessLauncher {
public:
    bool start(QTextStream &err)
    {
        // Developer lines go to standard error so the answer on standard output stays parseable.
        DeveloperMessage::setStream(DeveloperMessage::Stream::standardError);
        const QString path = DataModel::defaultStorePath();
        if (path.isEmpty()) {
            err << QCoreApplication::translate(
                       "HeadlessCommands", "velmora: no data folder (set HOME or XDG_DATA_HOME)")
                << Qt::endl;
            return false;
        }
        DataModel::OpenError error;
        m_store = DataModel::open(path, &error);
        if (!m_store) {
            DataModel::handleOpenFailure(path, error);
            err << QCoreApplication::translate("HeadlessCommands",
                                               "velmora: cannot open the library store: %1")
                       .arg(error.message)
                << Qt::endl;
            // Only a transient open failure marks the store as busy, and the launch command then
            // opens the path anyway.
            m_storeBusy = error.kind == DataModel::OpenError::Kind::Transient;
            return false;
        }
        AppDiscoverService &discovery = AppDiscoverService::shared();
        LauncherEnvironment environment;
        environment.store = m_store.get();
        environment.discovery = &discovery;
        // Without a terminal user watching standard output, messages belong with the errors.
        environment.standardOutput = [&err](const QString &line) { err << line << Qt::endl; };
        m_model = std::make_unique<LauncherViewObject>(std::move(environment));
        // The connection is made before discovery.start() so the first resultsUpdated is not
        // missed. Using the model as context ends the connection with the model.
        QObject::connect(&discovery, &AppDiscoverService::resultsUpdated, m_model.get(),
                         [this] { m_gathered = true; });
        discovery.start();
        if (!settle()) {
            err << QCoreApplication::translate(
                       "HeadlessCommands", "velmora: timed out waiting for the application index")
                << Qt::endl;
            return false;
        }
        reportSaveError(err);
        return true;
    }

    // Waits for the first gathering, then until no pass, save or ranking report is
    // pending. Changes that cannot be saved do not count as pending: they stay in
    // memory, are retried, and the caller says so at once instead of waiting.
    bool settle()
    {
        const QDeadlineTimer deadline(kTimeoutMilliseconds);
        // Discovery's first results must arrive before anything else can settle.
        if (!runUntil(deadline, [this] { return m_gathered; }))
            return false;
        // Quiet means no pass is running and either nothing is unsaved or the save has already
        // failed; a failed save counts as at rest.
        const auto quiet = [this] {
            const ModelContext &context = m_store->mainContext();
            return !m_model->updating() &&
                   (!context.hasChanges() || !context.saveError().isEmpty());
        };
        // Two quiet checks in a row are required, and any busy check resets the count. A state
        // that turns busy again after events are processed is therefore not taken as rest.
        int quietRounds = 0;
        while (quietRounds < 2) {
            if (!awaitFuture(m_model->accessRank().whenIdle(), deadline))
                return false;
            // Delivers events queued by the finished ranking work before quiet is judged.
            QCoreApplication::processEvents();
            const bool now = quiet();
            quietRounds = now ? quietRounds + 1 : 0;
            if (!now && !runUntil(deadline, quiet))
                return false;
        }
        return true;
    }

    // Gives a failed save a few retries; true when everything is saved.
    bool retrySaves()
    {
        const ModelContext &context = m_store->mainContext();
        // A fresh 8-second deadline, separate from the settle deadline.
        return runUntil(QDeadlineTimer(kSaveRetryMilliseconds),
                        [&context] { return context.saveError().isEmpty(); });
    }

    void reportSaveError(QTextStream &err) const
    {
        const QString error = m_store->saveError();
        // Each distinct error is printed once. The field is mutable so this const method can
        // remember it.
        if (error.isEmpty() || error == m_reportedSaveError)
            return;
        m_reportedSaveError = error;
        err << QCoreApplication::translate(
                   "HeadlessCommands", "velmora: the library at %1 cannot be saved now: %2 (it is "
                                       "left as it was; the save is retried)")
                   .arg(m_store->path(), error)
            << Qt::endl;
    }

    // The store could not be opened for a passing reason (locked, read-only, full).
    [[nodiscard]] bool storeBusy() const { return m_storeBusy; }
    [[nodiscard]] LauncherViewObject &model() const { return *m_model; }
    [[nodiscard]] DataModel &store() const { return *m_store; }

private:
    std::unique_ptr<DataModel> m_store;
    std::unique_ptr<LauncherViewObject> m_model;
    bool m_gathered = false;
    bool m_storeBusy = false;
    mutable QString m_reportedSaveError;
};

QJsonValue nullable(const std::optional<QString> &text)
{
    // Absent text becomes JSON null instead of an empty string.
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonObject appJson(const AppRecord &record)
{
    return {{QStringLiteral("displayName"), record.shownName()},
            {QStringLiteral("bundleID"), record.bundleID()},
            {QStringLiteral("path"), record.path()}};
}

} // namespace

QString escapeControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Only control characters are rewritten; everything else, including non-ASCII text, passes
        // through unchanged.
        if (c.category() != QChar::Other_Control) {
            out += c;
            continue;
        }
        switch (c.unicode()) {
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            // Any other control character becomes \x and two lowercase hex digits; for example,
            // U+001B becomes \x1b.
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

namespace {

// Rows of cells as aligned text, two spaces between columns, no trailing spaces.
void writeAligned(QTextStream &out, const QList<QStringList> &rows, const QString &indent)
{
    // The first pass finds each column's widest cell, and rows may differ in length.
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    for (const QStringList &row : rows) {
        QString line = indent;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        out << line << '\n';
    }
}

} // namespace

void setHeadlessAnalyticsSignal(LauncherViewObject::AnalyticsSignal signal)
{
    analyticsSignal() = std::move(signal);
}

int runListCommand(bool json, QTextStream &out, QTextStream &err)
{
    HeadlessLauncher launcher;
    // A startup failure has already been reported on err.
    if (!launcher.start(err))
        return 1;
    const LauncherViewObject &model = launcher.model();
    if (json) {
        QJsonArray categories;
        for (const Category *category : model.sortedCategories()) {
            QJsonArray apps;
            for (const AppRecord *record : model.appsOf(category))
                apps.append(appJson(*record));
            const auto reserved = category->reservedType();
            categories.append(QJsonObject{
                {QStringLiteral("title"), category->title()},
                {QStringLiteral("displayTitle"), category->displayTitle()},
                {QStringLiteral("reservedType"),
                 nullable(reserved ? std::optional(rawValue(*reserved)) : std::nullopt)},
                {QStringLiteral("sortOrder"), qint64(category->sortOrder())},
                {QStringLiteral("systemIconName"), category->systemIconName()},
                {QStringLiteral("apps"), apps},
            });
        }
        out << QJsonDocument(QJsonObject{{QStringLiteral("categories"), categories}})
                   .toJson(QJsonDocument::Compact)
            << Qt::endl;
        return 0;
    }
    // Text output puts each category title on its own line, followed by its applications indented
    // two spaces in name, bundleID and file name columns.
    for (const Category *category : model.sortedCategories()) {
        out << escapeControls(category->displayTitle()) << '\n';
        QList<QStringList> rows;
        for (const AppRecord *record : model.appsOf(category))
            rows.append({escapeControls(record->shownName()), escapeControls(record->bundleID()),
                         escapeControls(kestrelkit::displayFileName(record->path()))});
        writeAligned(out, rows, QStringLiteral("  "));
    }
    out.flush();
    return 0;
}

int runSearchCommand(const QString &text, bool json, QTextStream &out, QTextStream &err)
{
    HeadlessLauncher launcher;
    if (!launcher.start(err))
        return 1;
    LauncherViewObject &model = launcher.model();
    // The search runs from the text set here, and the results are read right after from
    // searchElements.
    model.setSearchText(text);
    // The calculator and dictionary cards are built from the raw text, separately from the
    // application search.
    const auto calculator = makeCalculatorCard(Calculator(), text);
    const auto dictionary = makeDictionaryCard(text);
    const auto categoryTitle = [](const AppRecord &record) {
        return record.category() ? record.category()->displayTitle() : QString();
    };
    if (json) {
        QJsonArray results;
        const QList<GridElement> &found = model.searchElements();
        for (qsizetype i = 0; i < found.size(); ++i) {
            // Each search element is dereferenced as an app cell.
            const AppRecord &record = *found.at(i).appRecord();
            QJsonObject entry = appJson(record);
            entry.insert(QStringLiteral("category"), categoryTitle(record));
            // value(i) gives a default tier if the tier list is shorter than the results.
            entry.insert(QStringLiteral("tier"), int(model.searchElementTiers().value(i)));
            if (found.at(i).isAction()) {
                entry.insert(QStringLiteral("action"), found.at(i).actionID());
                entry.insert(QStringLiteral("actionName"), found.at(i).actionName());
            }
            results.append(entry);
        }
        out << QJsonDocument(
                   QJsonObject{
                       {QStringLiteral("results"), results},
                       {QStringLiteral("calculator"),
                        nullable(calculator ? std::optional(calculator->result) : std::nullopt)},
                       {QStringLiteral("dictionary"),
                        nullable(dictionary ? std::optional(dictionary->definition)
                                            : std::nullopt)},
                   })
                   .toJson(QJsonDocument::Compact)
            << Qt::endl;
        return 0;
    }
    if (model.searchElements().isEmpty()) {
        out << QCoreApplication::translate("HeadlessCommands", "No Results for \"%1\"")
                   .arg(escapeControls(searchCardInput(text)))
            << '\n';
    } else {
        QList<QStringList> rows;
        for (const GridElement &element : model.searchElements()) {
            const AppRecord *record = element.appRecord();
            QString name = record->shownName();
            // An action result shows as the application name, a dash, then the action's name.
            if (element.isAction())
                name += QStringLiteral(" \u2014 ") + element.actionName();
            rows.append({escapeControls(name), escapeControls(record->bundleID()),
                         escapeControls(kestrelkit::displayFileName(record->path())),
                         escapeControls(categoryTitle(*record))});
        }
        writeAligned(out, rows, QString());
    }
    if (calculator)
        out << '\n'
            << QCoreApplication::translate("HeadlessCommands", "Calculator") << '\n'
            << escapeControls(calculator->input) << " = " << calculator->result << '\n';
    if (dictionary)
        out << '\n'
            << QCoreApplication::translate("HeadlessCommands", "Dictionary") << '\n'
            << dictionary->definition << '\n';
    out.flush();
    return 0;
}

int runLaunchCommand(const QString &path, QTextStream &out, QTextStream &err)
{
    HeadlessLauncher launcher;
    if (!launcher.start(err)) {
        // Only a busy store falls back to opening the path directly; any other startup failure
        // exits with 1.
        if (!launcher.storeBusy())
            return 1;
        // The library cannot record the visit now; that is no reason not to launch.
        AppWorkspace *workspace = AppWorkspace::current();
        const OperationResult opened =
            workspace ? workspace->open(path)
                      : OperationResult::failure(QStringLiteral("no workspace"));
        if (!opened) {
            err << QCoreApplication::translate("HeadlessCommands", "velmora: cannot open %1: %2")
                       .arg(path, opened.error())
                << Qt::endl;
            return 1;
        }
        err << QCoreApplication::translate("HeadlessCommands",
                                           "velmora: launched %1 without recording the visit")
                   .arg(path)
            << Qt::endl;
        return 0;
    }
    AppRecord *record = launcher.store().appRecord(path);
    if (!record) {
        err << QCoreApplication::translate("HeadlessCommands", "velmora: no application at %1")
                   .arg(path)
            << Qt::endl;
        // Exit code 2 marks an unknown path, set apart from the other failures, which return 1.
        return 2;
    }
    LauncherViewObject &model = launcher.model();
    // The stored analytics signal is attached only for launches.
    model.setAnalyticsSignal(analyticsSignal());
    bool finished = false;
    bool opened = false;
    // finished and opened live in this frame, and the handler writes them while runUntil spins the
    // loop.
    QObject::connect(&model, &LauncherViewObject::launchFinished, &model,
                     [&](const QString &, bool ok) {
                         finished = true;
                         opened = ok;
                     });
    model.launch(record, QStringLiteral("Enter"), {});
    if (!runUntil(QDeadlineTimer(kTimeoutMilliseconds), [&finished] { return finished; })) {
        err << QCoreApplication::translate("HeadlessCommands", "velmora: timed out launching %1")
                   .arg(path)
            << Qt::endl;
        return 1;
    }
    // Keep the recorded visit: wait for its rank states to be stored.
    launcher.settle();
    // settle's result is not checked; the store's save error decides what happens next.
    if (!launcher.store().saveError().isEmpty()) {
        launcher.reportSaveError(err);
        // After a successful retry, a second settle gives anything still pending the chance to
        // finish before exit.
        if (!launcher.retrySaves())
            err << QCoreApplication::translate("HeadlessCommands",
                                               "velmora: the launch of %1 was not recorded in the "
                                               "library: %2")
                       .arg(path, launcher.store().saveError())
                << Qt::endl;
        else
            launcher.settle();
    }
    out.flush();
    // The exit code reflects whether the launch succeeded, not whether the visit was saved.
    return opened ? 0 : 1;
}

} // namespace velmora
