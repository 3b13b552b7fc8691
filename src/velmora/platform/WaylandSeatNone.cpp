/*
 * Always answers false, so no display is treated as seatless.
 */
#include "velmora/platform/WaylandSeat.h"

namespace velmora {

bool waylandDisplayLacksSeat()
{
    return false;
}

} // namespace velmora
