#include "velmora/platform/BlurBehind.h"

namespace velmora {

// Built without X11: no compositor hint to give.
bool requestBlurBehind(QWindow &)
{
    return false;
}

} // namespace velmora
