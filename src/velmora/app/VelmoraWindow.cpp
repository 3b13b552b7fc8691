#include "velmora/app/VelmoraWindow.h"

#include "velmora/platform/BlurBehind.h"

#include "kestrelkit/NotificationCenter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// How long a Wayland focus loss must last before the launcher hides.
constexpr int kFocusBlipMs = 150;

// QWindow's own "no maximum size".
constexpr int kNoMaximum = (1 << 24) - 1;

constexpr Qt::KeyboardModifiers kRoutedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

void post(const char *name, const QVariantMap &userInfo = {})
{
    kestrelkit::NotificationCenter::defaultCenter().post(QString::fromLatin1(name), userInfo);
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

// Modifiers after the event. QKeyEvent already folds in Shift/Control/Alt/Meta keys
// themselves; the Super keys carry Meta but are not folded in.
Qt::KeyboardModifiers modifiersAfter(const QKeyEvent *event)
{
    Qt::KeyboardModifiers mods = event->modifiers();
    if (event->key() == Qt::Key_Super_L || event->key() == Qt::Key_Super_R)
        mods.setFlag(Qt::MetaModifier, event->type() == QEvent::KeyPress);
    return mods & kRoutedModifiers;
}

// The top-row digit of the event, if any. On X11 the hardware key decides (evdev codes
// 10..19 are 1..9, 0 whatever the layout prints on them); elsewhere the Qt key does,
// keypad digits excluded.
std::optional<QChar> topRowDigit(const QKeyEvent *event)
{
    static const bool onXcb = QGuiApplication::platformName() == QLatin1String("xcb");
    const quint32 scan = event->nativeScanCode();
    if (onXcb && scan >= 10 && scan <= 19)
        return scan == 19 ? QChar(u'0') : QChar(char16_t(u'1' + (scan - 10)));
    if (event->modifiers().testFlag(Qt::KeypadModifier))
        return std::nullopt;
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        return QChar(char16_t(u'0' + (event->key() - Qt::Key_0)));
    return std::nullopt;
}

const char *arrowOrEscape(int key)
{
    // In a right-to-left layout the grid is mirrored: the arrow keys follow what is seen.
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        if (key == Qt::Key_Left)
            key = Qt::Key_Right;
        else if (key == Qt::Key_Right)
            key = Qt::Key_Left;
    }
    switch (key) {
    case Qt::Key_Up:
        return "keyboardPressedUp";
    case Qt::Key_Down:
        return "keyboardPressedDown";
    case Qt::Key_Left:
        return "keyboardPressedLeft";
    case Qt::Key_Right:
        return "keyboardPressedRight";
    case Qt::Key_Escape:
        return "keyboardPressedEscape";
    default:
        return nullptr;
    }
}

} // namespace

VelmoraWindow::VelmoraWindow(QWindow *parent)
    : QQuickWindow(parent)
    , m_pointer([] { return QCursor::pos(); })
{
    QSurfaceFormat format = this->format();
    format.setAlphaBufferSize(8);
    setFormat(format);
    setColor(Qt::transparent);
    setMinimumSize(QSize(kMinimumWidth, kMinimumHeight));
    setListedInTaskbar(false);

    // Clicking elsewhere or starting an application hides the launcher. Only a window
    // that became active since it was shown counts: X11 delivers the deactivation of an
    // earlier showing up to 400 ms late (Qt waits that long for a focus-in), and it
    // would hide the launcher again right after a quick re-show. A tile dragged out of
    // the grid takes the focus away too (the drag grabs the pointer) while our own button
    // is still held: the launcher must stay for its drop targets.
    connect(this, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            m_activatedSinceShown = false;
    });
    connect(this, &QWindow::activeChanged, this, [this] {
        if (!isVisible())
            return;
        if (isActive()) {
            m_activatedSinceShown = true;
        } else if (m_activatedSinceShown && QGuiApplication::mouseButtons() == Qt::NoButton) {
            // Wayland compositors take the keyboard focus away for a moment when a
            // keyboard joins the seat or its keymap changes (sway does for wtype): only a
            // focus that stays away hides the launcher.
            if (!placedByCompositor()) {
                hide();
                return;
            }
            QTimer::singleShot(kFocusBlipMs, this, [this] {
                if (isVisible() && !isActive())
                    hide();
            });
        }
    });
}

void VelmoraWindow::setListedInTaskbar(bool listed)
{
    Qt::WindowFlags f = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    f |= listed ? Qt::Window : Qt::Tool;
    if (flags() != f)
        setFlags(f);
}

void VelmoraWindow::setShowingPopover(bool showing)
{
    if (m_showingPopover == showing)
        return;
    m_showingPopover = showing;
    emit showingPopoverChanged();
}

void VelmoraWindow::setResizable(bool on)
{
    if (m_resizable == on)
        return;
    m_resizable = on;
    if (!on)
        m_resizeEdges = {};
    emit resizableChanged();
}

void VelmoraWindow::setContainsPointer(bool contains)
{
    if (m_containsPointer == contains)
        return;
    m_containsPointer = contains;
    emit containsPointerChanged();
}

std::optional<QRect> VelmoraWindow::screenFrameUnder(const QList<QRect> &frames,
                                                     const QPoint &pointer,
                                                     std::optional<QRect> primary)
{
    for (const QRect &frame : frames) {
        if (frame.contains(pointer))
            return frame;
    }
    return primary;
}

std::optional<QRect> VelmoraWindow::screenFrameAt(const QPoint &pointer)
{
    QList<QRect> frames;
    for (const QScreen *screen : QGuiApplication::screens())
        frames.append(screen->geometry());
    std::optional<QRect> primary;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        primary = screen->geometry();
    return screenFrameUnder(frames, pointer, primary);
}

std::optional<QRect> VelmoraWindow::availableFrameAt(const QPoint &pointer)
{
    const auto frame = screenFrameAt(pointer);
    if (!frame)
        return std::nullopt;
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->geometry() == *frame)
            return screen->availableGeometry();
    return frame;
}

QSize VelmoraWindow::fitInto(QWindow &window, const QSize &size, const QRect &available)
{
    const QSize fitted = size.boundedTo(available.size());
    window.setMinimumSize(window.minimumSize().boundedTo(fitted));
    return fitted;
}

std::optional<QRect> VelmoraWindow::screenFrameUnderPointer() const
{
    return screenFrameAt(m_pointer());
}

QRect VelmoraWindow::frameAbout(const QPointF &centre, const QSize &size) const
{
    const QPoint origin(int(std::lround(centre.x() - size.width() / 2.0)),
                        int(std::lround(centre.y() - size.height() / 2.0)));
    return QRect(origin, size);
}

void VelmoraWindow::center()
{
    const auto frame = screenFrameUnderPointer();
    if (!frame) {
        // No screen at all: nothing to centre on; leave the window where the platform put it.
        return;
    }
    const QRect available = availableFrameAt(m_pointer()).value_or(*frame);
    const QSize fitted = fitInto(*this, size(), available);
    // Centred on the screen, unless that would put part of the window off its free area.
    QRect placed = frameAbout(QRectF(*frame).center(), fitted);
    if (!available.contains(placed))
        placed = frameAbout(QRectF(available).center(), fitted);
    m_preciseCenter = QRectF(placed).center();
    setGeometry(placed);
}

void VelmoraWindow::setFrame(const QRect &requested)
{
    const QSize size(std::max(requested.width(), kMinimumWidth),
                     std::max(requested.height(), kMinimumHeight));
    // A frame change before the first centring keeps the current centre rather than
    // jumping to an undefined one.
    if (!m_preciseCenter)
        m_preciseCenter = QRectF(geometry()).center();
    setGeometry(frameAbout(*m_preciseCenter, size));
}

bool VelmoraWindow::placedByCompositor()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void VelmoraWindow::applyFullScreenFrame()
{
    setResizable(false);
    if (placedByCompositor()) {
        // The compositor's full screen covers panels and bars; a window sized like the
        // screen does not.
        m_wantsFullScreen = true;
        setWindowStates(Qt::WindowFullScreen);
        return;
    }
    const auto frame = screenFrameUnderPointer();
    if (!frame)
        return;
    // The origin is this fixed point whichever screen was chosen.
    setGeometry(QRect(QPoint(-2, -2), frame->size() + QSize(4, 4)));
}

void VelmoraWindow::applyWindowedFrame()
{
    setResizable(true);
    const bool leavingFullScreen = m_wantsFullScreen && placedByCompositor();
    m_wantsFullScreen = false;
    if (leavingFullScreen && (windowStates() & Qt::WindowFullScreen))
        setWindowStates(Qt::WindowNoState);
    if (m_preciseCenter)
        setGeometry(frameAbout(*m_preciseCenter, QSize(kMinimumWidth, kMinimumHeight)));
    else
        resize(kMinimumWidth, kMinimumHeight);
    center();
    // A tiling compositor decided on tiling when the full-screen window was mapped;
    // mapping it anew lets it float, centred, like any other showing.
    if (leavingFullScreen && isVisible()) {
        hide();
        show();
        requestActivate();
    }
}

bool VelmoraWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!m_showingPopover && routeKey(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (handleResizeMouse(static_cast<QMouseEvent *>(event)))
            return true;
        break;
    case QEvent::Show:
        // Each showing maps a new surface on Wayland. Tiling compositors (sway, i3-like
        // ones) float a window whose size is fixed when it is mapped and centre it; the
        // size is freed again once it is on screen.
        if (placedByCompositor() && !m_wantsFullScreen) {
            m_floatOnMap = true;
            setMaximumSize(size());
        }
        m_fullScreenAsked = false;
        m_blurAsked = false;
        break;
    case QEvent::Enter:
        setContainsPointer(true);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        setContainsPointer(false);
        break;
    case QEvent::Close:
        // The window lives for the whole process; closing only hides it.
        event->ignore();
        hide();
        return true;
    default:
        break;
    }
    return QQuickWindow::event(event);
}

void VelmoraWindow::exposeEvent(QExposeEvent *event)
{
    QQuickWindow::exposeEvent(event);
    // Once per showing: a compositor started or stopped in between is seen at the next one.
    if (isExposed() && !m_blurAsked) {
        m_blurAsked = true;
        requestBlurBehind(*this);
    }
    if (m_floatOnMap && isExposed()) {
        m_floatOnMap = false;
        setMaximumSize(QSize(kNoMaximum, kNoMaximum));
    }
    // A full-screen state set while no surface existed does not reach the compositor
    // (its first configure resets it): ask again once mapped, once per showing.
    if (m_wantsFullScreen && isExposed() && !m_fullScreenAsked &&
        !(windowStates() & Qt::WindowFullScreen)) {
        m_fullScreenAsked = true;
        setWindowStates(Qt::WindowFullScreen);
    }
}

void VelmoraWindow::resizeEvent(QResizeEvent *event)
{
    QQuickWindow::resizeEvent(event);
    // Only a size the user dragged to is theirs: full screen, maximised and sizes a
    // compositor imposes are not.
    if (m_systemResizing && windowStates() == Qt::WindowNoState)
        emit userResized(size());
}

bool VelmoraWindow::routeKey(QKeyEvent *event)
{
    if (isModifierKey(event->key())) {
        postModifierChange(modifiersAfter(event));
        return false;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & kRoutedModifiers;
    if (mods == Qt::NoModifier && event->type() == QEvent::KeyPress) {
        if (const char *name = arrowOrEscape(event->key())) {
            post(name);
            if (event->key() == Qt::Key_Escape)
                hide();
            return true;
        }
    }
    if (mods == Qt::AltModifier || mods == Qt::ControlModifier) {
        if (const auto digit = topRowDigit(event)) {
            post(mods == Qt::AltModifier ? "keyboardPressedOptionNumberSet"
                                         : "keyboardPressedCommandNumberSet",
                 {{QStringLiteral("key"), QString(*digit)}});
            return true;
        }
    }
    return false;
}

void VelmoraWindow::postModifierChange(Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::ShiftModifier) {
        post("keyboardPressedShift");
    } else if (modifiers == Qt::AltModifier) {
        post("keyboardPressedOption");
    } else if (modifiers == Qt::ControlModifier) {
        post("keyboardPressedCommand");
    } else {
        post("keyboardReleasedCommand");
        post("keyboardReleasedOption");
        post("keyboardReleasedShift");
    }
}

Qt::Edges VelmoraWindow::edgesAt(const QPointF &local) const
{
    Qt::Edges edges;
    if (local.x() < kResizeBand)
        edges |= Qt::LeftEdge;
    if (local.x() >= width() - kResizeBand)
        edges |= Qt::RightEdge;
    if (local.y() < kResizeBand)
        edges |= Qt::TopEdge;
    if (local.y() >= height() - kResizeBand)
        edges |= Qt::BottomEdge;
    return edges;
}

bool VelmoraWindow::handleResizeMouse(QMouseEvent *event)
{
    if (!m_resizable)
        return false;
    const QPointF global = event->globalPosition();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        m_systemResizing = false;
        const Qt::Edges edges = edgesAt(event->position());
        if (event->button() != Qt::LeftButton || !edges)
            return false;
        // The compositor resizes on Wayland (a client cannot move its own window, so
        // the edge opposite the dragged one stays where it is).
        if (placedByCompositor() && startSystemResize(edges)) {
            m_systemResizing = true;
            return true;
        }
        m_resizeEdges = edges;
        m_resizeStartPointer = global;
        m_resizeStartFrame = geometry();
        // Live resize starts: stay centred where the window is now.
        m_preciseCenter = QRectF(m_resizeStartFrame).center();
        return true;
    }
    case QEvent::MouseMove: {
        // Pointer motion reaches us again once the compositor's resize is over.
        if (m_systemResizing && event->buttons() == Qt::NoButton)
            m_systemResizing = false;
        if (!m_resizeEdges) {
            const Qt::Edges edges = edgesAt(event->position());
            if ((edges & (Qt::LeftEdge | Qt::RightEdge)) &&
                (edges & (Qt::TopEdge | Qt::BottomEdge)))
                setCursor((edges == (Qt::LeftEdge | Qt::TopEdge) ||
                           edges == (Qt::RightEdge | Qt::BottomEdge))
                              ? Qt::SizeFDiagCursor
                              : Qt::SizeBDiagCursor);
            else if (edges & (Qt::LeftEdge | Qt::RightEdge))
                setCursor(Qt::SizeHorCursor);
            else if (edges)
                setCursor(Qt::SizeVerCursor);
            else
                unsetCursor();
            return false;
        }
        const QPoint delta = (global - m_resizeStartPointer).toPoint();
        QRect requested = m_resizeStartFrame;
        if (m_resizeEdges & Qt::LeftEdge)
            requested.setLeft(requested.left() + delta.x());
        if (m_resizeEdges & Qt::RightEdge)
            requested.setRight(requested.right() + delta.x());
        if (m_resizeEdges & Qt::TopEdge)
            requested.setTop(requested.top() + delta.y());
        if (m_resizeEdges & Qt::BottomEdge)
            requested.setBottom(requested.bottom() + delta.y());
        setFrame(requested);
        emit userResized(geometry().size());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_resizeEdges || event->button() != Qt::LeftButton)
            return false;
        m_resizeEdges = {};
        return true;
    default:
        return false;
    }
}

} // namespace velmora
