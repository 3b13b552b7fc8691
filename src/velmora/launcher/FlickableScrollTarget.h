#pragma once

#include "velmora/launcher/ScrollTarget.h"

#include <QPointer>

class QPropertyAnimation;

namespace velmora {

// Adapts a QML Flickable (read through its properties: contentX/Y, contentWidth/Height,
// width, height) to the ScrollTarget a ScrollViewProxy acts on. Animated scrolls run
// a 0.3 s animation of contentY, or of contentX for a horizontal one. Main thread only.
class FlickableScrollTarget final : public ScrollTarget {
    Q_OBJECT
public:
    explicit FlickableScrollTarget(QObject *flickable, QObject *parent = nullptr,
                                   Qt::Orientation orientation = Qt::Vertical);

    // Horizontal: the document starts at the leading margin, wherever the view's origin is
    // (a right-to-left list lays its items out at negative x). An item's x in the view's
    // content, in the document's coordinates.
    [[nodiscard]] double documentX(double contentX) const;

    [[nodiscard]] QSizeF visibleSize() const override;
    [[nodiscard]] QMarginsF contentInsets() const override;
    [[nodiscard]] QSizeF documentSize() const override;
    [[nodiscard]] QPointF contentOffset() const override;
    void scrollRectToVisible(const QRectF &rect, bool animated) override;

    [[nodiscard]] QObject *flickable() const { return m_flickable; }
    // Off when the desktop asks for no animations: animated scrolls then jump.
    void setAnimationsEnabled(bool enabled) { m_animationsEnabled = enabled; }

private slots:
    void flickableMoved();

private:
    [[nodiscard]] double number(const char *property) const;

    void scrollHorizontally(const QRectF &rect, bool animated);

    QPointer<QObject> m_flickable;
    Qt::Orientation m_orientation;
    bool m_animationsEnabled = true;
    QPropertyAnimation *m_animation;
};

} // namespace velmora
