/*
 * Decides whether a plist's bytes may be given to libplist, and returns the reason when they may
 * not. For a binary plist, BinaryPlist reads the trailer and checks that the offset table fits,
 * then decodes one object at a time against the object area. checkBinary walks from the top object
 * depth-first on an explicit stack, counting each object once per reference as the expanded tree
 * would. The walk sums string and data sizes, bounds the depth and refuses cycles. For XML,
 * checkXml refuses entity declarations and counts tag nesting, skipping comments, CDATA,
 * processing instructions and declarations.
 */
#include "velmora/discovery/PlistGuard.h"

#include <vector>

namespace velmora {

namespace {

// The trailer occupies the last 32 bytes of a binary plist.
constexpr qsizetype kTrailerSize = 32;
constexpr qsizetype kHeaderSize = 8; // "bplist00"

// Reads size bytes, at most 8, most significant first. For example, bytes 01 02 with size 2 give
// 258.
std::uint64_t readBigEndian(const unsigned char *p, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | p[i];
    return value;
}

// One object of a binary plist as far as the walk needs it.
struct BinaryObject {
    std::uint64_t refsAt = 0;   // where its references start (containers)
    std::uint64_t refCount = 0; // references it holds (a dictionary: keys and values)
    std::uint64_t payload = 0;  // bytes of string or data it expands to
};

// Points into the caller's array without owning it, so that array must stay alive and unchanged
// while this object is used.
class BinaryPlist {
public:
    BinaryPlist(const QByteArray &bytes)
        : m_data(reinterpret_cast<const unsigned char *>(bytes.constData()))
        , m_size(std::uint64_t(bytes.size()))
    {
    }

    // Must succeed before object() or reference() is called. It fills the sizes, object count, top
    // index and table offset from the trailer.
    std::optional<QString> readTrailer()
    {
        // At least 40 bytes are needed: the 8-byte header plus the 32-byte trailer.
        if (m_size < std::uint64_t(kHeaderSize + kTrailerSize))
            return QStringLiteral("binary plist too short");
        const unsigned char *trailer = m_data + m_size - kTrailerSize;
        m_offsetSize = trailer[6];
        m_refSize = trailer[7];
        m_objectCount = readBigEndian(trailer + 8, 8);
        m_top = readBigEndian(trailer + 16, 8);
        m_tableAt = readBigEndian(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            return QStringLiteral("binary plist with bad integer sizes");
        const std::uint64_t end = m_size - kTrailerSize;
        // The table must lie between the header and the trailer and hold objectCount entries.
        // Dividing avoids overflow: with 20 bytes before the trailer and 2-byte offsets, at most
        // 10 objects pass.
        if (m_tableAt < std::uint64_t(kHeaderSize) || m_tableAt > end || m_objectCount == 0 ||
            m_objectCount > (end - m_tableAt) / m_offsetSize || m_top >= m_objectCount)
            return QStringLiteral("binary plist with a bad offset table");
        return std::nullopt;
    }

    // The object's header and extent; none when it lies outside the object area.
    std::optional<BinaryObject> object(std::uint64_t index) const
    {
        const std::uint64_t at =
            readBigEndian(m_data + m_tableAt + index * m_offsetSize, m_offsetSize);
        if (at < std::uint64_t(kHeaderSize) || at >= m_tableAt)
            return std::nullopt;
        const unsigned char marker = m_data[at];
        const int type = marker >> 4;
        const int low = marker & 0x0f;
        std::uint64_t length = std::uint64_t(low);
        std::uint64_t header = 1;
        // A low nibble of 0xF on these types means the length follows as an integer marker 0x1n
        // with 2^n bytes, where n is at most 3. For example, 0x11 0x01 0x2C gives a length of 300
        // and a 4-byte header.
        if (low == 0x0f && type >= 0x4 && type != 0x8) {
            if (at + 2 > m_tableAt || (m_data[at + 1] >> 4) != 0x1 || (m_data[at + 1] & 0x0f) > 3)
                return std::nullopt;
            const int size = 1 << (m_data[at + 1] & 0x0f);
            if (at + 2 + std::uint64_t(size) > m_tableAt)
                return std::nullopt;
            length = readBigEndian(m_data + at + 2, size);
            header = 2 + std::uint64_t(size);
        }
        // Bytes left between the object's header and the offset table.
        const std::uint64_t room = m_tableAt - at - header;
        BinaryObject object;
        std::uint64_t bytes = 0;
        switch (type) {
        case 0x0:
            bytes = 0;
            break;
        case 0x1:
        case 0x2:
            if (low > 4)
                return std::nullopt;
            bytes = std::uint64_t(1) << low;
            break;
        case 0x3:
            bytes = 8;
            break;
        case 0x4:
        case 0x5:
        case 0x7:
            // These sizes count toward the expanded bytes.
            bytes = object.payload = length;
            break;
        case 0x6:
            // Checked before doubling so that the product cannot overflow.
            if (length > room / 2)
                return std::nullopt;
            bytes = object.payload = length * 2;
            break;
        case 0x8:
            bytes = std::uint64_t(low) + 1;
            break;
        case 0xA:
        case 0xC:
        case 0xD: {
            // Type 0xD holds a key and a value per entry, so it has twice as many references.
            // Checking length against room first keeps the doubled count from overflowing.
            const std::uint64_t refs = type == 0xD ? length * 2 : length;
            if (length > room || refs > room / m_refSize)
                return std::nullopt;
            object.refsAt = at + header;
            object.refCount = refs;
            bytes = refs * m_refSize;
            break;
        }
        default:
            return std::nullopt;
        }
        // The object's contents must also end before the offset table.
        if (bytes > room)
            return std::nullopt;
        return object;
    }

    // i must be below the object's refCount, and refsAt was validated by object().
    [[nodiscard]] std::uint64_t reference(const BinaryObject &object, std::uint64_t i) const
    {
        return readBigEndian(m_data + object.refsAt + i * m_refSize, m_refSize);
    }

    [[nodiscard]] std::uint64_t objectCount() const { return m_objectCount; }
    [[nodiscard]] std::uint64_t top() const { return m_top; }

private:
    const unsigned char *m_data;
    std::uint64_t m_size;
    int m_offsetSize = 0;
    int m_refSize = 0;
    std::uint64_t m_objectCount = 0;
    std::uint64_t m_top = 0;
    std::uint64_t m_tableAt = 0;
};

} // namespace

// Size is checked first. Anything not starting with "bplist" is treated as XML.
std::optional<QString> PlistGuard::refusal(const QByteArray &bytes, const Limits &limits)
{
    if (bytes.size() > limits.maxBytes)
        return QStringLiteral("larger than %1 bytes").arg(limits.maxBytes);
    if (bytes.startsWith("bplist"))
        return checkBinary(bytes, limits);
    return checkXml(bytes, limits);
}

std::optional<QString> PlistGuard::checkBinary(const QByteArray &bytes, const Limits &limits)
{
    BinaryPlist plist(bytes);
    if (auto bad = plist.readTrailer())
        return bad;
    struct Frame {
        std::uint64_t index;
        BinaryObject object;
        std::uint64_t next = 0;
    };
    // The walk visits the tree libplist would build: a shared object once per reference.
    std::vector<Frame> path;
    // Marks objects on the current stack. Meeting one again there is a cycle, while meeting it
    // elsewhere is allowed and counted again.
    std::vector<bool> onPath(plist.objectCount(), false);
    std::int64_t nodes = 0;
    std::int64_t expanded = 0;
    const auto enter = [&](std::uint64_t index) -> std::optional<QString> {
        if (index >= plist.objectCount())
            return QStringLiteral("binary plist refers to a missing object");
        if (onPath[index])
            return QStringLiteral("binary plist contains itself");
        const auto object = plist.object(index);
        if (!object)
            return QStringLiteral("binary plist with a damaged object");
        if (++nodes > limits.maxNodes)
            return QStringLiteral("binary plist expands to more than %1 objects")
                .arg(limits.maxNodes);
        // Each object's payload is capped at 2^40, so the signed total stays in range across up to
        // maxNodes additions.
        expanded += std::int64_t(std::min<std::uint64_t>(object->payload, 1ULL << 40));
        if (expanded > limits.maxExpandedBytes)
            return QStringLiteral("binary plist expands to more than %1 bytes")
                .arg(limits.maxExpandedBytes);
        // The path holds the open containers. Once maxDepth are open, entering any further object
        // is refused.
        if (int(path.size()) >= limits.maxDepth)
            return QStringLiteral("nested deeper than %1 levels").arg(limits.maxDepth);
        // Objects without references are counted but never pushed.
        if (object->refCount == 0)
            return std::nullopt;
        onPath[index] = true;
        path.push_back({index, *object});
        return std::nullopt;
    };
    if (auto bad = enter(plist.top()))
        return bad;
    while (!path.empty()) {
        // frame is used only before enter(), because pushing a new frame may move the vector.
        Frame &frame = path.back();
        if (frame.next == frame.object.refCount) {
            onPath[frame.index] = false;
            path.pop_back();
            continue;
        }
        // frame.next advances before enter(), so the parent resumes at its next reference.
        const std::uint64_t child = plist.reference(frame.object, frame.next++);
        if (auto bad = enter(child))
            return bad;
    }
    return std::nullopt;
}

std::optional<QString> PlistGuard::checkXml(const QByteArray &bytes, const Limits &limits)
{
    // Entities can expand without bound; an Info.plist has no reason to declare any.
    if (bytes.contains("<!ENTITY"))
        return QStringLiteral("XML plist declares entities");
    // Returns the index just past the terminator. If there is no terminator it returns the end of
    // the data, which ends the scan.
    const auto skipPast = [&bytes](qsizetype from, const char *end) {
        const qsizetype at = bytes.indexOf(end, from);
        return at < 0 ? bytes.size() : at + qsizetype(qstrlen(end));
    };
    int depth = 0;
    qsizetype i = 0;
    while ((i = bytes.indexOf('<', i)) >= 0) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
        if (rest.startsWith("<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = skipPast(i + 2, "?>");
        } else if (rest.startsWith("<!")) {
            i = skipPast(i + 2, ">");
        } else if (rest.startsWith("</")) {
            // Malformed input can drive depth below zero, and that is not refused.
            --depth;
            i = skipPast(i + 2, ">");
        } else {
            const qsizetype close = bytes.indexOf('>', i + 1);
            // A tag that never closes ends the scan without a refusal.
            if (close < 0)
                break;
            // Self-closing tags such as <true/> do not nest. For example, <dict><array> reaches a
            // depth of 2.
            if (bytes.at(close - 1) != '/' && ++depth > limits.maxDepth)
                return QStringLiteral("nested deeper than %1 levels").arg(limits.maxDepth);
            i = close + 1;
        }
    }
    return std::nullopt;
}

} // namespace velmora
