/*
 * Subscribes to the window's named keyboard notifications when it is built and routes each one to
 * the view object, the grid layout's scroll proxy or the category strip. The tokens that
 * addObserver returns are kept and removed in the destructor, so no handler fires into a destroyed
 * object. Up and Down wrap the proxy in a ProxyGridScroller so that a highlight move can scroll
 * the grid; Left and Right need only that a proxy exists. The Ctrl-tips flag is a property here
 * and is also handed to each Ctrl+digit launch.
 */
#include "velmora/launcher/LauncherKeyReactions.h"

#include "velmora/launcher/CategoryStrip.h"
#include "velmora/launcher/GridScroller.h"
#include "velmora/launcher/LauncherGridLayout.h"
#include "velmora/launcher/LauncherViewObject.h"

#include "kestrelkit/NotificationCenter.h"

#include <algorithm>

namespace velmora {

LauncherKeyReactions::LauncherKeyReactions(LauncherViewObject &viewObject,
                                           LauncherGridLayout &layout, CategoryStrip &strip,
                                           QObject *parent)
    : QObject(parent)
    , m_viewObject(&viewObject)
    , m_layout(layout)
    , m_strip(strip)
{
    // The layout and strip are held by reference, so both must outlive this object.
    observeNotifications();
}

LauncherKeyReactions::~LauncherKeyReactions()
{
    // Each observer registered in observeNotifications is removed here, one token per observe()
    // call.
    for (int token : std::as_const(m_observerTokens))
        kestrelkit::NotificationCenter::defaultCenter().removeObserver(token);
}

void LauncherKeyReactions::setShowCommandKeyTips(bool show)
{
    // Setting the flag to its current value sends no signal.
    if (m_showCommandKeyTips == show)
        return;
    m_showCommandKeyTips = show;
    emit showCommandKeyTipsChanged();
}

void LauncherKeyReactions::observeNotifications()
{
    auto &center = kestrelkit::NotificationCenter::defaultCenter();
    // `center` is captured by reference, which is fine because observe() is used only inside this
    // function.
    auto observe = [&](const char *name, std::function<void(const QVariantMap &)> handler) {
        m_observerTokens.append(
            center.addObserver(QString::fromLatin1(name), this, std::move(handler)));
    };
    observe("keyboardPressedUp", [this](const QVariantMap &) {
        // Until the grid's scroll proxy exists, an arrow press is dropped.
        if (ScrollViewProxy *proxy = m_layout.proxy()) {
            ProxyGridScroller scroller(*proxy);
            m_viewObject->moveHighlightUp(scroller);
        }
    });
    observe("keyboardPressedDown", [this](const QVariantMap &) {
        if (ScrollViewProxy *proxy = m_layout.proxy()) {
            ProxyGridScroller scroller(*proxy);
            m_viewObject->moveHighlightDown(scroller);
        }
    });
    observe("keyboardPressedRight", [this](const QVariantMap &) {
        if (m_layout.proxy())
            m_viewObject->moveHighlightRight();
    });
    observe("keyboardPressedLeft", [this](const QVariantMap &) {
        if (m_layout.proxy())
            m_viewObject->setHighlightItemX(std::max(m_viewObject->highlightItemX() - 1, 0));
    });
    observe("keyboardPressedShift",
            [this](const QVariantMap &) { m_viewObject->setZoomMode(true); });
    observe("keyboardReleasedShift",
            [this](const QVariantMap &) { m_viewObject->setZoomMode(false); });
    observe("keyboardPressedCommand", [this](const QVariantMap &) { setShowCommandKeyTips(true); });
    observe("keyboardReleasedCommand",
            [this](const QVariantMap &) { setShowCommandKeyTips(false); });
    observe("keyboardPressedOption", [this](const QVariantMap &) { m_strip.setPresented(true); });
    observe("keyboardReleasedOption", [this](const QVariantMap &) { m_strip.setPresented(false); });
    observe("keyboardPressedOptionNumberSet", [this](const QVariantMap &userInfo) {
        const QVariant key = userInfo.value(QStringLiteral("key"));
        // Only a string "key" is acted on; a missing key or another type is ignored.
        if (key.typeId() == QMetaType::QString)
            m_strip.digitPressed(key.toString());
    });
    // Each tile listens for its own number; one listener that finds the tile is the same.
    observe("keyboardPressedCommandNumberSet", [this](const QVariantMap &userInfo) {
        const QVariant key = userInfo.value(QStringLiteral("key"));
        if (key.typeId() == QMetaType::QString)
            m_viewObject->launchCommandNumber(key.toString(), m_showCommandKeyTips);
    });
}

} // namespace velmora
