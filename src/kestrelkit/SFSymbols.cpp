/*
 * Builds a catalogue of icon-font glyph names and codepoints by parsing a SCSS map at
 * construction, and maps the app's stored symbol names onto it through a fixed alias table.
 * Construction fills m_names (unique and sorted) and m_codepoints; afterwards every member is
 * const, so shared()'s single instance is only ever read. resolve tries the name as given, then
 * its alias. glyph turns the resolved name into a one-character string, or into the placeholder
 * glyph when neither is known.
 */
#include "kestrelkit/SFSymbols.h"

#include "kestrelkit/Logger.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace kestrelkit {

namespace {

// Symbol names used by the screens and the store categories, each drawn by the closest
// Material glyph.
const QHash<QString, QString> kAliases = {
    {QStringLiteral("magnifyingglass"), QStringLiteral("search")},
    {QStringLiteral("ellipsis"), QStringLiteral("more_horiz")},
    {QStringLiteral("ellipsis.circle"), QStringLiteral("more_horiz")},
    {QStringLiteral("viewfinder"), QStringLiteral("center_focus_weak")},
    {QStringLiteral("square.grid.2x2"), QStringLiteral("grid_view")},
    {QStringLiteral("rectangle.grid.1x2"), QStringLiteral("view_agenda")},
    {QStringLiteral("arrow.up.left.and.arrow.down.right"), QStringLiteral("open_in_full")},
    {QStringLiteral("gear"), QStringLiteral("settings")},
    {QStringLiteral("envelope"), QStringLiteral("mail_outline")},
    {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("sync")},
    {QStringLiteral("folder"), QStringLiteral("folder")},
    {QStringLiteral("folder.fill"), QStringLiteral("folder")},
    {QStringLiteral("tag"), QStringLiteral("label")},
    {QStringLiteral("pin.fill"), QStringLiteral("push_pin")},
    {QStringLiteral("pin.slash.fill"), QStringLiteral("push_pin")},
    {QStringLiteral("eye.fill"), QStringLiteral("visibility")},
    {QStringLiteral("eye.slash.fill"), QStringLiteral("visibility_off")},
    {QStringLiteral("chevron.down"), QStringLiteral("expand_more")},
    {QStringLiteral("chevron.left"), QStringLiteral("chevron_left")},
    {QStringLiteral("pencil.line"), QStringLiteral("edit")},
    {QStringLiteral("arrow.up"), QStringLiteral("arrow_upward")},
    {QStringLiteral("arrow.down"), QStringLiteral("arrow_downward")},
    {QStringLiteral("questionmark.circle.fill"), QStringLiteral("help")},
    {QStringLiteral("arrowshape.zigzag.forward.fill"), QStringLiteral("bolt")},
    {QStringLiteral("bolt.circle.fill"), QStringLiteral("bolt")},
    {QStringLiteral("book.closed.fill"), QStringLiteral("menu_book")},
    {QStringLiteral("book.fill"), QStringLiteral("auto_stories")},
    {QStringLiteral("briefcase.fill"), QStringLiteral("work")},
    {QStringLiteral("camera.fill"), QStringLiteral("photo_camera")},
    {QStringLiteral("car.fill"), QStringLiteral("directions_car")},
    {QStringLiteral("checkerboard.rectangle"), QStringLiteral("grid_on")},
    {QStringLiteral("checkmark.circle.fill"), QStringLiteral("check_circle")},
    {QStringLiteral("cloud.sun.fill"), QStringLiteral("wb_cloudy")},
    {QStringLiteral("cross.fill"), QStringLiteral("local_hospital")},
    {QStringLiteral("dice.fill"), QStringLiteral("casino")},
    {QStringLiteral("dice"), QStringLiteral("casino")},
    {QStringLiteral("dollarsign.circle.fill"), QStringLiteral("monetization_on")},
    {QStringLiteral("figure.run"), QStringLiteral("directions_run")},
    {QStringLiteral("flame.fill"), QStringLiteral("local_fire_department")},
    {QStringLiteral("gamecontroller.fill"), QStringLiteral("sports_esports")},
    {QStringLiteral("globe"), QStringLiteral("public")},
    {QStringLiteral("graduationcap.fill"), QStringLiteral("school")},
    {QStringLiteral("hammer.fill"), QStringLiteral("build")},
    {QStringLiteral("heart.fill"), QStringLiteral("favorite")},
    {QStringLiteral("house.fill"), QStringLiteral("home")},
    {QStringLiteral("leaf.fill"), QStringLiteral("eco")},
    {QStringLiteral("map.fill"), QStringLiteral("map")},
    {QStringLiteral("music.note"), QStringLiteral("music_note")},
    {QStringLiteral("music.note.list"), QStringLiteral("queue_music")},
    {QStringLiteral("newspaper.fill"), QStringLiteral("newspaper")},
    {QStringLiteral("paintbrush.fill"), QStringLiteral("brush")},
    {QStringLiteral("person.2.fill"), QStringLiteral("people")},
    {QStringLiteral("person.fill.questionmark"), QStringLiteral("person_search")},
    {QStringLiteral("puzzlepiece.fill"), QStringLiteral("extension")},
    {QStringLiteral("sportscourt.fill"), QStringLiteral("sports_basketball")},
    {QStringLiteral("star.fill"), QStringLiteral("star")},
    {QStringLiteral("suit.spade.fill"), QStringLiteral("style")},
    {QStringLiteral("textformat.abc"), QStringLiteral("abc")},
    {QStringLiteral("tv.fill"), QStringLiteral("tv")},
    {QStringLiteral("video.fill"), QStringLiteral("videocam")},
    {QStringLiteral("wrench.and.screwdriver.fill"), QStringLiteral("handyman")},
    {QStringLiteral("airplane"), QStringLiteral("flight")},
    // The settings window and the onboarding.
    {QStringLiteral("gearshape"), QStringLiteral("settings")},
    {QStringLiteral("lock"), QStringLiteral("lock")},
    {QStringLiteral("info.circle"), QStringLiteral("info_outline")},
    {QStringLiteral("plus.circle.fill"), QStringLiteral("add_circle")},
    {QStringLiteral("trash"), QStringLiteral("delete")},
    {QStringLiteral("menucard"), QStringLiteral("menu_book")},
    // Ctrl plays Command's part on this platform, so its key cap shows the Ctrl glyph.
    {QStringLiteral("command"), QStringLiteral("keyboard_control_key")},
    {QStringLiteral("option"), QStringLiteral("keyboard_option_key")},
    {QStringLiteral("space"), QStringLiteral("space_bar")},
    {QStringLiteral("fireworks"), QStringLiteral("celebration")},
    {QStringLiteral("arrow.right"), QStringLiteral("arrow_forward")},
    {QStringLiteral("arrow.left"), QStringLiteral("arrow_back")},
    {QStringLiteral("checkmark"), QStringLiteral("check")},
    {QStringLiteral("doc.on.doc"), QStringLiteral("content_copy")},
    {QStringLiteral("keyboard"), QStringLiteral("keyboard")},
    {QStringLiteral("exclamationmark.triangle"), QStringLiteral("warning")},
};

} // namespace

SFSymbols::SFSymbols(const QString &mapFile)
{
    QFile file(mapFile);
    // An unreadable map logs an error and leaves both containers empty. isEmpty is then true and
    // every glyph call returns the placeholder.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Logger(QStringLiteral("SFSymbols"))
            .error(QStringLiteral("Cannot read the symbol map %1").arg(mapFile));
        return;
    }
    // Entries look like:	"push_pin": f10d,
    static const QRegularExpression entry(
        QStringLiteral(R"re(^\s*"([^"]+)"\s*:\s*([0-9a-fA-F]{2,6})\s*,?\s*$)re"));
    // The file is read whole as UTF-8 and split on newlines. Text mode has already turned CRLF
    // into LF, so a trailing carriage return cannot defeat the $ anchor.
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString &line : text.split(u'\n')) {
        // Lines that are not a quoted name, a colon and 2 to 6 hex digits with an optional
        // trailing comma, such as comments or blank lines, are skipped.
        const auto match = entry.match(line);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        // The digits are read as hex, so "f10d" gives 61709. A zero value is dropped as though the
        // line had not matched.
        const uint codepoint = match.capturedView(2).toUInt(&ok, 16);
        if (!ok || codepoint == 0)
            continue;
        const QString name = match.captured(1);
        // A duplicate name keeps a single entry in m_names, but the later codepoint wins in the
        // hash.
        if (!m_codepoints.contains(name))
            m_names.append(name);
        m_codepoints.insert(name, char32_t(codepoint));
    }
    // Sorting once here lets names() and allSymbols() return ascending order without sorting on
    // each call.
    std::sort(m_names.begin(), m_names.end());
}

const SFSymbols &SFSymbols::shared()
{
    // Read on first use; a function-local static is initialised once, even if several threads call
    // this first.
    static const SFSymbols symbols(QString::fromLatin1(kDefaultMapFile));
    return symbols;
}

const QHash<QString, QString> &SFSymbols::aliases()
{
    // The table is fixed and not checked against the catalogue, so an alias target may be absent
    // from a given map; resolve accounts for that.
    return kAliases;
}

QString SFSymbols::resolve(const QString &name) const
{
    // A catalogue name wins over an alias of the same spelling, so "folder" resolves to itself
    // whenever the map has it.
    if (m_codepoints.contains(name))
        return name;
    // An unknown name gives an empty alias, which is never a catalogue key because the pattern
    // needs at least one character in the name. The same contains check also rejects aliases whose
    // target the map lacks, so both cases return empty.
    const QString alias = kAliases.value(name);
    return m_codepoints.contains(alias) ? alias : QString();
}

QString SFSymbols::glyph(const QString &name) const
{
    const QString resolved = resolve(name);
    // The placeholder is used only when resolve fails. A resolved name has an entry, so value()
    // does not fall back to its zero default here.
    const char32_t codepoint =
        resolved.isEmpty() ? char32_t(kPlaceholderCodepoint) : m_codepoints.value(resolved);
    // fromUcs4 encodes one code point; above U+FFFF the string holds a surrogate pair, so its
    // length is 2.
    return QString::fromUcs4(&codepoint, 1);
}

} // namespace kestrelkit
