#pragma once

namespace velmora {

// Whether the Wayland display Qt is about to use offers no seat (a compositor without
// input devices, such as a headless one). False when Qt will not run on Wayland.
[[nodiscard]] bool waylandDisplayLacksSeat();

} // namespace velmora
