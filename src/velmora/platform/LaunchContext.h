#pragma once

// Inside the platform layer only: it brings GIO's types along.

#include "velmora/platform/LaunchActivation.h"

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#pragma pop_macro("signals")

namespace velmora {

// A launch context for one launch of `info` (to be released with g_object_unref): it
// gives the child the startup identifier `id`, announces the launch to the desktop
// through `activation` when the entry asks for startup notification, withdraws it when
// the launch fails, and keeps the launcher's own environment changes and its own
// startup identifier away from the child. `activation` may be none.
[[nodiscard]] GAppLaunchContext *newLaunchContext(GDesktopAppInfo *info, const StartupId &id,
                                                  LaunchActivation *activation);

} // namespace velmora
