/*
 * Tests Workspace, which opens desktop entries and .app bundles, starts named desktop actions,
 * resolves symlink aliases and loads icons at a requested size. It also tests the size bound of
 * IconFile::read. An entry's launch is checked by having its Exec touch a marker file and polling
 * until that file appears. Bundles open through an `open` program found on PATH, which ScopedPath
 * swaps for a single test. Icon tests save solid-colour images and check the size and colour
 * returned by loadIcon or imageFromFile. One Workspace and one temporary folder serve every test,
 * so each test and row uses its own file names.
 */
#include "velmora/platform/Workspace.h"

#include "velmora/platform/IconFile.h"

#include "kestrelkit/FileName.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

using namespace velmora;

namespace {

// Creates the parent folders, then replaces any earlier content of the file.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A square image of one colour, so any pixel checked shows which file was loaded.
QImage solid(int size, QColor color)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A minimal application entry; the Icon line is written only when an icon is given.
QByteArray desktopEntry(const QByteArray &exec, const QByteArray &icon = {})
{
    QByteArray text = "[Desktop Entry]\nType=Application\nName=Probe\nExec=" + exec + "\n";
    if (!icon.isEmpty())
        text += "Icon=" + icon + "\n";
    return text;
}

// Swaps PATH for the length of a test.
class ScopedPath {
public:
    // The old value is saved here and put back when the object is destroyed, even when a check
    // returns early.
    explicit ScopedPath(const QByteArray &path)
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~ScopedPath() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

class WorkspaceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Shared by all tests; nothing in it is reset between them.
    Workspace m_workspace;

    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void openStartsADesktopEntry_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("plain") << QByteArray("probe.desktop");
        // Latin-1 "café": the path keeps the byte through the text the store holds.
        QTest::newRow("name not UTF-8") << QByteArray("caf\xe9.desktop");
    }
    void openStartsADesktopEntry()
    {
        QFETCH(QByteArray, name);
        // Each row gets its own marker, so a marker left by an earlier row cannot pass a later
        // one.
        const QString marker =
            file(QStringLiteral("launched-") + QString::fromLatin1(QTest::currentDataTag()));
        // The path is built from raw bytes and written with ::open, so the file name can hold a
        // byte that is not valid UTF-8.
        const QByteArray raw = QFile::encodeName(m_dir.path()) + '/' + name;
        // The marker path is single-quoted in Exec, so the launched command sees it as one
        // argument.
        const QByteArray text = desktopEntry("touch '" + marker.toUtf8() + "'");
        const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, text.constData(), size_t(text.size())), text.size());
        ::close(fd);
        // Removes the entry by its raw name on any exit, including a failed check.
        const auto remove = qScopeGuard([&] { ::unlink(raw.constData()); });
        // decodeFileName turns the raw bytes into the QString that open takes. Opening only works
        // if that text maps back to the same bytes on disk.
        const OperationResult result = m_workspace.open(kestrelkit::decodeFileName(raw));
        QVERIFY2(result, qPrintable(result.error()));
        // The launch is asynchronous, so the test polls for the marker for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    }

    void openActionStartsTheNamedAction()
    {
        const QString marker = file(QStringLiteral("action-launched"));
        const QString entry = file(QStringLiteral("actions.desktop"));
        // Two actions are listed, and only "mark" touches the marker. Starting the wrong one runs
        // false and the wait below times out.
        writeText(entry, desktopEntry("true") +
                             "Actions=other;mark;\n"
                             "[Desktop Action other]\nName=Other\nExec=false\n"
                             "[Desktop Action mark]\nName=Mark\nExec=touch " +
                             marker.toUtf8() + "\n");
        const OperationResult result = m_workspace.openAction(entry, QStringLiteral("mark"));
        QVERIFY2(result, qPrintable(result.error()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);

        // GIO says nothing about an action it does not know: we refuse it ourselves.
        const OperationResult unknown = m_workspace.openAction(entry, QStringLiteral("missing"));
        QVERIFY(!unknown);
        QVERIFY(unknown.error().contains(QStringLiteral("missing")));
        // A path that is not a desktop entry cannot have actions.
        QVERIFY(!m_workspace.openAction(file(QStringLiteral("Some.app")), QStringLiteral("mark")));
    }

    void openReportsThePlatformsError_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("missing program")
            << desktopEntry("/nonexistent/velmora-no-such-program") << "cannot be started";
        // A missing program and a file that is not an entry both give the same "cannot be started"
        // message.
        QTest::newRow("not an entry") << QByteArray("just text") << "cannot be started";
        // No terminal to run it in (PATH holds none): the message is GIO's own.
        QTest::newRow("no terminal") << desktopEntry("/bin/true") + "Terminal=true\n"
                                     << "terminal";
    }

    void openReportsThePlatformsError()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, errorPart);
        const QString emptyBin = file(QStringLiteral("empty-bin"));
        QDir().mkpath(emptyBin);
        // PATH holds only an empty folder, so no terminal program can be found.
        ScopedPath path(emptyBin.toUtf8());
        const QString entry = file(QStringLiteral("broken.desktop"));
        writeText(entry, content);
        const OperationResult result = m_workspace.open(entry);
        QVERIFY(!result);
        QVERIFY2(result.error().contains(errorPart), qPrintable(result.error()));
    }

    void openBundleWithoutAnOpenProgramIsAnError()
    {
        const QString bundle = file(QStringLiteral("Mixer.app"));
        // A folder with a Contents subfolder is enough for open to treat the path as a bundle.
        QDir().mkpath(bundle + QStringLiteral("/Contents"));
        const QString emptyBin = file(QStringLiteral("empty-bin"));
        QDir().mkpath(emptyBin);
        // No `open` program on PATH gives an error instead of a silent failure.
        ScopedPath path(emptyBin.toUtf8());
        const OperationResult result = m_workspace.open(bundle);
        QVERIFY(!result);
        QVERIFY2(result.error().contains(QStringLiteral("No program")), qPrintable(result.error()));
    }

    void openBundleUsesTheOpenProgram()
    {
        const QString bundle = file(QStringLiteral("Mixer.app"));
        QDir().mkpath(bundle + QStringLiteral("/Contents"));
        const QString bin = file(QStringLiteral("bin"));
        const QString marker = file(QStringLiteral("open-args"));
        writeText(bin + QStringLiteral("/open"),
                  "#!/bin/sh\necho \"$@\" > " + marker.toUtf8() + "\n");
        QFile::setPermissions(bin + QStringLiteral("/open"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script's folder comes first, so it is found before any system `open`.
        ScopedPath path(bin.toUtf8() + ":/usr/bin:/bin");
        QVERIFY(m_workspace.open(bundle));
        // The redirect creates the marker before echo writes to it, so the test waits for content
        // as well.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFileInfo(marker).size() > 0, 10000);
        QFile args(marker);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // The bundle is passed as "-a <bundle path>".
        QCOMPARE(args.readAll().trimmed(), "-a " + bundle.toUtf8());
    }

    void desktopIconFromAbsolutePath()
    {
        const QString png = file(QStringLiteral("icons/probe.png"));
        QDir().mkpath(QFileInfo(png).absolutePath());
        QVERIFY(solid(256, Qt::red).save(png));
        const QString entry = file(QStringLiteral("icon.desktop"));
        writeText(entry, desktopEntry("true", png.toUtf8()));
        // A 256 px absolute-path icon comes back scaled down to the 128 asked for.
        const QImage icon = m_workspace.loadIcon(entry, 128);
        QCOMPARE(icon.size(), QSize(128, 128));
        QCOMPARE(icon.pixelColor(64, 64), QColor(Qt::red));
    }

    void desktopIconFromTheTheme()
    {
        // A one-folder hicolor theme inside the temporary folder, with fixed 128 px application
        // icons.
        const QString theme = file(QStringLiteral("theme/hicolor"));
        writeText(theme + QStringLiteral("/index.theme"),
                  "[Icon "
                  "Theme]\nName=Hicolor\nDirectories=128x128/apps\n\n[128x128/"
                  "apps]\nSize=128\nType=Fixed\n");
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/128x128/apps")));
        QVERIFY(
            solid(128, Qt::blue).save(theme + QStringLiteral("/128x128/apps/velmora-probe.png")));
        // This adds to Qt's process-wide search paths, so the folder stays searched for the tests
        // after this one.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << file(QStringLiteral("theme")));
        const QString entry = file(QStringLiteral("themed.desktop"));
        // TryExec names a missing program: the icon is still found.
        writeText(entry, desktopEntry("true", "velmora-probe") + "TryExec=/nonexistent/program\n");
        const QImage icon = m_workspace.loadIcon(entry, 128);
        QCOMPARE(icon.size(), QSize(128, 128));
        QCOMPARE(icon.pixelColor(64, 64), QColor(Qt::blue));
    }

    void bundleIconFromInfoPlist_data()
    {
        QTest::addColumn<QString>("iconFile");
        QTest::addColumn<QString>("stored");
        // A CFBundleIconFile without an extension gets .icns added; one that already has it is
        // used as is.
        QTest::newRow("without extension") << "AppIcon"
                                           << "AppIcon.icns";
        QTest::newRow("with extension") << "Other.icns"
                                        << "Other.icns";
    }

    void bundleIconFromInfoPlist()
    {
        QFETCH(QString, iconFile);
        QFETCH(QString, stored);
        if (!QImageWriter::supportedImageFormats().contains("icns"))
            QSKIP("Qt's ICNS plugin is not installed");
        // Each row gets its own bundle name, with the tag's spaces replaced.
        const QString bundle = file(QStringLiteral("Painter-%1.app")
                                        .arg(QTest::currentDataTag())
                                        .replace(QLatin1Char(' '), QLatin1Char('-')));
        writeText(bundle + QStringLiteral("/Contents/Info.plist"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>CFBundleIconFile</key><string>" +
                      iconFile.toUtf8() + "</string></dict></plist>\n");
        QDir().mkpath(bundle + QStringLiteral("/Contents/Resources"));
        QImageWriter writer(bundle + QStringLiteral("/Contents/Resources/") + stored, "icns");
        QVERIFY2(writer.write(solid(256, Qt::green)), qPrintable(writer.errorString()));

        // A 256 px ICNS image loads at the 128 px asked for.
        const QImage icon = m_workspace.loadIcon(bundle, 128);
        QCOMPARE(icon.size(), QSize(128, 128));
        QCOMPARE(icon.pixelColor(64, 64), QColor(Qt::green));
    }

    void aliasesResolveToTheirTarget()
    {
        const QString png = file(QStringLiteral("alias/target.png"));
        QDir().mkpath(QFileInfo(png).absolutePath());
        QVERIFY(solid(64, Qt::yellow).save(png));
        const QString target = file(QStringLiteral("alias/target.desktop"));
        writeText(target, desktopEntry("true", png.toUtf8()));
        const QString link = file(QStringLiteral("alias/link.desktop"));
        const QString chain = file(QStringLiteral("alias/chain"));
        QVERIFY(QFile::link(target, link));
        // chain points to link, which points to target, so resolving takes two steps.
        QVERIFY(QFile::link(link, chain));

        // A path that is not a link resolves to itself.
        QCOMPARE(Workspace::resolveAlias(target), target);
        QCOMPARE(Workspace::resolveAlias(link), target);
        // A link without the .desktop name still shows its target's icon.
        QCOMPARE(Workspace::resolveAlias(chain), target);
        QCOMPARE(m_workspace.loadIcon(chain, 128).pixelColor(10, 10), QColor(Qt::yellow));

        const QString dangling = file(QStringLiteral("alias/dangling.desktop"));
        QVERIFY(QFile::link(file(QStringLiteral("alias/gone.desktop")), dangling));
        QString error;
        // A link whose target is gone resolves to nothing, and the error names the missing target.
        QCOMPARE(Workspace::resolveAlias(dangling, &error), std::nullopt);
        QVERIFY2(error.contains(QStringLiteral("gone.desktop")), qPrintable(error));
    }

    // Icon= (or the entry itself) naming a FIFO, a directory or a device: the icon falls
    // back at once instead of hanging the icon loader on open().
    void iconsOpenOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QString>("iconName");
        QTest::addColumn<bool>("entryIsFifo");
        QTest::newRow("Icon= names a FIFO") << "fifo-icon.desktop"
                                            << "fifo.png" << false;
        QTest::newRow("the entry is a FIFO") << "fifo-entry.desktop"
                                             << "" << true;
        QTest::newRow("Icon= names a directory") << "dir-icon.desktop"
                                                 << "folder.png" << false;
        QTest::newRow("Icon= names a device") << "dev-icon.desktop"
                                              << "/dev/zero" << false;
    }

    void iconsOpenOnlyRegularFiles()
    {
        QFETCH(QString, entryName);
        QFETCH(QString, iconName);
        QFETCH(bool, entryIsFifo);
        const QString entry = file(entryName);
        QString fifo;
        if (entryIsFifo) {
            fifo = entry;
        } else {
            // Absolute names such as /dev/zero are used as they are; others are placed in the
            // temporary folder.
            QString icon = iconName.startsWith(QLatin1Char('/')) ? iconName : file(iconName);
            // Names starting with "fifo" become FIFOs below; other relative names become folders.
            if (iconName.startsWith(QLatin1String("fifo")))
                fifo = icon;
            else if (!iconName.startsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(icon));
            // The entry's Icon= holds the full path of the special file.
            writeText(entry, desktopEntry("true", icon.toUtf8()));
        }
        // mkfifo creates a pipe whose open for reading blocks until a writer appears.
        if (!fifo.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        // The image loadIcon gives for an entry that does not exist; every row must get exactly
        // this.
        const QImage fallback = m_workspace.loadIcon(file(QStringLiteral("none.desktop")), 64);
        // The load runs on another thread so that a block in open() shows up as a timeout instead
        // of hanging the test.
        std::future<QImage> icon =
            std::async(std::launch::async, [&] { return m_workspace.loadIcon(entry, 64); });
        if (icon.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            // Let the stuck reader go (a writer that closes at once), then fail.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
            // Waits for the released load to finish before failing.
            icon.wait();
            QFAIL("loading the icon waited on a FIFO");
        }
        // Each special file must give the same fallback as a missing entry.
        QCOMPARE(icon.get(), fallback);
    }

    void readsAreBounded_data()
    {
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<bool>("read");
        // With a bound of 1000 bytes, 0 and 1000 are read, and 1001 is refused.
        QTest::newRow("empty") << qint64(0) << true;
        QTest::newRow("at the bound") << qint64(1000) << true;
        QTest::newRow("one byte over") << qint64(1001) << false;
    }

    void readsAreBounded()
    {
        QFETCH(qint64, fileSize);
        QFETCH(bool, read);
        const QString path = file(QStringLiteral("bounded-%1").arg(fileSize));
        writeText(path, QByteArray(fileSize, 'x'));
        // A file over the bound gives an empty optional; others give exactly their bytes.
        const std::optional<QByteArray> bytes = IconFile::read(path, 1000);
        QCOMPARE(bytes.has_value(), read);
        if (read)
            QCOMPARE(bytes->size(), fileSize);
    }

    void largeImagesAreDecodedAtTheDrawnSize()
    {
        const QString png = file(QStringLiteral("large.png"));
        QVERIFY(solid(512, Qt::magenta).save(png));
        // A 512 px image asked for at 48 px is decoded at 48 px.
        const QImage icon = Workspace::imageFromFile(png, 48);
        QCOMPARE(icon.size(), QSize(48, 48));
        QCOMPARE(icon.pixelColor(24, 24), QColor(Qt::magenta));
        // A small image is not blown up: the tile scales it when drawing.
        QCOMPARE(Workspace::imageFromFile(png, 1024).size(), QSize(512, 512));
    }

    void multiSizeFilesGiveOneFittingImage()
    {
        if (!QImageWriter::supportedImageFormats().contains("icns"))
            QSKIP("Qt's ICNS plugin is not installed");
        const QString small = file(QStringLiteral("small.icns"));
        QImageWriter writer(small, "icns");
        QVERIFY(writer.write(solid(32, Qt::cyan)));
        // The ICNS holds only a 32 px image, so asking for 128 returns it at 32 px.
        const QImage icon = Workspace::imageFromFile(small, 128);
        QCOMPARE(icon.size(), QSize(32, 32));
        // A missing file gives a null image, not a placeholder.
        QVERIFY(Workspace::imageFromFile(file(QStringLiteral("missing.png")), 128).isNull());
    }
};

QTEST_MAIN(WorkspaceTest)
#include "WorkspaceTest.moc"
