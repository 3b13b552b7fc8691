/*
 * Turns an application bundle's Info.plist into a MetadataItem of kind AppBundle. read() fetches
 * at most kMaxPlistSize bytes of Contents/Info.plist and hands them to parse(). parse() runs
 * PlistGuard's checks before libplist sees the data, requires a dictionary root with a bundle
 * identifier, and falls back from display name to bundle name to file name for the shown name.
 * Each failure returns none and, when asked, a reason prefixed with "Info.plist: ".
 */
#include "velmora/discovery/AppBundleReader.h"

#include "kestrelkit/FileName.h"

#include "velmora/discovery/DesktopEntryReader.h"
#include "velmora/discovery/PlistGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <plist/plist.h>

#include <memory>

namespace velmora {

namespace {

// Lets a unique_ptr free the libplist tree on every return path of parse().
struct PlistDeleter {
    void operator()(plist_t p) const { plist_free(p); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// A missing key, a node that is not a string or a null pointer all give an empty string, which
// callers treat as absent. The length from libplist bounds the UTF-8 decode.
QString stringValue(plist_t dict, const char *key)
{
    plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return {};
    uint64_t length = 0;
    const char *ptr = plist_get_string_ptr(node, &length);
    if (!ptr)
        return {};
    return QString::fromUtf8(ptr, qsizetype(length));
}

} // namespace

std::optional<MetadataItem> AppBundleReader::read(const QString &bundlePath, QString *why)
{
    QString reason;
    // The path is encoded for the file system before reading; readSmallFile's failure text in
    // reason becomes the reported cause.
    const auto bytes = readSmallFile(
        kestrelkit::encodeFileName(bundlePath + QStringLiteral("/Contents/Info.plist")),
        kMaxPlistSize, &reason);
    if (!bytes) {
        if (why)
            *why = QStringLiteral("Info.plist: ") + reason;
        return std::nullopt;
    }
    return parse(*bytes, bundlePath, why);
}

std::optional<MetadataItem> AppBundleReader::parse(const QByteArray &plist,
                                                   const QString &bundlePath, QString *why)
{
    const auto fail = [why](const QString &reason) -> std::optional<MetadataItem> {
        if (why)
            *why = QStringLiteral("Info.plist: ") + reason;
        return std::nullopt;
    };
    // Empty input is refused before the guard and the parser see it.
    if (plist.isEmpty())
        return fail(QStringLiteral("empty"));
    PlistGuard::Limits limits;
    limits.maxBytes = kMaxPlistSize;
    if (const auto refusal = PlistGuard::refusal(plist, limits))
        return fail(*refusal);
    plist_t raw = nullptr;
    // The return value is not checked; a failed parse is caught through root below.
    plist_from_memory(plist.constData(), uint32_t(plist.size()), &raw);
    const PlistPtr root(raw);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT)
        return fail(QStringLiteral("not a property list dictionary"));

    MetadataItem item;
    item.kind = MetadataItem::Kind::AppBundle;
    item.path = bundlePath;
    // Without an identifier the bundle is rejected, whatever else it holds.
    item.bundleID = stringValue(root.get(), "CFBundleIdentifier");
    if (item.bundleID.isEmpty())
        return fail(QStringLiteral("no CFBundleIdentifier"));
    item.displayName = stringValue(root.get(), "CFBundleDisplayName");
    if (item.displayName.isEmpty())
        item.displayName = stringValue(root.get(), "CFBundleName");
    // Last fallback: the bundle's file name after displayFileName, with the 4-character .app
    // suffix chopped only if still present, so a bundle named Tools.app is shown as Tools.
    if (item.displayName.isEmpty()) {
        QString name = kestrelkit::displayFileName(QFileInfo(bundlePath).fileName());
        if (name.endsWith(QLatin1String(".app")))
            name.chop(4);
        item.displayName = name;
    }
    // Kept verbatim: MDSearchItem maps it by exact raw value.
    item.categoryRawValue = stringValue(root.get(), "LSApplicationCategoryType");
    item.iconName = stringValue(root.get(), "CFBundleIconFile");
    // Search words come from the resolved display name and the bundle identifier, so a bundle can
    // be found by either.
    SearchWords::Source words;
    words.name = item.displayName;
    words.desktopID = item.bundleID;
    item.searchWords = SearchWords(words);
    return item;
}

} // namespace velmora
