// The headless commands end to end: the built `velmora` binary against a fixture XDG tree.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Result of one run of the binary: status is its exit code, or -1 when it crashed or did not
// finish within the wait; out and err hold standard output and error.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

class HeadlessCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listInLauncherOrder();
    void listIsStableAcrossRuns();
    void search_data();
    void search();
    void calc_data();
    void calc();
    void launchUnknownPath();
    void usageErrors_data();
    void usageErrors();
    void messagesSpeakTheUsersLanguage_data();
    void messagesSpeakTheUsersLanguage();
    void controlCharactersAreEscaped();
    void everyLaunchIsCounted();
    void busyStoreIsSaidAtOnceAndRetried();
    void readOnlyDataFolderDoesNotHang();

private:
    // Runs the binary to completion against the folders of root, or of m_dir when root is empty.
    Run velmora(const QStringList &arguments, const QString &root = {});
    // Starts the binary without waiting, for tests that watch its output while it runs; the
    // process is parented to the test object.
    QProcess *startVelmora(const QStringList &arguments, const QString &root);
    void writeEntry(const QString &id, const QString &name, const QString &categories,
                    const QString &root = {});
    QJsonObject listJson();
    // numberOfVisits per stored path, read from the store file.
    static QMap<QString, int> visits(const QString &root);

    // Shared fixture tree built once in initTestCase; tests needing their own entries use a fresh
    // QTemporaryDir instead.
    QTemporaryDir m_dir;
};

// Writes <root>/data/applications/<id>.desktop with Exec=/bin/true, so a launch only adds a visit;
// empty categories leave the Categories key empty.
void HeadlessCommandsTest::writeEntry(const QString &id, const QString &name,
                                      const QString &categories, const QString &root)
{
    const QDir base(root.isEmpty() ? m_dir.path() : root);
    QVERIFY(base.mkpath(QStringLiteral("data/applications")));
    QFile file(
        base.filePath(QStringLiteral("data/applications/") + id + QStringLiteral(".desktop")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(
                   "[Desktop Entry]\nType=Application\nName=%1\nExec=/bin/true\nCategories=%2\n")
                   .arg(name, categories)
                   .toUtf8());
}

// Runs once before all tests: VELMORA_BINARY must name the built binary, and the entries written
// here are what the shared-fixture tests expect.
void HeadlessCommandsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!qEnvironmentVariableIsEmpty("VELMORA_BINARY"));
    for (const char *folder : {"data/applications", "home", "config", "system"})
        QVERIFY(QDir(m_dir.path()).mkpath(QString::fromLatin1(folder)));
    writeEntry(QStringLiteral("org.test.Chess"), QStringLiteral("Chess"),
               QStringLiteral("Game;BoardGame;"));
    writeEntry(QStringLiteral("org.test.Checkers"), QStringLiteral("Checkers"),
               QStringLiteral("Game;BoardGame;"));
    writeEntry(QStringLiteral("org.test.Editor"), QStringLiteral("Editor"),
               QStringLiteral("Development;IDE;"));
    writeEntry(QStringLiteral("org.test.Loose"), QStringLiteral("Loose Ends"), QString());
    writeEntry(QStringLiteral("org.test.Secret"), QStringLiteral("Secret"),
               QStringLiteral("Utility;"));
    QFile hiddenEntry(
        m_dir.filePath(QStringLiteral("data/applications/org.test.NoDisplay.desktop")));
    QVERIFY(hiddenEntry.open(QIODevice::WriteOnly));
    // NoDisplay=true: this entry must stay out of the list, where listInLauncherOrder expects
    // exactly five apps.
    hiddenEntry.write(
        "[Desktop Entry]\nType=Application\nName=Ghost\nExec=/bin/true\nNoDisplay=true\n");
}

QProcess *HeadlessCommandsTest::startVelmora(const QStringList &arguments, const QString &root)
{
    const QDir base(root.isEmpty() ? m_dir.path() : root);
    // Made on every start because per-test roots arrive without them; mkpath's result is not
    // checked.
    for (const char *folder : {"home", "config", "system"})
        base.mkpath(QString::fromLatin1(folder));
    auto *process = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and the XDG variables all point into the root, so the binary sees only fixture entries
    // and keeps its store under <root>/data/Velmora.
    environment.insert(QStringLiteral("HOME"), base.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), base.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), base.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), base.filePath(QStringLiteral("system")));
    // With no display variables and no forced platform there is no screen to open, which is how
    // the headless commands are exercised.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process->setProcessEnvironment(environment);
    process->start(qEnvironmentVariable("VELMORA_BINARY"), arguments);
    return process;
}

Run HeadlessCommandsTest::velmora(const QStringList &arguments, const QString &root)
{
    std::unique_ptr<QProcess> process(startVelmora(arguments, root));
    Run run;
    // A minute at most; on timeout the process is killed and a Run with status -1 and no output is
    // returned.
    if (!process->waitForFinished(60000)) {
        process->kill();
        return run;
    }
    // A crash gives -1, so it never equals an expected exit code.
    run.status = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    run.out = process->readAllStandardOutput();
    run.err = process->readAllStandardError();
    return run;
}

// Opens the store read-only and maps each AppRecord path to the numberOfVisits in its rankState
// JSON; JSON without that field counts 0, and a store that cannot be opened or queried gives an
// empty map.
QMap<QString, int> HeadlessCommandsTest::visits(const QString &root)
{
    QMap<QString, int> result;
    sqlite3 *db = nullptr;
    const QByteArray path =
        QFile::encodeName(root + QStringLiteral("/data/Velmora/Velmora.sqlite"));
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT path, rankState FROM AppRecord", -1, &stmt, nullptr);
        // stmt is null when preparing fails, which ends the loop at once.
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            // sqlite3_column_bytes gives the length, so the text is copied exactly without relying
            // on a terminating null.
            const auto text = [stmt](int column) {
                return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                  sqlite3_column_bytes(stmt, column));
            };
            result.insert(QString::fromUtf8(text(0)), QJsonDocument::fromJson(text(1))
                                                          .object()
                                                          .value(QStringLiteral("numberOfVisits"))
                                                          .toInt());
        }
        sqlite3_finalize(stmt);
    }
    // Closed outside the if, since sqlite3_open_v2 can hand back a handle even when it fails;
    // closing a null handle does nothing.
    sqlite3_close(db);
    return result;
}

QJsonObject HeadlessCommandsTest::listJson()
{
    const Run run = velmora({QStringLiteral("list"), QStringLiteral("--json")});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    // Failures are printed, not fatal; the caller's comparisons then fail on the empty object.
    if (run.status != 0 || error.error != QJsonParseError::NoError)
        qWarning() << run.status << run.out << run.err;
    return document.object();
}

void HeadlessCommandsTest::listInLauncherOrder()
{
    const QJsonArray categories = listJson().value(QStringLiteral("categories")).toArray();
    QStringList titles;
    QStringList apps;
    for (const QJsonValue &value : categories) {
        const QJsonObject category = value.toObject();
        titles.append(category.value(QStringLiteral("title")).toString());
        for (const QJsonValue &app : category.value(QStringLiteral("apps")).toArray())
            apps.append(app.toObject().value(QStringLiteral("displayName")).toString());
    }
    // New categories in order of first appearance (discovery sorts by name), Not Categorized last.
    QCOMPARE(titles,
             (QStringList{"Board Games", "Developer Tools", "Utilities", "Not Categorized"}));
    // Checkers precedes Chess in Board Games, Secret sits in Utilities, and Loose Ends, with no
    // categories, comes last.
    QCOMPARE(apps, (QStringList{"Checkers", "Chess", "Editor", "Secret", "Loose Ends"}));

    const QJsonObject last = categories.last().toObject();
    QCOMPARE(last.value(QStringLiteral("reservedType")).toString(),
             QStringLiteral("notCategorized"));
    QCOMPARE(last.value(QStringLiteral("sortOrder")).toInteger(), Q_INT64_C(9223372036854775806));
    QCOMPARE(last.value(QStringLiteral("systemIconName")).toString(), QStringLiteral("ellipsis"));
    const QJsonObject first = categories.first().toObject();
    QVERIFY(first.value(QStringLiteral("reservedType")).isNull());
    QCOMPARE(first.value(QStringLiteral("sortOrder")).toInteger(), 1);
    // Index 1 of the first category is Chess, since Checkers precedes it.
    const QJsonObject chess = first.value(QStringLiteral("apps")).toArray().at(1).toObject();
    QCOMPARE(chess.value(QStringLiteral("path")).toString(),
             m_dir.filePath(QStringLiteral("data/applications/org.test.Chess.desktop")));
    // bundleID is the desktop file name, while path is the full file path.
    QCOMPARE(chess.value(QStringLiteral("bundleID")).toString(),
             QStringLiteral("org.test.Chess.desktop"));

    const Run human = velmora({QStringLiteral("list")});
    QCOMPARE(human.status, 0);
    const QStringList lines =
        QString::fromUtf8(human.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line is the Board Games title, then rows for Checkers and Chess; their names
    // differ in length (8 and 5 letters), so an equal column for org.test. shows the names are
    // padded.
    QCOMPARE(lines.first(), QStringLiteral("Board Games"));
    // Columns line up: the bundle identifiers of one category start at the same place.
    QCOMPARE(lines.at(1).indexOf(QLatin1String("org.test.")),
             lines.at(2).indexOf(QLatin1String("org.test.")));
    // list alone creates the store; busyStoreIsSaidAtOnceAndRetried relies on this to have a file
    // to lock.
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("data/Velmora/Velmora.sqlite"))));
}

void HeadlessCommandsTest::listIsStableAcrossRuns()
{
    // The second run reads the store the first left behind, and its whole JSON must equal the
    // first.
    const QJsonObject first = listJson();
    QCOMPARE(listJson(), first);
}

void HeadlessCommandsTest::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QJsonValue>("calculator"); // QJsonValue(): null
    QTest::addColumn<QList<int>>("tiers");

    // che starts both Checkers and Chess, which come back in tier 1 in that order.
    QTest::newRow("prefix before inner match")
        << "che" << QStringList{"Checkers", "Chess"} << QJsonValue() << QList<int>{1, 1};
    QTest::newRow("category of the result")
        << "edit" << QStringList{"Editor"} << QJsonValue() << QList<int>{1};
    // The words of the desktop-file ID org.test.Editor match the text, giving a tier 2 result.
    QTest::newRow("desktop-file ID words, second tier")
        << "org test ed" << QStringList{"Editor"} << QJsonValue() << QList<int>{2};
    // Arithmetic gives the calculator card 5 and no application results.
    QTest::newRow("arithmetic") << "2+3" << QStringList{} << QJsonValue(QStringLiteral("5"))
                                << QList<int>{};
    QTest::newRow("plain number has no card")
        << "5" << QStringList{} << QJsonValue() << QList<int>{};
}

void HeadlessCommandsTest::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, results);
    QFETCH(QJsonValue, calculator);
    // The JSON answer holds results (each with displayName and tier), calculator and dictionary.
    const Run run = velmora({QStringLiteral("search"), text, QStringLiteral("--json")});
    QCOMPARE(run.status, 0);
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    QStringList names;
    QList<int> tiers;
    for (const QJsonValue &value : answer.value(QStringLiteral("results")).toArray()) {
        names.append(value.toObject().value(QStringLiteral("displayName")).toString());
        tiers.append(value.toObject().value(QStringLiteral("tier")).toInt());
    }
    QCOMPARE(names, results);
    // QTEST compares with the tiers column of the current row, which is never fetched into a
    // variable.
    QTEST(tiers, "tiers");
    QCOMPARE(answer.value(QStringLiteral("calculator")), calculator); // null: no card
    // The dictionary key must be present on every row; its value is not checked.
    QVERIFY(answer.contains(QStringLiteral("dictionary")));
    if (text == QLatin1String("edit"))
        QCOMPARE(answer.value(QStringLiteral("results"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QStringLiteral("category"))
                     .toString(),
                 QStringLiteral("Developer Tools"));

    // The human form is checked only at its start: the first result's name, or the No Results
    // message quoting the text.
    const Run human = velmora({QStringLiteral("search"), text});
    QCOMPARE(human.status, 0);
    if (results.isEmpty())
        QVERIFY(human.out.startsWith("No Results for \"" + text.toUtf8() + "\""));
    else
        QVERIFY(human.out.startsWith(results.first().toUtf8()));
}

void HeadlessCommandsTest::calc_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");

    QTest::newRow("sum") << "2+3" << 0 << QByteArray("5\n");
    QTest::newRow("half") << "1/2" << 0 << QByteArray("0.5\n");
    // Text that is not an expression exits with 1 and writes nothing to standard output.
    QTest::newRow("not an expression") << "hello" << 1 << QByteArray();
}

void HeadlessCommandsTest::calc()
{
    QFETCH(QString, expression);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    const Run run = velmora({QStringLiteral("calc"), expression});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, out);
}

void HeadlessCommandsTest::launchUnknownPath()
{
    const Run run =
        velmora({QStringLiteral("launch"), m_dir.filePath(QStringLiteral("nowhere.desktop"))});
    // An unknown path gives status 2, reported only on standard error.
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.contains("no application at"));
}

void HeadlessCommandsTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("search without text") << QStringList{"search"};
    QTest::newRow("list with a stray word") << QStringList{"list", "extra"};
    QTest::newRow("launch without a path") << QStringList{"launch"};
    QTest::newRow("calc without an expression") << QStringList{"calc"};
}

// Each malformed command line ends with status 2, nothing on standard output and the usage text at
// the start of standard error.
void HeadlessCommandsTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Run run = velmora(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.startsWith("usage: velmora"));
}

void HeadlessCommandsTest::messagesSpeakTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected"); // on standard error, or output when status is 0
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << QStringLiteral("Befehle (ohne Bildschirm nutzbar):");
    QTest::newRow("usage") << QStringList{"calc"} << 2
                           << QStringLiteral("Aufruf: velmora calc EXPR");
    QTest::newRow("unknown argument")
        << QStringList{"--frobnicate"} << 2
        << QStringLiteral("velmora: unbekanntes Argument „--frobnicate“");
    QTest::newRow("no application")
        << QStringList{"launch", "/nowhere.desktop"} << 2
        << QStringLiteral("velmora: keine Anwendung unter /nowhere.desktop");
    QTest::newRow("defaults") << QStringList{"defaults", "read", "no.such.key"} << 1
                              << QStringLiteral("Der Schlüssel „no.such.key“ ist nicht gesetzt.");
}

// The command line answers in the user's language (German here), as the windows do.
void HeadlessCommandsTest::messagesSpeakTheUsersLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
    // The old values are kept so the guard can put them back after the row, even when a comparison
    // returns early.
    const QByteArray language = qgetenv("LANGUAGE");
    const QByteArray lang = qgetenv("LANG");
    // startVelmora copies this process's environment, so setting the variables here passes German
    // to the child.
    qputenv("LANGUAGE", "de");
    qputenv("LANG", "de_DE.UTF-8");
    const auto restore = qScopeGuard([&] {
        qputenv("LANGUAGE", language);
        qputenv("LANG", lang);
    });
    const Run run = velmora(arguments);
    QCOMPARE(run.status, status);
    // Help prints to standard output with status 0; every other row is read from standard error.
    const QString text = QString::fromUtf8(status == 0 ? run.out : run.err);
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void HeadlessCommandsTest::controlCharactersAreEscaped()
{
    // A fresh root holds only the two entries below, so the shared fixture stays out.
    QTemporaryDir root;
    // "\\n" is the desktop-entry escape of a newline; \x1b starts a terminal sequence.
    writeEntry(QStringLiteral("org.test.Evil"), QStringLiteral("Evil\x1b[2JName\\nSecond"),
               QString(), root.path());
    writeEntry(QStringLiteral("org.test.Plain"), QStringLiteral("Plain"), QString(), root.path());
    // The escape byte must not pass through: the name shows as the text \x1b, and the decoded
    // newline as \n.
    const Run list = velmora({QStringLiteral("list")}, root.path());
    QCOMPARE(list.status, 0);
    QVERIFY2(!list.out.contains('\x1b'), list.out.constData());
    const QList<QByteArray> lines = list.out.split('\n');
    QCOMPARE(lines.size(), 4); // the title, two rows, and the final newline
    // Evil sorts before Plain, so it is the first row, indented by two spaces and followed by
    // padding.
    QVERIFY2(lines.at(1).startsWith("  Evil\\x1b[2JName\\nSecond  "), lines.at(1).constData());

    // jname matches the JName inside the first name regardless of case; the one result must fit on
    // one line.
    const Run search = velmora({QStringLiteral("search"), QStringLiteral("jname")}, root.path());
    QCOMPARE(search.status, 0);
    QVERIFY(!search.out.contains('\x1b'));
    QCOMPARE(search.out.count('\n'), 1);
    // JSON keeps the text itself, escaped by JSON's own rules.
    const Run json = velmora(
        {QStringLiteral("search"), QStringLiteral("jname"), QStringLiteral("--json")}, root.path());
    // In JSON the name comes back decoded, with the real escape byte and a real newline.
    QCOMPARE(QJsonDocument::fromJson(json.out)
                 .object()
                 .value(QStringLiteral("results"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("displayName"))
                 .toString(),
             QStringLiteral("Evil\x1b[2JName\nSecond"));
}

// A fresh root starts the count at nothing; A is launched three times and B twice.
void HeadlessCommandsTest::everyLaunchIsCounted()
{
    QTemporaryDir root;
    writeEntry(QStringLiteral("org.test.A"), QStringLiteral("Alpha"), QString(), root.path());
    writeEntry(QStringLiteral("org.test.B"), QStringLiteral("Beta"), QString(), root.path());
    const QString a = root.filePath(QStringLiteral("data/applications/org.test.A.desktop"));
    const QString b = root.filePath(QStringLiteral("data/applications/org.test.B.desktop"));
    for (const QString &path : {a, b, a, b, a}) {
        const Run run = velmora({QStringLiteral("launch"), path}, root.path());
        QVERIFY2(run.status == 0, run.err.constData());
    }
    const QMap<QString, int> counted = visits(root.path());
    QCOMPARE(counted.value(a), 3);
    QCOMPARE(counted.value(b), 2);
}

void HeadlessCommandsTest::busyStoreIsSaidAtOnceAndRetried()
{
    QTemporaryDir root;
    writeEntry(QStringLiteral("org.test.A"), QStringLiteral("Alpha"), QString(), root.path());
    // list creates the store file so there is something to lock.
    QCOMPARE(velmora({QStringLiteral("list")}, root.path()).status, 0);
    const QString a = root.filePath(QStringLiteral("data/applications/org.test.A.desktop"));

    sqlite3 *holder = nullptr;
    QCOMPARE(
        sqlite3_open(QFile::encodeName(root.filePath(QStringLiteral("data/Velmora/Velmora.sqlite")))
                         .constData(),
                     &holder),
        SQLITE_OK);
    // The exclusive transaction keeps the store locked for every other connection until COMMIT.
    QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProcess> launch(startVelmora({QStringLiteral("launch"), a}, root.path()));
    QByteArray err;
    // Standard error is gathered in 200 ms steps until the message appears, 20 seconds pass or the
    // command ends.
    while (!err.contains("cannot be saved now") && clock.elapsed() < 20000 &&
           launch->state() != QProcess::NotRunning) {
        launch->waitForReadyRead(200);
        err += launch->readAllStandardError();
    }
    QVERIFY2(err.contains("cannot be saved now"), err.constData());
    QVERIFY2(err.contains("locked"), err.constData());
    // The message must arrive while the lock is still held, not after the command gives up.
    QVERIFY2(clock.elapsed() < 20000, "the message came late");
    // The lock goes away while the command is still retrying: the visit is kept.
    sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // Once the lock is released, the retrying command gets 30 seconds to save and exit.
    QVERIFY(launch->waitForFinished(30000));
    err += launch->readAllStandardError();
    QVERIFY2(launch->exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("not recorded"), err.constData());
    // Exactly one visit shows the retry stored it once.
    QCOMPARE(visits(root.path()).value(a), 1);
}

void HeadlessCommandsTest::readOnlyDataFolderDoesNotHang()
{
    QTemporaryDir root;
    writeEntry(QStringLiteral("org.test.A"), QStringLiteral("Alpha"), QString(), root.path());
    const QString a = root.filePath(QStringLiteral("data/applications/org.test.A.desktop"));
    const QString folder = root.filePath(QStringLiteral("data/Velmora"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray where = QFile::encodeName(folder);
    // Root ignores permission bits, so it gets a read-only tmpfs; other users get a folder without
    // write permission.
    const bool asRoot = ::geteuid() == 0;
    // Permissions do not stop root: make the file system itself read-only.
    if (asRoot && ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("cannot mount a tmpfs here (no CAP_SYS_ADMIN)");
    // Undone at the end, by a lazy unmount or by giving write permission back, so the temporary
    // folder can be removed; a failed mount skipped the test before this guard existed.
    const auto cleanup = qScopeGuard([&] {
        if (asRoot)
            ::umount2(where.constData(), MNT_DETACH);
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // The first list runs while the folder is still writable and creates the store.
    QCOMPARE(velmora({QStringLiteral("list")}, root.path()).status, 0);
    // A new application arrives after the folder became read-only: its record cannot be stored.
    writeEntry(QStringLiteral("org.test.B"), QStringLiteral("Beta"), QString(), root.path());
    if (asRoot)
        QCOMPARE(::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    else
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    QElapsedTimer clock;
    clock.start();
    const Run run = velmora({QStringLiteral("launch"), a}, root.path());
    // Under 30 seconds and no timed out message: the command must give up on the store instead of
    // waiting for a deadline.
    QVERIFY2(clock.elapsed() < 30000, "waited for a deadline");
    QVERIFY2(!run.err.contains("timed out"), run.err.constData());
    QVERIFY2(run.err.contains("cannot be saved now") || run.err.contains("cannot open"),
             run.err.constData());
    QVERIFY2(run.status == 0, run.err.constData()); // the launch itself happened
    // Either wording is accepted for the visit that could not be stored.
    QVERIFY2(run.err.contains("without recording") || run.err.contains("not recorded"),
             run.err.constData());
}

QTEST_GUILESS_MAIN(HeadlessCommandsTest)
#include "HeadlessCommandsTest.moc"
