// Hostile Info.plists (deep, self-referencing, exploding) are refused before libplist sees
// them; a scan with such a bundle finishes in bounded time and memory and says why.

#include "velmora/discovery/AppBundleReader.h"
#include "velmora/discovery/IndexScanner.h"
#include "velmora/discovery/PlistGuard.h"

#include "kestrelkit/Logger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cstdint>
#include <vector>

using namespace velmora;

namespace {

// Writes the low `size` bytes of value, most significant first, as binary plists store integers.
// For example, bigEndian(0x0102, 4) gives 00 00 01 02; bytes above `size` are dropped.
QByteArray bigEndian(std::uint64_t value, int size)
{
    QByteArray out(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        out[i] = char(value & 0xff);
    return out;
}

// Marker and length of a container or string: short lengths in the marker, others after it.
QByteArray marker(int type, std::uint64_t length)
{
    // Lengths 0 to 14 fit in the low nibble, so marker(0xA, 2) is the single byte 0xA2. From 15
    // up, the nibble is 0x0f and an integer object follows; its 0x13 marker means eight bytes, so
    // a length of 15 already takes ten bytes.
    if (length < 15)
        return QByteArray(1, char((type << 4) | int(length)));
    return QByteArray(1, char((type << 4) | 0x0f)) + char(0x13) + bigEndian(length, 8);
}

// An array object: the type 0xA marker carrying the count, then each element's object index in
// refSize bytes.
QByteArray array(const std::vector<std::uint64_t> &refs, int refSize)
{
    QByteArray out = marker(0xA, refs.size());
    for (std::uint64_t ref : refs)
        out += bigEndian(ref, refSize);
    return out;
}

// An ASCII string object (type 0x5) holding exactly the given bytes, with no terminator.
QByteArray ascii(const QByteArray &text)
{
    return marker(0x5, std::uint64_t(text.size())) + text;
}

// A binary plist of these objects (object 0 on top), offsets and references `size` bytes.
QByteArray binaryPlist(const std::vector<QByteArray> &objects, int size)
{
    QByteArray out("bplist00");
    QByteArray table;
    for (const QByteArray &object : objects) {
        // Each offset is the object's position from the start of the file, header included,
        // recorded before the object is appended, so object 0 sits at 8.
        table += bigEndian(std::uint64_t(out.size()), size);
        out += object;
    }
    const std::uint64_t tableAt = std::uint64_t(out.size());
    out += table;
    // Trailer: six unused bytes, then the offset size and the reference size, both `size`. Every
    // reference inside the objects must therefore also be written in `size` bytes.
    out += QByteArray(6, '\0') + char(size) + char(size);
    // Then come the object count, the top object (always 0) and where the offset table starts,
    // eight bytes each, so the last eight bytes of the file are the table position.
    out += bigEndian(objects.size(), 8) + bigEndian(0, 8) + bigEndian(tableAt, 8);
    return out;
}

// Each array holds the next one: `depth` levels.
QByteArray nestedBinary(int depth)
{
    std::vector<QByteArray> objects;
    // Object i holds one reference, to i + 1, and the last array is empty, so nestedBinary(3) is
    // three arrays deep and nestedBinary(1) is a single empty array.
    for (int i = 0; i < depth - 1; ++i)
        objects.push_back(array({std::uint64_t(i + 1)}, 4));
    objects.push_back(array({}, 4));
    return binaryPlist(objects, 4);
}

// Each level refers to the next twice: 2^levels leaves from a few hundred bytes.
QByteArray doublingBinary(int levels)
{
    // Expanding the references as a tree visits 1 + 2 + ... + 2^levels objects, which is
    // 2^(levels+1) - 1: 7 for two levels and 15 for three. The file itself holds only levels + 1
    // objects, and two-byte references allow indexes up to 65535.
    std::vector<QByteArray> objects;
    for (int i = 0; i < levels; ++i)
        objects.push_back(array({std::uint64_t(i + 1), std::uint64_t(i + 1)}, 2));
    objects.push_back(ascii(QByteArray(100, 'x')));
    return binaryPlist(objects, 2);
}

// Each level adds fifteen bytes, so nestedXml(1000) is about 15 kB and nestedXml(200000) about 3
// MB. The plist element counts as one more level of depth.
QByteArray nestedXml(int depth)
{
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">" +
           QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth) +
           "</plist>\n";
}

QByteArray infoPlist(const QByteArray &identifier)
{
    // A valid plist with a DOCTYPE but no entity declaration and a comment containing '<'.
    // Counting the plist element, its containers reach five deep.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><!-- a <comment> -->"
           "<key>CFBundleIdentifier</key><string>" +
           identifier +
           "</string><key>Nested</key><array><array><dict/></array></array>"
           "</dict></plist>\n";
}

// A dictionary whose values share one string object: sharing alone is fine.
QByteArray sharedBinaryInfo()
{
    std::vector<QByteArray> objects;
    // A two-entry dictionary lists both key references (1, 2) and then both value references (3,
    // 3), so CFBundleIdentifier and CFBundleName point at the same object 3. The one-byte
    // references match the size given to binaryPlist.
    QByteArray dict =
        marker(0xD, 2) + bigEndian(1, 1) + bigEndian(2, 1) + bigEndian(3, 1) + bigEndian(3, 1);
    objects.push_back(dict);
    objects.push_back(ascii("CFBundleIdentifier"));
    objects.push_back(ascii("CFBundleName"));
    objects.push_back(ascii("org.test.Shared"));
    return binaryPlist(objects, 1);
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux. Because it is a high-water
// mark, a before-and-after difference only shows growth beyond the earlier peak.
std::int64_t peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Creates bundle/Contents, with any missing parent folders, and writes the given bytes as its
// Info.plist.
void writeBundle(const QString &bundle, const QByteArray &plist)
{
    QVERIFY(QDir().mkpath(bundle + QStringLiteral("/Contents")));
    QFile file(bundle + QStringLiteral("/Contents/Info.plist"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plist);
}

// Keeps only AppDiscoverService messages at index `first` or later, so lines logged by earlier
// tests are ignored; `first` is the entry count taken before the action under test.
QStringList discoveryLinesAfter(std::size_t first)
{
    QStringList lines;
    const auto entries = kestrelkit::LogStore::shared().allEntries();
    for (std::size_t i = first; i < std::size_t(entries.size()); ++i) {
        if (entries[qsizetype(i)].category == QLatin1String("AppDiscoverService"))
            lines.append(entries[qsizetype(i)].message);
    }
    return lines;
}

} // namespace

class PlistGuardTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a hostile plist with a fragment of the expected refusal text. The 1000-deep
    // XML, about 15 kB, is refused for depth, while the 200000-deep one, about 3 MB, is expected
    // to be refused for size.
    void hostilePlistsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("plist");
        QTest::addColumn<QString>("reason");
        QTest::newRow("xml nested 1000 deep") << nestedXml(1000) << "nested deeper than 64";
        QTest::newRow("xml 200000 deep is too big")
            << nestedXml(200'000) << "larger than 1048576 bytes";
        QTest::newRow("xml entities")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaa\">]>"
                          "<plist><string>&a;</string></plist>")
            << "declares entities";
        QTest::newRow("binary nested 100000 deep") << nestedBinary(100'000) << "nested deeper";
        QTest::newRow("binary doubling references")
            << doublingBinary(40) << "expands to more than 100000 objects";
        QTest::newRow("binary cycle")
            << binaryPlist({array({1}, 1), array({0}, 1)}, 1) << "contains itself";
        QTest::newRow("binary self") << binaryPlist({array({0}, 1)}, 1) << "contains itself";
        QTest::newRow("binary missing object")
            << binaryPlist({array({7}, 1)}, 1) << "missing object";
        // Overwrites the last eight trailer bytes, the offset table position, with 2^30, far past
        // the end of this small file.
        QByteArray badTable = nestedBinary(3);
        badTable.replace(badTable.size() - 8, 8, bigEndian(1u << 30, 8));
        QTest::newRow("binary table past the end") << badTable << "bad offset table";
        // A string marker claiming 2^40 bytes, in the long form, with no string bytes after it.
        QTest::newRow("binary string longer than the file")
            << binaryPlist({marker(0x5, 1ULL << 40)}, 1) << "damaged object";
        // Only the eight-byte header, with no trailer to read.
        QTest::newRow("binary too short") << QByteArray("bplist00") << "too short";
    }

    // The same reason fragment must appear both in PlistGuard::refusal and in the error that
    // AppBundleReader::parse reports through its out argument.
    void hostilePlistsAreRefused()
    {
        QFETCH(QByteArray, plist);
        QFETCH(QString, reason);
        const auto refusal = PlistGuard::refusal(plist);
        QVERIFY2(refusal, "accepted");
        QVERIFY2(refusal->contains(reason), qPrintable(*refusal));
        QString why;
        QVERIFY(!AppBundleReader::parse(plist, QStringLiteral("/A/Evil.app"), &why));
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    void ordinaryPlistsPass_data()
    {
        QTest::addColumn<QByteArray>("plist");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("xml with comment and doctype")
            << infoPlist("org.test.Xml") << "org.test.Xml";
        QTest::newRow("binary sharing one string") << sharedBinaryInfo() << "org.test.Shared";
    }

    // The guard must accept these files and the reader must then find the identifier, including
    // when two dictionary values share one string object.
    void ordinaryPlistsPass()
    {
        QFETCH(QByteArray, plist);
        QFETCH(QString, identifier);
        QCOMPARE(PlistGuard::refusal(plist), std::nullopt);
        const auto item = AppBundleReader::parse(plist, QStringLiteral("/A/Good.app"));
        QVERIFY(item);
        QCOMPARE(item->bundleID, identifier);
    }

    // Limits passed in replace the defaults. With maxDepth 4, four nested binary arrays pass and
    // five do not; in XML the plist element counts too, so three arrays pass and four fail. With
    // maxNodes 7, doublingBinary(2) and its 7 nodes pass, and doublingBinary(3) with 15 fails.
    void limitsAreTheirOwn()
    {
        PlistGuard::Limits tight;
        tight.maxDepth = 4;
        QVERIFY(!PlistGuard::refusal(nestedBinary(4), tight));
        QVERIFY(PlistGuard::refusal(nestedBinary(5), tight));
        QVERIFY(!PlistGuard::refusal(nestedXml(3), tight)); // plist element plus three arrays
        QVERIFY(PlistGuard::refusal(nestedXml(4), tight));
        tight.maxNodes = 7;
        QVERIFY(!PlistGuard::refusal(doublingBinary(2), tight)); // 1 + 2 + 4 nodes
        QVERIFY(PlistGuard::refusal(doublingBinary(3), tight));
    }

    // The scan goes on past hostile bundles, quickly and small, and names each one once.
    void scanSurvivesHostileBundles()
    {
        // The folder holds three hostile bundles, a good one, a symlink to it, a bundle whose
        // Info.plist is a directory, and a FIFO named like a desktop entry. Opening a FIFO for
        // reading blocks while it has no writer, so the time bound covers that entry too.
        QTemporaryDir dir;
        const QString apps = dir.filePath(QStringLiteral("Applications"));
        writeBundle(apps + QStringLiteral("/Deep.app"), nestedBinary(100'000));
        // Followed naively, 60 doubling levels would expand to about 2^61 nodes.
        writeBundle(apps + QStringLiteral("/Bomb.app"), doublingBinary(60));
        // About 750 kB, under the 1048576-byte size limit, so this one can only be refused for its
        // depth.
        writeBundle(apps + QStringLiteral("/DeepXml.app"), nestedXml(50'000));
        writeBundle(apps + QStringLiteral("/Good.app"), infoPlist("org.test.Good"));
        QVERIFY(
            QFile::link(apps + QStringLiteral("/Good.app"), apps + QStringLiteral("/Alias.app")));
        QVERIFY(QDir().mkpath(apps + QStringLiteral("/Broken.app/Contents/Info.plist")));
        QCOMPARE(
            ::mkfifo(QFile::encodeName(apps + QStringLiteral("/fifo.desktop")).constData(), 0600),
            0);
        // The log count and the memory peak are taken just before the scan, so only the scan's own
        // lines and growth are judged.
        const std::size_t logged = std::size_t(kestrelkit::LogStore::shared().allEntries().size());
        const std::int64_t peakBefore = peakKilobytes();
        QElapsedTimer clock;
        clock.start();
        const auto result = IndexScanner::scan({apps}, {}, {});
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(peakKilobytes() - peakBefore < 100 * 1024, "the scan took over 100 MB");

        QCOMPARE(result.items.size(), 1); // Good.app, once, not again through Alias.app
        QCOMPARE(result.items.first()->path, apps + QStringLiteral("/Good.app"));
        const QStringList lines = discoveryLinesAfter(logged);
        // Each bad entry must be logged as "Skipped <path>:" exactly once, matched by its full
        // path followed by a colon.
        for (const char *name :
             {"Deep.app", "Bomb.app", "DeepXml.app", "Broken.app", "fifo.desktop"}) {
            const QString file = apps + QLatin1Char('/') + QLatin1String(name);
            const auto hits = std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
                return line.startsWith(QStringLiteral("Skipped ") + file + QLatin1Char(':'));
            });
            QVERIFY2(hits == 1,
                     qPrintable(file + QStringLiteral(" in ") + lines.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_GUILESS_MAIN(PlistGuardTest)
#include "PlistGuardTest.moc"
