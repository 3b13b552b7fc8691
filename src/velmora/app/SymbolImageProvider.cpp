/*
 * Renders a named symbol from the symbol font into a square, transparent image, for QML image
 * sources. The image id is percent-decoded into a symbol name, and SFSymbols supplies the
 * character drawn centred in black at the full side length.
 */
#include "velmora/app/SymbolImageProvider.h"

#include "kestrelkit/SFSymbols.h"

#include <QFont>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace velmora {

SymbolImageProvider::SymbolImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage SymbolImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The side is the larger requested dimension: a request of 16×24 gives a 24×24 image, and an
    // unspecified or zero request gives kDefaultSize.
    const int side = std::max(requestedSize.width(), requestedSize.height()) > 0
                         ? std::max(requestedSize.width(), requestedSize.height())
                         : kDefaultSize;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QString::fromLatin1(kestrelkit::SFSymbols::kFontFamily));
    font.setPixelSize(side);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // No name: an empty image of the same size, which keeps menu texts aligned.
    const QString name = QUrl::fromPercentEncoding(id.toUtf8());
    if (!name.isEmpty())
        painter.drawText(image.rect(), Qt::AlignCenter,
                         kestrelkit::SFSymbols::shared().glyph(name));
    painter.end();
    // Reports the actual size back to QML, which may differ from the requested one.
    if (size)
        *size = image.size();
    return image;
}

} // namespace velmora
