/*
 * Drives MetadataQuery, and IndexScanner directly, against a DiscoveryFixture folder tree holding
 * .app bundles and desktop entries. Each test builds a query, sets scopes and options, starts it
 * and waits for didFinishGathering, then inspects results keyed by bundle ID. The tests cover
 * precedence and filtering, file names that are not UTF-8, hostile files, the watch budget,
 * unreadable files, live updates and their coalescing, and a disk cache. That cache must spare
 * unchanged files on a cold start and set damaged copies aside. The fixture is rebuilt for each
 * test, and the query is destroyed before it.
 */
#include "velmora/discovery/MetadataQuery.h"

#include "velmora/discovery/IndexScanner.h"

#include "DiscoveryFixture.h"

#include "kestrelkit/FileName.h"
#include "kestrelkit/Logger.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using velmora::MetadataQuery;

namespace {

// Smallest entry the scanner accepts as an application; Exec=sh names a program that is always on
// PATH.
QByteArray desktopEntry(const QByteArray &name)
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=sh\n";
}

// A QMap is sorted by key, so results compare equal regardless of scan order; two results with the
// same bundle ID would collapse into one entry.
QMap<QString, QString> idToName(const MetadataQuery &query)
{
    QMap<QString, QString> out;
    for (const auto &item : query.results())
        out.insert(item->bundleID, item->displayName);
    return out;
}

// What search matches in each result, as folded when read (or as the cache kept it).
QMap<QString, QByteArray> idToSearchWords(const MetadataQuery &query)
{
    // searchWords.bytes() is compared raw, so the cache must keep the folded bytes exactly.
    QMap<QString, QByteArray> out;
    for (const auto &item : query.results())
        out.insert(item->bundleID, item->searchWords.bytes());
    return out;
}

} // namespace

// Both members are replaced in init and startOn, so a test may start a query more than once; each
// start discards the previous one.
class MetadataQueryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DiscoveryFixture> m_fixture;
    std::unique_ptr<MetadataQuery> m_query;

    // The spy is attached before start() so a fast first gather cannot be missed, and exactly one
    // didFinishGathering must arrive; coalesce is the second option field, which
    // burstOfChangesIsCoalesced raises to 300.
    void startOn(const QStringList &scopes, int coalesce = 50)
    {
        m_query = std::make_unique<MetadataQuery>();
        m_query->setSearchScopes(scopes);
        m_query->setOptions({QStringLiteral("GNOME"), coalesce, 8});
        QSignalSpy gathered(m_query.get(), &MetadataQuery::didFinishGathering);
        QVERIFY(m_query->start());
        QVERIFY(gathered.wait(5000));
        QCOMPARE(gathered.count(), 1);
    }
    void startOnFixture() { startOn(m_fixture->environment().searchScopes({})); }

    // A fresh query, as at a cold start, that keeps its parsed files in the fixture.
    [[nodiscard]] QString cacheFile() const { return m_fixture->path("cache/velmora/index"); }
    // Like startOn, but with a cacheFile under the fixture and a chosen desktop; it does not
    // insist on a single didFinishGathering.
    void startWithDiskCache(const QString &desktop = QStringLiteral("GNOME"))
    {
        m_query = std::make_unique<MetadataQuery>();
        m_query->setSearchScopes(m_fixture->environment().searchScopes({}));
        MetadataQuery::Options options{desktop, 50, 8};
        options.cacheFile = cacheFile();
        m_query->setOptions(options);
        QSignalSpy gathered(m_query.get(), &MetadataQuery::didFinishGathering);
        QVERIFY(m_query->start());
        QVERIFY(gathered.wait(5000));
    }
    // Damaged caches are renamed beside the cache as index.corrupt-*, and this lists them.
    [[nodiscard]] QStringList setAside() const
    {
        return QDir(QFileInfo(cacheFile()).path())
            .entryList({QStringLiteral("index.corrupt-*")}, QDir::Files);
    }

private slots:
    void initTestCase() { DiscoveryFixture::putStubProgramsOnPath(); }
    // A fresh folder tree per test keeps one test's writes out of another's results.
    void init() { m_fixture = std::make_unique<DiscoveryFixture>(); }
    // The query goes first, so it stops watching and scanning before the fixture removes its
    // folders.
    void cleanup()
    {
        m_query.reset();
        m_fixture.reset();
    }

    // The fixture holds bundles and entries that are shadowed, hidden or filtered out; the
    // comparison is exact, so any extra or missing ID fails.
    void gathersBundlesAndEntriesWithPrecedence()
    {
        startOnFixture();
        const auto found = idToName(*m_query);
        const QMap<QString, QString> expected{
            {"com.apple.Safari", "Safari"},
            {"com.apple.dt.Xcode", "Xcode"},
            {"com.apple.Chess", "chess"},
            {"org.example.plain", "Plain Tool"},
            {"org.velmora.Launcher", "Velmora Launcher"},
            {"com.apple.Terminal", "Terminal"}, // in a sub-folder of a scope
            {"com.apple.finder", "Finder"},
            {"com.apple.dock", "Dock"},
            {"com.apple.archiveutility", "Archive Utility"},
            {"org.gnome.TextEditor.desktop", "Text Editor"},
            {"gimp.desktop", "GIMP (my copy)"},  // the user's copy shadows the system's
            {"kde4-konsole.desktop", "Konsole"}, // sub-folder prefix rule
            {"org.velmora.Launcher.desktop", "Velmora Launcher"},
        };
        // Absent: Nameless.app (no identifier), firefox-esr (the user's Hidden copy shadows
        // it), NoDisplay, OnlyShowIn=KDE, NotShowIn=GNOME, missing TryExec, Type=Link.
        QCOMPARE(found, expected);
        // The finished state is still reported after gathering, not only signalled once.
        QVERIFY(m_query->hasFinishedGathering());
    }

    // Names in another encoding (Latin-1 here) are listed under a readable name, by a path
    // that still opens the file.
    void namesThatAreNotUtf8AreListed()
    {
        // Raw bytes are kept, because these paths must reach the file system unchanged.
        const QByteArray weird = QFile::encodeName(m_fixture->path("weird"));
        // QTemporaryDir cannot remove what it cannot name.
        const auto removeWeird = qScopeGuard([&] {
            QProcess::execute(QStringLiteral("rm"),
                              {QStringLiteral("-rf"), m_fixture->path("weird")});
        });
        // Uses POSIX calls on byte paths so non-UTF-8 names are created exactly as given; it makes
        // each folder prefix, such as ".../weird" and then ".../weird/<byte>ber", ignoring ones
        // that already exist, and starts at 1 to skip the empty prefix before the leading slash.
        const auto writeRaw = [](const QByteArray &path, const QByteArray &contents) {
            const qsizetype slash = path.lastIndexOf('/');
            QByteArray folder = path.left(slash);
            for (qsizetype at = 1; at <= folder.size(); ++at) {
                if (at == folder.size() || folder.at(at) == '/')
                    ::mkdir(folder.left(at).constData(), 0755);
            }
            const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, contents.constData(), size_t(contents.size())), contents.size());
            ::close(fd);
        };
        // Each of these names holds a byte that is not valid UTF-8, in a file name, a folder name
        // and a bundle folder.
        const QByteArray entry = weird + "/caf\xe9.desktop";
        const QByteArray nested = weird + "/\xfc"
                                          "ber/tool.desktop";
        const QByteArray bundle = weird + "/R\xe9sum\xe9.app";
        writeRaw(entry, desktopEntry("Caf\xe9"));
        writeRaw(nested, desktopEntry("Tool"));
        writeRaw(bundle + "/Contents/Info.plist",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                 "<key>CFBundleIdentifier</key><string>org.test.resume</string></dict></plist>");

        // Names are decoded with U+FFFD for bad bytes, while item->path must map back through
        // encodeFileName to the original bytes, which the access() check below confirms.
        startOn({m_fixture->path("weird")});
        QMap<QByteArray, QString> byPath;
        for (const auto &item : m_query->results())
            byPath.insert(kestrelkit::encodeFileName(item->path), item->displayName);
        const QMap<QByteArray, QString> expected{
            {entry, QStringLiteral(u"Caf\uFFFD")},
            {nested, QStringLiteral("Tool")},
            {bundle, QStringLiteral(u"R\uFFFDsum\uFFFD")},
        };
        QCOMPARE(byPath, expected);
        for (const auto &item : m_query->results()) {
            QVERIFY(::access(kestrelkit::encodeFileName(item->path).constData(), F_OK) == 0);
            // The desktop file ID keeps the folder's bytes too, so it stays unique.
            if (item->path.endsWith(QLatin1String("tool.desktop")))
                QCOMPARE(kestrelkit::encodeFileName(item->bundleID),
                         QByteArray("\xfc"
                                    "ber-tool.desktop"));
        }
    }

    // Scopes include a plain file and a missing folder, and the bad folder holds loops, binary
    // junk, an entry over a megabyte, FIFOs, a dangling link and a twelve-level-deep entry.
    void badInputNeverStopsTheScan()
    {
        const QString bad = m_fixture->path("bad");
        QDir().mkpath(bad + "/loop");
        // The link points back at bad itself, so naive recursion would never end.
        QVERIFY(QFile::link(bad, bad + "/loop/back"));       // symlink loop
        QVERIFY(QFile::link(bad + "/loop", bad + "/loop2")); // second way into the same folder
        // The explicit length of 10 keeps the embedded zero bytes in the written data.
        m_fixture->write("bad/garbage.desktop", QByteArray("\x00\x01\xff[Desktop", 10));
        m_fixture->write("bad/Garbage.app/Contents/Info.plist", "bplist00\xff\xff\xff\xff");
        m_fixture->write("bad/big.desktop",
                         desktopEntry("Big") + "Comment=" + QByteArray(1100000, 'x') + "\n");
        m_fixture->write("bad/latin1.desktop",
                         "[Desktop Entry]\nType=Application\nName=Caf\xe9\nExec=sh\n");
        // Opening a FIFO for reading blocks until a writer appears, so the scanner must not read
        // one.
        QVERIFY(::mkfifo(QFile::encodeName(bad + "/fifo.desktop").constData(), 0600) == 0);
        QDir().mkpath(bad + "/Fifo.app/Contents");
        QVERIFY(::mkfifo(QFile::encodeName(bad + "/Fifo.app/Contents/Info.plist").constData(),
                         0600) == 0);
        QVERIFY(QFile::link(bad + "/nowhere", bad + "/dangling.desktop"));
        QString deep = bad;
        for (int i = 0; i < 12; ++i)
            deep += "/d";
        // write() takes a path relative to the fixture root, so the root and its slash are cut
        // off.
        m_fixture->write(deep.mid(m_fixture->root().size() + 1) + "/deep.desktop",
                         desktopEntry("Too Deep"));
        m_fixture->write("bad/a/b/ok.desktop", desktopEntry("Still Found"));
        m_fixture->write("a-file-scope", "not a folder");

        startOn({m_fixture->path("a-file-scope"), bad, m_fixture->path("missing-scope")});
        const auto found = idToName(*m_query);
        QCOMPARE(found.value("a-b-ok.desktop"), QStringLiteral("Still Found"));
        QVERIFY(found.value("latin1.desktop").startsWith("Caf"));
        QVERIFY(!found.contains("big.desktop"));
        QVERIFY(!found.contains("garbage.desktop"));
        QVERIFY(!found.contains("fifo.desktop"));
        QVERIFY(std::none_of(found.cbegin(), found.cend(),
                             [](const QString &n) { return n == "Too Deep"; }));
        // Only "Still Found" (as a-b-ok.desktop) and the latin1 entry remain; had loop/back or
        // loop2 been followed, bad's files would appear again under other IDs and raise this
        // count.
        QCOMPARE(found.size(), 2);
    }

    // Many folders cost a bounded number of watches; the rest is searched on a timer.
    void watchesStayWithinTheBudget()
    {
        // Together with many/apps and many itself, this gives 42 folders against a budget of 5
        // watches.
        for (int i = 0; i < 40; ++i)
            QVERIFY(QDir().mkpath(m_fixture->path(QStringLiteral("many/empty%1").arg(i))));
        m_fixture->write("many/apps/first.desktop", desktopEntry("First"));
        // Remembers how many log entries already exist, so only those written by this start are
        // searched.
        const auto logged = kestrelkit::LogStore::shared().allEntries().size();
        m_query = std::make_unique<MetadataQuery>();
        m_query->setSearchScopes({m_fixture->path("many")});
        MetadataQuery::Options options{QStringLiteral("GNOME"), 50, 8};
        options.maxWatches = 5;
        options.unwatchedRescanMilliseconds = 300;
        m_query->setOptions(options);
        QSignalSpy gathered(m_query.get(), &MetadataQuery::didFinishGathering);
        QVERIFY(m_query->start());
        QVERIFY(gathered.wait(5000));
        QCOMPARE(m_query->watchCount(), 5);
        // The 37 folders left unwatched are the ones rescanned on the 300 ms timer.
        QCOMPARE(m_query->unwatchedCount(), 37); // 42 folders, 5 of them watched
        const auto entries = kestrelkit::LogStore::shared().allEntries();
        QVERIFY(std::any_of(entries.cbegin() + logged, entries.cend(), [](const auto &e) {
            return e.message.startsWith(QLatin1String("Watching 5 of 42 folders"));
        }));

        // The folder that holds an application is watched: a change there is seen at once.
        QSignalSpy updated(m_query.get(), &MetadataQuery::didUpdate);
        m_fixture->write("many/apps/second.desktop", desktopEntry("Second"));
        QVERIFY(updated.wait(2000));
        QVERIFY(idToName(*m_query).contains("apps-second.desktop"));
        // One that is not is found by the timed rescan.
        m_fixture->write("many/empty39/late.desktop", desktopEntry("Late"));
        // A watch would report this within the 2 s used above; here only the periodic rescan can
        // find it, so a longer wait is allowed.
        QTRY_VERIFY_WITH_TIMEOUT(idToName(*m_query).contains("empty39-late.desktop"), 5000);
    }

    // Expects the locked folder to be skipped and z.desktop, which is write-only, to be dropped,
    // while y.desktop is still found.
    void unreadableFolderIsSkipped()
    {
        m_fixture->write("locked/x.desktop", desktopEntry("Locked"));
        m_fixture->write("open/y.desktop", desktopEntry("Open"));
        m_fixture->write("open/z.desktop", desktopEntry("Unreadable file"));
        // Gives the root and "open" enough rights for any user to list and enter them, so only the
        // targeted folder and file are unreadable.
        const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                         QFileDevice::ReadOther | QFileDevice::ExeOther;
        for (const QString &dir : {m_fixture->root(), m_fixture->path("open")})
            QFile::setPermissions(dir, all);
        QFile::setPermissions(m_fixture->path("locked"), QFileDevice::Permissions{});
        QFile::setPermissions(m_fixture->path("open/z.desktop"), QFileDevice::WriteOwner);
        // Root reads everything; scan with an ordinary user's file-system rights instead
        // (this thread only, restored below).
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
        // Scans through IndexScanner directly, without a MetadataQuery, so no watch or thread is
        // involved.
        const auto result = velmora::IndexScanner::scan(
            {m_fixture->path("locked"), m_fixture->path("open")}, {QStringLiteral("GNOME"), 8}, {});
        if (asRoot) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
        // Restores rights so the fixture can delete the locked folder during cleanup.
        QFile::setPermissions(m_fixture->path("locked"), all);
        QCOMPARE(result.items.size(), 1);
        QCOMPARE(result.items.front()->bundleID, QStringLiteral("y.desktop"));
    }

    void liveUpdates_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("added") << "added";
        QTest::newRow("rewritten in place") << "rewritten";
        QTest::newRow("removed") << "removed";
        QTest::newRow("bundle plist changed") << "bundle";
        QTest::newRow("missing scope appears") << "scope";
    }
    // Each row makes one change after the initial gather, then waits up to 5 s for the results to
    // match exactly.
    void liveUpdates()
    {
        QFETCH(QString, change);
        startOnFixture();
        const auto before = idToName(*m_query);
        QSignalSpy updated(m_query.get(), &MetadataQuery::didUpdate);
        auto expected = before;
        if (change == "added") {
            m_fixture->write("usr/share/applications/new.desktop", desktopEntry("Newcomer"));
            expected.insert("new.desktop", "Newcomer");
        } else if (change == "rewritten") {
            QFile f(m_fixture->path("usr/share/applications/org.gnome.TextEditor.desktop"));
            // Truncating in place keeps the same inode, so the change must be noticed from content
            // or times, not from a new file.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate)); // same inode
            f.write(desktopEntry("Renamed Editor"));
            f.close();
            expected.insert("org.gnome.TextEditor.desktop", "Renamed Editor");
        } else if (change == "removed") {
            QVERIFY(QFile::remove(m_fixture->path("usr/share/applications/kde4/konsole.desktop")));
            expected.remove("kde4-konsole.desktop");
        } else if (change == "bundle") {
            QFile f(m_fixture->path("Applications/Safari.app/Contents/Info.plist"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray plist = f.readAll();
            f.close();
            plist.replace("<string>Safari</string>", "<string>Safari Next</string>");
            m_fixture->write("Applications/Safari.app/Contents/Info.plist", plist);
            expected.insert("com.apple.Safari", "Safari Next");
        } else {
            // Writing this path creates folders for a scope that was missing when the query
            // started.
            m_fixture->write(
                "System/Applications/sub/Calc.app/Contents/Info.plist",
                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
                "<string>com.apple.calculator</string><key>CFBundleName</key><string>Calculator"
                "</string></dict></plist>");
            expected.insert("com.apple.calculator", "Calculator");
        }
        QTRY_COMPARE_WITH_TIMEOUT(idToName(*m_query), expected, 5000);
        QVERIFY(updated.count() >= 1);
        // After an add, rewrite or plist edit only the one changed file is parsed; the removal and
        // new-scope rows skip this check.
        if (change != "scope" && change != "removed")
            QCOMPARE(m_query->lastScanParsedCount(), 1); // the cache served every other file
    }

    // A cold start re-reads only what changed since the cache was written, and re-judges
    // what a parse cannot know: programs on PATH and the current desktop.
    void diskCacheServesUnchangedFiles_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("parsed");
        QTest::newRow("nothing") << "nothing" << 0;
        QTest::newRow("rewritten in place") << "rewritten" << 1;
        QTest::newRow("touched, same bytes") << "touched" << 1;
        QTest::newRow("replaced by a copy with the same size and time") << "replaced" << 1;
        QTest::newRow("removed") << "removed" << 0;
        QTest::newRow("TryExec program installed") << "program" << 0;
        QTest::newRow("another desktop") << "desktop" << -1; // everything again
    }
    // PATH gets an empty late-bin folder first, so the program row can later make a TryExec
    // program appear; the scope guard puts PATH back even if a check fails.
    void diskCacheServesUnchangedFiles()
    {
        QFETCH(QString, change);
        QFETCH(int, parsed);
        const QByteArray oldPath = qgetenv("PATH");
        const auto restorePath = qScopeGuard([&oldPath] { qputenv("PATH", oldPath); });
        const QString lateBin = m_fixture->path("late-bin");
        QDir().mkpath(lateBin);
        qputenv("PATH", QFile::encodeName(lateBin) + ':' + oldPath);
        const QString editor =
            m_fixture->path("usr/share/applications/org.gnome.TextEditor.desktop");

        // The first start parses everything and writes the cache, and more than 13 parses shows
        // filtered-out files were parsed too; resetting the query then makes the next start a cold
        // one.
        startWithDiskCache();
        const int everything = m_query->lastScanParsedCount();
        QVERIFY(everything > 13);
        auto expected = idToName(*m_query);
        const auto words = idToSearchWords(*m_query);
        QVERIFY(QFileInfo::exists(cacheFile()));
        m_query.reset();

        if (change == "rewritten") {
            QFile f(editor);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate)); // same inode
            f.write(desktopEntry("Renamed Editor"));
            f.close();
            expected.insert("org.gnome.TextEditor.desktop", "Renamed Editor");
        } else if (change == "touched") {
            QFile f(editor);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Only the modification time moves back 60 s; the bytes stay the same, yet the file is
            // parsed once.
            QVERIFY(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                                  QFileDevice::FileModificationTime));
        } else if (change == "replaced") {
            // Only the inode tells this copy from the file it replaces.
            struct stat st {};
            // The copy gets the original's access and modification times and the same size, and
            // rename() swaps it in under a new inode.
            QVERIFY(::stat(QFile::encodeName(editor).constData(), &st) == 0);
            QVERIFY(QFile::copy(editor, editor + ".new"));
            const timespec times[2] = {st.st_atim, st.st_mtim};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(editor + ".new").constData(), times,
                                0) == 0);
            QVERIFY(::rename(QFile::encodeName(editor + ".new").constData(),
                             QFile::encodeName(editor).constData()) == 0);
        } else if (change == "removed") {
            QVERIFY(QFile::remove(m_fixture->path("usr/share/applications/kde4/konsole.desktop")));
            expected.remove("kde4-konsole.desktop");
        } else if (change == "program") {
            // The TryExec program is absent at first, so the entry is hidden; once it is
            // installed, the entry appears with no parse, because TryExec is checked again against
            // cached data.
            QVERIFY(!expected.contains("missing-tryexec.desktop"));
            m_fixture->write("late-bin/velmora-no-such-program-xyz", "#!/bin/sh\n");
            QVERIFY(QFile::setPermissions(lateBin + "/velmora-no-such-program-xyz",
                                          QFile::ReadOwner | QFile::ExeOwner));
            expected.insert("missing-tryexec.desktop", "Missing Program");
        } else if (change == "desktop") {
            // Switching to KDE parses every file again, and entries limited to, or hidden from, a
            // desktop are judged anew.
            QVERIFY(!expected.contains("kde-only.desktop"));
            expected.insert("kde-only.desktop", "KDE Only Tool");
            expected.insert("not-in-gnome.desktop", "Not In GNOME");
        }

        startWithDiskCache(change == "desktop" ? QStringLiteral("KDE") : QStringLiteral("GNOME"));
        QCOMPARE(m_query->lastScanParsedCount(), parsed < 0 ? everything : parsed);
        QCOMPARE(idToName(*m_query), expected);
        // A sound cache is never moved aside.
        QCOMPARE(setAside(), QStringList());
        // The cache keeps what search matches, not only the names.
        if (change == "nothing") {
            QCOMPARE(idToSearchWords(*m_query), words);
            QVERIFY(!words.value("org.gnome.TextEditor.desktop").isEmpty());
        }
    }

    // A damaged cache costs one full parse: it is moved aside, never trusted or deleted.
    void unreadableDiskCacheIsMovedAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("one byte flipped") << "flipped";
    }
    // Each row corrupts the cache a different way; the next start must parse everything, give the
    // same results, and keep the damaged bytes in exactly one index.corrupt-* file.
    void unreadableDiskCacheIsMovedAside()
    {
        QFETCH(QString, damage);
        startWithDiskCache();
        const int everything = m_query->lastScanParsedCount();
        const auto expected = idToName(*m_query);
        m_query.reset();

        QFile file(cacheFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        if (damage == "garbage")
            bytes = "this is not an index cache";
        else if (damage == "truncated")
            bytes.truncate(bytes.size() / 2);
        else
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x20);
        m_fixture->write("cache/velmora/index", bytes);

        startWithDiskCache();
        QCOMPARE(m_query->lastScanParsedCount(), everything);
        QCOMPARE(idToName(*m_query), expected);
        const QStringList aside = setAside();
        QCOMPARE(aside.size(), 1);
        QFile moved(QFileInfo(cacheFile()).path() + '/' + aside.first());
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), bytes);
        m_query.reset();

        // A third start shows the cache was rewritten whole after the recovery parse.
        startWithDiskCache(); // the cache written after that parse is whole again
        QCOMPARE(m_query->lastScanParsedCount(), 0);
        QCOMPARE(idToName(*m_query), expected);
    }

    // With a 300 ms coalescing window, 30 quick writes must yield one didUpdate; the extra 500 ms
    // wait catches a late second signal.
    void burstOfChangesIsCoalesced()
    {
        startOn(m_fixture->environment().searchScopes({}), 300);
        QSignalSpy updated(m_query.get(), &MetadataQuery::didUpdate);
        for (int i = 0; i < 30; ++i)
            m_fixture->write(QStringLiteral("usr/share/applications/burst%1.desktop").arg(i),
                             desktopEntry("Burst " + QByteArray::number(i)));
        QTRY_COMPARE_WITH_TIMEOUT(idToName(*m_query).count(), 13 + 30, 5000);
        QTest::qWait(500);
        QCOMPARE(updated.count(), 1);
    }

    void unrelatedChangeSendsNoUpdate()
    {
        startOnFixture();
        QSignalSpy updated(m_query.get(), &MetadataQuery::didUpdate);
        // A file that is not a desktop entry must not cause didUpdate.
        m_fixture->write("usr/share/applications/README", "not an entry");
        QTest::qWait(400);
        QCOMPARE(updated.count(), 0);
    }

    // Items are reached through handles, so contains() passes only when the same objects from
    // before are still in the list after another file is added.
    void unchangedFilesKeepTheirItemObject()
    {
        startOnFixture();
        const auto before = m_query->results();
        m_fixture->write("usr/share/applications/another.desktop", desktopEntry("Another"));
        QTRY_COMPARE_WITH_TIMEOUT(m_query->resultCount(), before.size() + 1, 5000);
        for (const auto &item : before)
            QVERIFY(m_query->results().contains(item));
    }
};

// Runs without a GUI application; the moc include is needed for the Q_OBJECT class declared in
// this .cpp.
QTEST_GUILESS_MAIN(MetadataQueryTest)
#include "MetadataQueryTest.moc"
