/*
 * Turns the process arguments into one of two paths: a headless command, or a request for the GUI.
 * For a headless command it makes a QCoreApplication with the user's translations, checks the
 * command's argument count and passes the output streams to the matching runner. Help and version
 * are answered before the platform is connected, so they do not touch the workspace or analytics.
 * Any other start removes the GUI flags, refuses leftover arguments with exit code 2, and hands
 * the rest to runGui.
 */
#include "velmora/app/CommandLine.h"

#include "velmora/app/DefaultsCommand.h"
#include "velmora/app/GuiStart.h"
#include "velmora/launcher/CalcCommand.h"
#include "velmora/launcher/HeadlessCommands.h"
#include "velmora/library/AppWorkspace.h"
#include "velmora/platform/Workspace.h"
#include "velmora/settings/Translations.h"

#include "kestrelkit/Analytics.h"
#include "kestrelkit/BundleInfo.h"
#include "kestrelkit/DefaultsStore.h"
#include "kestrelkit/FileName.h"
#include "kestrelkit/Logger.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace velmora {

namespace {

QString help()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: velmora [OPTION] [COMMAND]\n"
        "\n"
        "Velmora Launcher: finds your applications, keeps them in categories ranked by use,\n"
        "and shows them in a launcher called up by a hot key (Alt+Space), the tray icon or\n"
        "`velmora --toggle`.\n"
        "\n"
        "Options:\n"
        "  --toggle            show or hide the running launcher\n"
        "  --show, --hide      show or hide the running launcher\n"
        "  --login-item        start hidden, as the autostart entry does\n"
        "  --verbose           mirror log entries to standard error\n"
        "  -h, --help          show this help\n"
        "  -v, --version       show the version and build\n"
        "\n"
        "Commands (no display needed):\n"
        "  defaults read KEY           print a setting's JSON value\n"
        "  defaults write KEY JSON     store a setting (e.g. log.advancedLogging true)\n"
        "  defaults delete KEY         remove a setting\n"
        "  list [--json]               the applications by category, in launcher order\n"
        "  search TEXT [--json]        the search results, then the calculator and dictionary "
        "answers\n"
        "  calc EXPR                   the calculator's answer (exit 1 when EXPR is no "
        "expression)\n"
        "  launch PATH                 start the application stored at PATH\n");
}

// A command word counts only in first place, but help and version flags count anywhere. So
// `velmora list --help` prints the help instead of the list.
bool isHeadless(const QStringList &args)
{
    static const QStringList commands{QStringLiteral("defaults"), QStringLiteral("list"),
                                      QStringLiteral("search"), QStringLiteral("calc"),
                                      QStringLiteral("launch")};
    return commands.contains(args.value(0)) || args.contains(QStringLiteral("--help")) ||
           args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--version")) ||
           args.contains(QStringLiteral("-v"));
}

QString usage(const char *command)
{
    return QCoreApplication::translate("CommandLine", "usage: %1").arg(QLatin1String(command));
}

// The platform's workspace opens applications and loads icons for the records, and
// launches are counted by the local analytics client, in the GUI and headless alike.
void connectPlatform()
{
    // Static, so the workspace stays alive for the rest of the process after
    // AppWorkspace::setCurrent stores a pointer to it.
    static Workspace workspace;
    AppWorkspace::setCurrent(&workspace);
    setHeadlessAnalyticsSignal([](const QString &name, const QVariantMap &parameters) {
        kestrelkit::Analytics::shared().signalFromMap(name, parameters);
    });
}

} // namespace

int runCommandLine(int argc, char *argv[])
{
    QStringList args;
    // Read like file names: a path to launch keeps bytes that are not UTF-8.
    for (int i = 1; i < argc; ++i)
        args.append(kestrelkit::decodeFileName(QByteArray(argv[i])));

    // Removed before anything else counts arguments. So `velmora calc 1+1 --verbose` still has two
    // arguments, and the GUI path does not report it as unknown.
    if (args.removeAll(QStringLiteral("--verbose")) > 0)
        kestrelkit::LogStore::shared().setMirrorToStderr(true);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto &bundle = kestrelkit::BundleInfo::main();

    // The commands answer in the user's language; the GUI makes its own application object
    // (no throwaway one may exist before it).
    std::optional<QCoreApplication> app;
    if (isHeadless(args)) {
        // This application object exists only on headless paths; on the GUI path `app` stays empty
        // and runGui makes its own.
        app.emplace(argc, argv);
        installTranslations(*app, QLocale());
    }

    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << help();
        return 0;
    }
    if (args.contains(QStringLiteral("--version")) || args.contains(QStringLiteral("-v"))) {
        out << bundle.displayName().value_or(QStringLiteral("Velmora Launcher")) << ' '
            << bundle.appVersion() << " (" << bundle.appBuild() << ')' << Qt::endl;
        return 0;
    }
    // Runs only after help and version have returned, and before every command and the GUI start.
    connectPlatform();

    if (args.value(0) == QLatin1String("defaults"))
        return runDefaultsCommand(args.mid(1), kestrelkit::DefaultsStore::standard(), out, err);
    if (args.value(0) == QLatin1String("list") || args.value(0) == QLatin1String("search")) {
        QStringList rest = args.mid(1);
        // `--json` may stand anywhere after the command word: `search --json foo` leaves rest as
        // ["foo"] and sets json to true.
        const bool json = rest.removeAll(QStringLiteral("--json")) > 0;
        if (args.value(0) == QLatin1String("list")) {
            if (!rest.isEmpty()) {
                err << usage("velmora list [--json]") << Qt::endl;
                return 2;
            }
            return runListCommand(json, out, err);
        }
        // Exactly one search text is accepted, so text with spaces must be passed as one quoted
        // argument.
        if (rest.size() != 1) {
            err << usage("velmora search TEXT [--json]") << Qt::endl;
            return 2;
        }
        return runSearchCommand(rest.first(), json, out, err);
    }
    if (args.value(0) == QLatin1String("calc")) {
        // A count of 2 means the command word plus exactly one operand. `calc` alone, or `calc 1 +
        // 1` split into separate words, gives exit code 2.
        if (args.size() != 2) {
            err << usage("velmora calc EXPR") << Qt::endl;
            return 2;
        }
        return runCalcCommand(args.at(1), out);
    }
    if (args.value(0) == QLatin1String("launch")) {
        if (args.size() != 2) {
            err << usage("velmora launch PATH") << Qt::endl;
            return 2;
        }
        return runLaunchCommand(args.at(1), out, err);
    }

    GuiRequest request;
    request.loginItem = args.removeAll(QStringLiteral("--login-item")) > 0;
    // Each flag found overwrites the message, in the fixed order toggle, show, hide, not in the
    // order typed. So `--hide --toggle` sends "hide".
    for (const char *action : {"toggle", "show", "hide"}) {
        if (args.removeAll(QStringLiteral("--") + QLatin1String(action)) > 0)
            request.message = QLatin1String(action);
    }
    // Anything still left here is unknown. The first leftover is named in the message and the exit
    // code is 2, the same as for a usage error.
    if (!args.isEmpty()) {
        // No application object exists on this path yet, so a short-lived one is made just to load
        // the translations for this message.
        QCoreApplication errorApp(argc, argv); // only to say so, in the user's language
        installTranslations(errorApp, QLocale());
        err << QCoreApplication::translate("CommandLine",
                                           "velmora: unknown argument \"%1\"; try --help")
                   .arg(args.first())
            << Qt::endl;
        return 2;
    }
    return runGui(argc, argv, request);
}

} // namespace velmora
