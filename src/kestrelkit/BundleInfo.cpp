/*
 * Holds the application's bundle metadata as a fixed key-value map with typed accessors over it.
 * Each accessor reads one key through string(), which yields a value only when the stored entry is
 * a string. The version and build accessors fall back to the text "Error" when no string is
 * stored.
 */
#include "kestrelkit/BundleInfo.h"

#include "kestrelkit/BundleInfoData.h"
#include "kestrelkit/Logger.h"

namespace kestrelkit {

BundleInfo::BundleInfo(QVariantMap info)
    : m_info(std::move(info))
{
}

const BundleInfo &BundleInfo::main()
{
    // Built once, on the first call, as a function-local static; the version and build texts come
    // from the VELMORA_VERSION and VELMORA_BUILD macros at compile time.
    static const BundleInfo info(QVariantMap{
        {QStringLiteral("CFBundleName"), QStringLiteral("Velmora")},
        {QStringLiteral("CFBundleDisplayName"), QStringLiteral("Velmora Launcher")},
        {QStringLiteral("CFBundleIdentifier"), QString::fromLatin1(kBundleIdentifier)},
        {QStringLiteral("CFBundleShortVersionString"), QStringLiteral(VELMORA_VERSION)},
        {QStringLiteral("CFBundleVersion"), QStringLiteral(VELMORA_BUILD)},
    });
    return info;
}

std::optional<QString> BundleInfo::string(const char *key) const
{
    const QVariant value = m_info.value(QLatin1String(key));
    // A missing key gives an invalid QVariant, whose type is not QString, so absent entries and
    // non-string entries both yield none.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QString> BundleInfo::bundleName() const
{
    return string("CFBundleName");
}
std::optional<QString> BundleInfo::displayName() const
{
    return string("CFBundleDisplayName");
}
std::optional<QString> BundleInfo::bundleIdentifier() const
{
    return string("CFBundleIdentifier");
}

QString BundleInfo::appVersion() const
{
    return string("CFBundleShortVersionString").value_or(QStringLiteral("Error"));
}

QString BundleInfo::appBuild() const
{
    return string("CFBundleVersion").value_or(QStringLiteral("Error"));
}

const QString &makerWebsiteURL()
{
    static const QString url = QStringLiteral("https://velmora.org");
    return url;
}

} // namespace kestrelkit
