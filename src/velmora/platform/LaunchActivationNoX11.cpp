#include "velmora/platform/LaunchActivation.h"

namespace velmora {

// Built without Xlib: launches carry no X11 startup ID.
std::unique_ptr<LaunchActivation> createX11LaunchActivation()
{
    return nullptr;
}

} // namespace velmora
