#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// What stands between a file and libplist. libplist expands a binary plist's shared
// references into a tree and recurses once per level of nesting, so a small crafted file
// can take gigabytes, quadratic time or the whole stack. These checks walk the file
// without building anything, iteratively, in time bounded by the limits.
class PlistGuard {
public:
    struct Limits {
        qint64 maxBytes = 1024 * 1024;           // Info.plists are a few kilobytes
        int maxDepth = 64;                       // nesting of arrays and dictionaries
        std::int64_t maxNodes = 100'000;         // nodes of the expanded tree
        std::int64_t maxExpandedBytes = 8 << 20; // strings and data of the expanded tree
    };

    // Why `bytes` must not be handed to libplist; none when it may.
    [[nodiscard]] static std::optional<QString> refusal(const QByteArray &bytes,
                                                        const Limits &limits);
    [[nodiscard]] static std::optional<QString> refusal(const QByteArray &bytes)
    {
        return refusal(bytes, Limits{});
    }

private:
    static std::optional<QString> checkBinary(const QByteArray &bytes, const Limits &limits);
    static std::optional<QString> checkXml(const QByteArray &bytes, const Limits &limits);
};

} // namespace velmora
