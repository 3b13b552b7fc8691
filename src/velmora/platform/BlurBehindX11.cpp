#include "velmora/platform/BlurBehind.h"

#include <QGuiApplication>
#include <QWindow>

// X11 headers last: their macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velmora {

namespace {

constexpr char kBlurAtom[] = "_KDE_NET_WM_BLUR_BEHIND_REGION";

bool rootAnnounces(Display *display, Atom atom)
{
    int count = 0;
    Atom *properties = XListProperties(display, DefaultRootWindow(display), &count);
    bool found = false;
    for (int i = 0; i < count && !found; ++i)
        found = properties[i] == atom;
    if (properties)
        XFree(properties);
    return found;
}

} // namespace

bool requestBlurBehind(QWindow &window)
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display() || !window.handle())
        return false;
    Display *display = x11->display();
    // Only asked, never created: a missing atom means no client ever announced the effect.
    const Atom atom = XInternAtom(display, kBlurAtom, True);
    const auto id = static_cast<::Window>(window.winId());
    if (atom == None || !rootAnnounces(display, atom)) {
        if (atom != None)
            XDeleteProperty(display, id, atom); // the effect went away since the last show
        XFlush(display);
        return false;
    }
    XChangeProperty(display, id, atom, XA_CARDINAL, 32, PropModeReplace, nullptr, 0);
    XFlush(display);
    return true;
}

} // namespace velmora
