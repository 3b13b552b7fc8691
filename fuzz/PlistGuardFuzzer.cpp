// libFuzzer target: PlistGuard on arbitrary bytes, then libplist on whatever it lets through.
// The first byte picks how the rest is read: as it is, or as the objects of a binary plist
// whose trailer the target writes, so the fuzzer reaches object graphs (shared references,
// cycles, depth) instead of spending its time on trailers.
#include "velmora/discovery/PlistGuard.h"

#include <plist/plist.h>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray bigEndian(std::uint64_t value, int size)
{
    QByteArray out(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        out[i] = char(value & 0xff);
    return out;
}

// Objects are 1 + refs*1 bytes each: the byte after a marker selects the next object.
QByteArray asBinaryPlist(const QByteArray &body)
{
    QByteArray out("bplist00");
    QByteArray table;
    std::uint64_t count = 0;
    for (qsizetype i = 0; i < body.size() && count < 255;) {
        table += char(out.size() & 0xff);
        const unsigned char marker = static_cast<unsigned char>(body[i]);
        const int refs = (marker >> 4) == 0xA   ? (marker & 0x0f)
                         : (marker >> 4) == 0xD ? 2 * (marker & 0x0f)
                                                : 0;
        const qsizetype take = std::min<qsizetype>(1 + refs, body.size() - i);
        out += body.mid(i, take);
        i += take;
        ++count;
        if (out.size() > 250)
            break;
    }
    const std::uint64_t tableAt = std::uint64_t(out.size());
    out += table;
    out += QByteArray(6, '\0') + char(1) + char(1);
    out += bigEndian(count, 8) + bigEndian(0, 8) + bigEndian(tableAt, 8);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray raw(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QByteArray bytes = data[0] & 1 ? asBinaryPlist(raw) : raw;
    velmora::PlistGuard::Limits limits;
    limits.maxNodes = 20'000;
    limits.maxExpandedBytes = 1 << 20;
    if (velmora::PlistGuard::refusal(bytes, limits))
        return 0;
    // What the guard lets through must be safe for libplist: no crash, no blow-up.
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    if (root)
        plist_free(root);
    return 0;
}
