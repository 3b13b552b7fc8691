#pragma once

class QWindow;

namespace velmora {

// Asks the compositor to blur what lies behind `window`, where the desktop offers it:
// KWin on X11 announces its blur effect by a `_KDE_NET_WM_BLUR_BEHIND_REGION` property
// on the root window, and blurs a window that carries the same property (an empty list:
// the whole window). Elsewhere nothing is set and the opaque backdrop alone keeps the
// content legible. True when the hint was set. Main thread only; `window` has a native
// window once shown.
bool requestBlurBehind(QWindow &window);

} // namespace velmora
