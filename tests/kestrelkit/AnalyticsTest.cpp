/*
 * Checks that Analytics turns each signal call into two things: a counter persisted in
 * DefaultsStore and an Info entry in LogStore. The counter's key joins "analytics", the signal
 * name, the parameter name and the parameter value with dots. Its value is stored as JSON data. A
 * second test seeds a counter whose stored value is not a number and expects counting to start
 * over rather than fail.
 */
#include "kestrelkit/Analytics.h"
#include "kestrelkit/DefaultsStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kestrelkit;

class AnalyticsTest : public QObject {
    Q_OBJECT

private slots:
    void launchSignalsBecomeEntriesAndCounters()
    {
        QTemporaryDir dir;
        DefaultsStore defaults(dir.filePath(QStringLiteral("d.json")));
        LogStore store;
        Analytics analytics(&defaults, &store);
        const QString launch = QStringLiteral("Launcher.launchApp");
        analytics.signal(launch, {{QStringLiteral("by"), QStringLiteral("Enter")}});
        analytics.signal(launch, {{QStringLiteral("by"), QStringLiteral("Enter")}});
        analytics.signal(launch, {{QStringLiteral("by"), QStringLiteral("DoubleClick")}});

        QCOMPARE(analytics.count(launch, QStringLiteral("by"), QStringLiteral("Enter")), 2);
        QCOMPARE(analytics.count(launch, QStringLiteral("by"), QStringLiteral("DoubleClick")), 1);
        QCOMPARE(analytics.count(launch, QStringLiteral("by"), QStringLiteral("Command-Shortcut")),
                 0);
        // Called with the name alone, count sums over every parameter value: 2 for Enter plus 1
        // for DoubleClick gives 3.
        QCOMPARE(analytics.count(launch), 3);
        // Stored as JSON data, readable by `velmora defaults read`.
        QCOMPARE(defaults.data(QStringLiteral("analytics.Launcher.launchApp.by.Enter")),
                 QByteArray("2"));

        const auto entries = store.allEntries();
        QCOMPARE(entries.size(), std::size_t(3));
        // The third signal is the last entry in the store. Its message puts the parameter in
        // parentheses after the signal name.
        QCOMPARE(entries[2].level, LogLevel::Info);
        QCOMPARE(entries[2].category, QStringLiteral("Analytics"));
        QCOMPARE(entries[2].subsystem, QStringLiteral("org.velmora.Launcher"));
        QCOMPARE(entries[2].message, QStringLiteral("Launcher.launchApp (by: DoubleClick)"));
    }

    void aGarbledCounterStartsAgain()
    {
        QTemporaryDir dir;
        DefaultsStore defaults(dir.filePath(QStringLiteral("d.json")));
        LogStore store;
        // A JSON string stands where a number is expected. After one signal the count is 1, so the
        // garbled value counts as nothing.
        defaults.setData(QStringLiteral("analytics.Launcher.launchApp.by.Enter"), "\"many\"");
        Analytics analytics(&defaults, &store);
        analytics.signal(QStringLiteral("Launcher.launchApp"),
                         {{QStringLiteral("by"), QStringLiteral("Enter")}});
        QCOMPARE(analytics.count(QStringLiteral("Launcher.launchApp"), QStringLiteral("by"),
                                 QStringLiteral("Enter")),
                 1);
    }
};

QTEST_GUILESS_MAIN(AnalyticsTest)
#include "AnalyticsTest.moc"
