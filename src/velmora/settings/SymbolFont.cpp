/*
 * Makes the symbol font available to QML and turns symbol names into glyphs through kestrelkit's
 * shared SFSymbols table. The constructor loads the font file only when the font database lacks
 * the family.
 */
#include "velmora/settings/SymbolFont.h"

#include "kestrelkit/Logger.h"
#include "kestrelkit/SFSymbols.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace velmora {

SymbolFont::SymbolFont(QObject *parent)
    : QObject(parent)
{
    // fontconfig normally knows the installed font; load the file when it does not.
    const QString file = QString::fromLatin1(kestrelkit::SFSymbols::kDefaultFontFile);
    // Skipped without a QGuiApplication, because QFontDatabase needs one. A negative id from
    // addApplicationFont means the file failed to load, and only then is an error logged.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
        !QFontDatabase::families().contains(family()) &&
        QFontDatabase::addApplicationFont(file) < 0) {
        kestrelkit::Logger(QStringLiteral("SymbolFont"))
            .error(QStringLiteral("Symbol font not found at %1").arg(file));
    }
}

QString SymbolFont::glyph(const QString &symbolName)
{
    return kestrelkit::SFSymbols::shared().glyph(symbolName);
}

QString SymbolFont::family()
{
    return QString::fromLatin1(kestrelkit::SFSymbols::kFontFamily);
}

} // namespace velmora
