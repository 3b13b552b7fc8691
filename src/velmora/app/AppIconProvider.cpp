#include "velmora/app/AppIconProvider.h"

#include "velmora/library/AppRecord.h"

#include <QRunnable>
#include <QUrl>

namespace velmora {

namespace {

class IconResponse final : public QQuickImageResponse, public QRunnable {
public:
    IconResponse(IconCache &cache, QString path, int size)
        : m_cache(cache)
        , m_path(std::move(path))
        , m_size(size)
    {
        setAutoDelete(false);
    }

    void run() override
    {
        m_image = m_cache.icon(m_path, m_size);
        emit finished();
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    IconCache &m_cache;
    QString m_path;
    int m_size;
    QImage m_image;
};

// Enough for every icon on a large screen at 2x; older ones are decoded again from the
// small PNGs on disk.
constexpr qint64 kMemoryBudget = 16 * 1024 * 1024;

// Sizes are rounded up to a step so that small layout changes reuse decoded icons.
int iconSize(QSize requested)
{
    const int wanted = requested.isValid() && !requested.isEmpty()
                           ? std::max(requested.width(), requested.height())
                           : AppRecord::kIconSize;
    return std::clamp((wanted + 7) / 8 * 8, 16, 512);
}

} // namespace

AppIconProvider::AppIconProvider()
    : m_cache(IconCache::defaultFolder(), kMemoryBudget)
{
    m_pool.setMaxThreadCount(3);
}

AppIconProvider::~AppIconProvider()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QQuickImageResponse *AppIconProvider::requestImageResponse(const QString &id,
                                                           const QSize &requestedSize)
{
    auto *response =
        new IconResponse(m_cache, QUrl::fromPercentEncoding(id.toUtf8()), iconSize(requestedSize));
    m_pool.start(response);
    return response;
}

} // namespace velmora
