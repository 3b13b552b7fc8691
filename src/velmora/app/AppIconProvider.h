#pragma once

#include "velmora/platform/IconCache.h"

#include <QQuickAsyncImageProvider>
#include <QThreadPool>

namespace velmora {

// Serves "image://appicon/<path>" to the tiles: the icon decoded at the size the tile asks
// for (its drawn size times the device pixel ratio), on worker threads so the main thread
// never waits for a disk read or an SVG render. More than one worker: an icon on a slow
// disk holds up only its own request.
class AppIconProvider final : public QQuickAsyncImageProvider {
public:
    AppIconProvider();
    ~AppIconProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id,
                                              const QSize &requestedSize) override;

private:
    IconCache m_cache;
    QThreadPool m_pool;
};

} // namespace velmora
