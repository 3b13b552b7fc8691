// accessrank-workload: writes a synthetic launch log for accessrank-replay.
//
// A few hundred applications with Zipf-distributed popularity; each has a daily routine
// (work hours, evenings or any time) and a weekday or weekend leaning; some have a
// habitual successor (A is usually followed by B); now and then a burst switches
// between two or three applications for a while. The same seed gives the same log.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Traits drawn once per application; the per-hour choice tables and the successor rule read them,
// and nothing changes them after generation.
struct App {
    QString id;
    double popularity = 1.0;
    int routine = 0;         // 0 any time, 1 working hours, 2 evenings, 3 mornings
    bool weekend = false;    // leans to Saturday and Sunday
    // An index into apps, or -1 for none; generation never leaves it equal to the application's
    // own index.
    int successor = -1;      // habitual next application
    // Drawn in [0.3, 0.8) when a successor is set, and compared with a fresh uniform draw after
    // each launch of this application.
    double followRate = 0.0; // how often the successor follows
};

// Multiplies an application's popularity for one hour of one kind of day; for example, a
// working-hours application that also leans to weekends gets 4.0 × 0.2 × 3.0 = 2.4 at 10:00 on a
// Saturday. Routine 0, and any value outside 1..3, keeps 1.0 before the weekend leaning.
double routineFactor(const App &app, int hour, bool weekend)
{
    double f = 1.0;
    switch (app.routine) {
    case 1:
        f = (hour >= 9 && hour <= 17) ? 4.0 : 0.3;
        // Working-hours applications are damped on weekends at every hour, not only inside 9..17.
        f *= weekend ? 0.2 : 1.0;
        break;
    case 2:
        f = (hour >= 18 && hour <= 23) ? 4.0 : 0.4;
        break;
    case 3:
        f = (hour >= 6 && hour <= 10) ? 5.0 : 0.3;
        break;
    default:
        break;
    }
    // The weekend leaning multiplies whatever the routine gave: three times on Saturday and
    // Sunday, half on weekdays.
    if (app.weekend)
        f *= weekend ? 3.0 : 0.5;
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("accessrank-workload"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a reproducible synthetic launch log (EPOCH_SECONDS,ITEM_ID per line)."));
    parser.addHelpOption();
    const QCommandLineOption eventsOption(QStringLiteral("events"),
                                          QStringLiteral("Launches to write (default 20000)."),
                                          QStringLiteral("n"), QStringLiteral("20000"));
    const QCommandLineOption appsOption(QStringLiteral("apps"),
                                        QStringLiteral("Applications (default 300)."),
                                        QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Random seed (default 1)."),
                                        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption startOption(
        QStringLiteral("start"), QStringLiteral("First day, yyyy-MM-dd (default 2025-01-06)."),
        QStringLiteral("date"), QStringLiteral("2025-01-06"));
    const QCommandLineOption utcOption(
        QStringLiteral("utc"),
        QStringLiteral("Routines follow UTC hours instead of the local time zone."));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write to this file instead of standard output."), QStringLiteral("file"));
    parser.addOptions({eventsOption, appsOption, seedOption, startOption, utcOption, outputOption});
    parser.process(app);

    bool ok = true;
    const long events = parser.value(eventsOption).toLong(&ok);
    // Once a conversion fails the later ones are skipped, so ok stays false and the single check
    // below reports it.
    const int appCount = ok ? parser.value(appsOption).toInt(&ok) : 0;
    const auto seed = ok ? parser.value(seedOption).toULongLong(&ok) : 0;
    const QDate start = QDate::fromString(parser.value(startOption), Qt::ISODate);
    // Zero events is accepted and writes only the header line. With at least two applications, the
    // successor fallback (i + 1) % appCount always lands on another application.
    if (!ok || events < 0 || appCount < 2 || !start.isValid()) {
        QTextStream(stderr) << "accessrank-workload: invalid option value\n";
        return 2;
    }
    // Launch times are built as wall-clock hours in this zone, so routines follow its hours, and
    // they are converted to epoch seconds only when written.
    const QTimeZone zone = parser.isSet(utcOption) ? QTimeZone::utc() : QTimeZone::systemTimeZone();

    // Every random draw comes from this one engine in a fixed order, so the same seed and options
    // reproduce the log; adding, removing or reordering a draw changes the output for every seed.
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    std::vector<App> apps(static_cast<std::size_t>(appCount));
    for (int i = 0; i < appCount; ++i) {
        App &a = apps[std::size_t(i)];
        // The index is zero-padded to three digits, so App007; from 1000 applications on, the
        // numbers are simply wider.
        a.id = QStringLiteral("/usr/share/applications/org.example.App%1.desktop")
                   .arg(i, 3, 10, QLatin1Char('0'));
        // Application 0 gets 1.0 and application 1 gets 1 / 2^1.1 ≈ 0.467; the weights need no
        // normalising because discrete_distribution divides by their sum.
        a.popularity = 1.0 / std::pow(double(i + 1), 1.1); // Zipf, s = 1.1
        a.routine = int(random() % 4);
        a.weekend = unit(random) < 0.15;
        // About 35% of applications get a successor. Squaring the uniform draw pushes the index
        // towards 0: a draw of 0.5 with 300 applications gives floor(0.25 × 300) = 75.
        if (unit(random) < 0.35) {
            // Successors lean to the popular end, as habits form around used apps.
            a.successor = int(
                std::min<double>(appCount - 1, std::floor(std::pow(unit(random), 2.0) * appCount)));
            // A self-successor moves to the next index, wrapping, so with 300 applications, 299 →
            // 0.
            if (a.successor == i)
                a.successor = (i + 1) % appCount;
            a.followRate = 0.3 + 0.5 * unit(random);
        }
    }
    // One choice table per (weekend, hour).
    std::array<std::discrete_distribution<int>, 48> choose;
    // 48 tables, indexed weekend * 24 + hour (Saturday 14:00 → 38). They are built once because
    // the weights depend only on the hour and the kind of day.
    for (int weekend = 0; weekend < 2; ++weekend)
        for (int hour = 0; hour < 24; ++hour) {
            std::vector<double> w;
            for (const App &a : apps)
                w.push_back(a.popularity * routineFactor(a, hour, weekend == 1));
            choose[std::size_t(weekend * 24 + hour)] =
                std::discrete_distribution<int>(w.begin(), w.end());
        }

    QFile file;
    if (parser.isSet(outputOption)) {
        file.setFileName(parser.value(outputOption));
        // Truncate overwrites an existing file rather than appending to it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            QTextStream(stderr) << "accessrank-workload: cannot write " << file.fileName() << '\n';
            return 1;
        }
    } else if (!file.open(stdout, QIODevice::WriteOnly | QIODevice::Text)) {
        // No message is written, since standard output itself could not be opened.
        return 1;
    }
    QTextStream out(&file);
    // The header line records every option, so the same log can be regenerated from it.
    out << "# accessrank-workload --events " << events << " --apps " << appCount << " --seed "
        << seed << " --start " << start.toString(Qt::ISODate)
        << (parser.isSet(utcOption) ? " --utc" : "") << '\n';

    // A rate of 1/20 gives a 20-minute mean; the 0.5 minute added at each step makes ordinary gaps
    // average about 20.5 minutes.
    std::exponential_distribution<double> gapMinutes(1.0 / 20.0);
    QDate day = start;
    long written = 0;
    // Stays -1 until the first launch, so the successor rule cannot fire first; after that it
    // carries over from one day to the next.
    int previous = -1;
    std::vector<int> burst;
    int burstLeft = 0;
    // Days advance from the start date until enough launches are written. A day may end with no
    // launch only if wake is at or after the capped sleep time, which the ranges below rule out.
    while (written < events) {
        const bool weekend = day.dayOfWeek() >= 6;
        // Weekdays start between 7:00 and 8:30 and weekends between 9:00 and 10:30; weekend sleep
        // can pass midnight, which is why the loop caps it at 23.99 to keep the hour within 0..23.
        const double wake = (weekend ? 9.0 : 7.0) + unit(random) * 1.5;
        const double sleep = (weekend ? 23.5 : 22.5) + unit(random) * 1.0;
        double hourOfDay = wake;
        // written is checked here as well, so the log stops at exactly events lines, even partway
        // through a day.
        while (written < events && hourOfDay < std::min(sleep, 23.99)) {
            const int hour = int(hourOfDay);
            int pick;
            // Precedence: an active burst first, then the previous application's successor, then
            // the table for the current hour.
            if (burstLeft > 0) {
                // Each member is drawn uniformly on every step; a burst may hold the same
                // application twice if the table drew it twice.
                pick = burst[std::size_t(random() % burst.size())];
                --burstLeft;
            } else if (previous >= 0 && apps[std::size_t(previous)].successor >= 0 &&
                       unit(random) < apps[std::size_t(previous)].followRate) {
                pick = apps[std::size_t(previous)].successor;
            } else {
                // This is the only path that can start a burst; bursts and successors never start
                // one.
                pick = choose[std::size_t((weekend ? 24 : 0) + hour)](random);
                // Two per cent of table picks start a burst of this pick plus one or two more
                // drawn from the same table. random() % 8 gives 4 to 11 further launches inside
                // the burst.
                if (unit(random) < 0.02) {
                    burst = {pick, choose[std::size_t((weekend ? 24 : 0) + hour)](random)};
                    if (unit(random) < 0.5)
                        burst.push_back(choose[std::size_t((weekend ? 24 : 0) + hour)](random));
                    burstLeft = 4 + int(random() % 8);
                }
            }
            // hourOfDay is truncated to whole seconds: 7.25 → 26100 s → 07:15:00 on that day in
            // the chosen zone.
            const QDateTime at(day, QTime(0, 0).addSecs(int(hourOfDay * 3600.0)), zone);
            out << at.toSecsSinceEpoch() << ',' << apps[std::size_t(pick)].id << '\n';
            ++written;
            // Remembered for the successor rule. The gap is chosen after burstLeft was
            // decremented, so the launch that ends a burst is followed by an ordinary gap, and
            // burst gaps fall between 0.5 and 2 minutes.
            previous = pick;
            // Bursts come in quick succession, ordinary launches minutes apart.
            hourOfDay +=
                (burstLeft > 0 ? 0.5 + unit(random) * 1.5 : 0.5 + gapMinutes(random)) / 60.0;
        }
        day = day.addDays(1);
    }
    out.flush();
    return 0;
}
