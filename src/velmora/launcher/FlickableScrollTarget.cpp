/*
 * Wraps a QML Flickable as a ScrollTarget by reading and writing its geometry properties by name.
 * Every read goes through number(), which returns 0 once the flickable is gone. A scroll request
 * computes the smallest move that brings a rectangle into view and clamps it to the scrollable
 * range. It then either starts the one property animation or sets the content position at once.
 * Content moves from any source are passed on through contentOffsetChanged.
 */
#include "velmora/launcher/FlickableScrollTarget.h"

#include <QPropertyAnimation>

#include <algorithm>

namespace velmora {

FlickableScrollTarget::FlickableScrollTarget(QObject *flickable, QObject *parent,
                                             Qt::Orientation orientation)
    : ScrollTarget(parent)
    , m_flickable(flickable)
    , m_orientation(orientation)
    , m_animation(new QPropertyAnimation(this))
{
    m_animation->setTargetObject(flickable);
    // The single animation is bound to one axis for the object's whole life, chosen by the
    // orientation given here.
    m_animation->setPropertyName(orientation == Qt::Vertical ? "contentY" : "contentX");
    m_animation->setDuration(kAnimationMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    // Flickable's notifiers are found by name: the type is private to Qt Quick.
    connect(flickable, SIGNAL(contentYChanged()), this, SLOT(flickableMoved()));
    // Both axes are watched whatever the orientation, so any content move is reported.
    connect(flickable, SIGNAL(contentXChanged()), this, SLOT(flickableMoved()));
    // Gone with its view: the proxy holds us weakly and sees the scroll view disappear.
    connect(flickable, &QObject::destroyed, this, &QObject::deleteLater);
}

double FlickableScrollTarget::number(const char *property) const
{
    return m_flickable ? m_flickable->property(property).toDouble() : 0.0;
}

QSizeF FlickableScrollTarget::visibleSize() const
{
    return {number("width"), number("height")};
}

QMarginsF FlickableScrollTarget::contentInsets() const
{
    return {};
}

QSizeF FlickableScrollTarget::documentSize() const
{
    // The horizontal document width includes both margins, to match documentX's shift by
    // leftMargin.
    if (m_orientation == Qt::Horizontal)
        return {number("leftMargin") + number("contentWidth") + number("rightMargin"),
                number("contentHeight")};
    return {number("contentWidth"), number("contentHeight")};
}

QPointF FlickableScrollTarget::contentOffset() const
{
    if (m_orientation == Qt::Horizontal)
        return {documentX(number("contentX")), number("contentY")};
    return {number("contentX"), number("contentY")};
}

double FlickableScrollTarget::documentX(double contentX) const
{
    // Removes the view's origin and adds the leading margin. For example, contentX -300 with
    // originX -300 and leftMargin 16 gives document x 16.
    return contentX - number("originX") + number("leftMargin");
}

void FlickableScrollTarget::scrollHorizontally(const QRectF &rect, bool animated)
{
    const double left = contentOffset().x();
    const double width = number("width");
    double target = left;
    // This is the smallest move. A rect left of the view aligns its left edge, and one past the
    // right edge aligns its right edge; otherwise the view stays. For example, view left 0, width
    // 400 and rect 350 to 450 give a target of 50.
    if (rect.left() < left)
        target = rect.left();
    else if (rect.right() > left + width)
        target = rect.right() - width;
    target = std::clamp(target, 0.0, std::max(0.0, documentSize().width() - width));
    // Back from the document to the view's own contentX.
    const double from = number("contentX");
    // The inverse of documentX, so the value written is in the flickable's own contentX
    // coordinates.
    const double to = target + number("originX") - number("leftMargin");
    // Stopping first lets a new request replace a running animation instead of competing with it.
    m_animation->stop();
    if (animated && m_animationsEnabled && to != from) {
        m_animation->setStartValue(from);
        m_animation->setEndValue(to);
        m_animation->start();
    } else {
        m_flickable->setProperty("contentX", to);
    }
}

void FlickableScrollTarget::scrollRectToVisible(const QRectF &rect, bool animated)
{
    if (!m_flickable)
        return;
    if (m_orientation == Qt::Horizontal) {
        scrollHorizontally(rect, animated);
        return;
    }
    const double top = number("contentY");
    const double height = number("height");
    double target = top;
    if (rect.top() < top)
        target = rect.top();
    else if (rect.bottom() > top + height)
        target = rect.bottom() - height;
    // Vertically, contentY is used directly as the document offset. The 0 floor keeps content
    // shorter than the view pinned at the top.
    const double limit = std::max(0.0, number("contentHeight") - height);
    target = std::clamp(target, 0.0, limit);
    m_animation->stop();
    if (animated && m_animationsEnabled && target != top) {
        m_animation->setStartValue(top);
        m_animation->setEndValue(target);
        m_animation->start();
    } else {
        m_flickable->setProperty("contentY", target);
    }
}

void FlickableScrollTarget::flickableMoved()
{
    emit contentOffsetChanged(contentOffset());
}

} // namespace velmora
