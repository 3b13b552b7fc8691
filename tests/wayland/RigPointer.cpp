// A pointer for headless compositors, which have none: presses the left button at one
// point of the output, drags to another in small steps and releases, through wlroots'
// virtual-pointer protocol. usage: rig-pointer X0 Y0 X1 Y1 OUTPUT_WIDTH OUTPUT_HEIGHT
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr uint32_t kLeftButton = 0x110; // BTN_LEFT
// With a 30 ms pause after each step, the drag takes about 600 ms plus round trips.
constexpr int kSteps = 20;

struct Globals {
    wl_seat *seat = nullptr;
    zwlr_virtual_pointer_manager_v1 *manager = nullptr;
};

void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    // Only the first seat is kept, while a later manager would replace an earlier one; both are
    // bound at version 1.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

// Removed globals are ignored.
void globalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener kRegistryListener = {global, globalRemove};

uint32_t now()
{
    using namespace std::chrono;
    // Milliseconds of the steady clock, truncated to the 32 bits that the event timestamps take.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Clients learn of the new pointer through the seat's capabilities; give them a moment
// to bind it before the events that matter.
void pause(wl_display *display, int ms)
{
    // The round trip sends the queued requests and waits until the compositor has handled them, so
    // the sleep starts after the events arrive.
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s X0 Y0 X1 Y1 OUTPUT_WIDTH OUTPUT_HEIGHT\n", argv[0]);
        return 2;
    }
    int v[6];
    // atoi gives 0 for text that is not a number, without reporting an error.
    for (int i = 0; i < 6; ++i)
        v[i] = std::atoi(argv[i + 1]);
    const auto [x0, y0, x1, y1, width, height] = v;

    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "rig-pointer: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // One round trip delivers the existing globals to global(), after which the manager, if
    // offered, is bound.
    wl_display_roundtrip(display);
    if (!globals.manager) {
        std::fprintf(stderr, "rig-pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    pause(display, 500);

    const auto moveTo = [&](int x, int y) {
        // Absolute motion is a position within the given extent: 960 of a width of 1920 is the
        // middle of the output.
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), uint32_t(x), uint32_t(y),
                                                uint32_t(width), uint32_t(height));
        zwlr_virtual_pointer_v1_frame(pointer);
    };
    const auto button = [&](bool pressed) {
        zwlr_virtual_pointer_v1_button(pointer, now(), kLeftButton,
                                       pressed ? WL_POINTER_BUTTON_STATE_PRESSED
                                               : WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer);
    };
    moveTo(x0, y0);
    pause(display, 200);
    button(true);
    pause(display, 300);
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing keeps integer steps even: from x 100 to 300, step 1 gives
        // 110, and step 20 lands exactly on 300.
        moveTo(x0 + (x1 - x0) * step / kSteps, y0 + (y1 - y0) * step / kSteps);
        pause(display, 30);
    }
    pause(display, 200);
    button(false);
    // The final round trip makes sure the release has been handled before the connection closes.
    pause(display, 500);
    wl_display_disconnect(display);
    return 0;
}
