#include "velmora/platform/LaunchActivation.h"

namespace velmora {

// Built without Qt's Wayland client: launches carry no activation token.
std::unique_ptr<LaunchActivation> createWaylandLaunchActivation()
{
    return nullptr;
}

} // namespace velmora
