/*
 * Answers whether Qt's Wayland display lacks a wl_seat. It opens its own short-lived connection,
 * lists the registry's globals in one roundtrip and disconnects. Any case where Qt will not use
 * Wayland, the connection fails or the roundtrip errors gives false.
 */
#include "velmora/platform/WaylandSeat.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

#include <wayland-client.h>

namespace velmora {

bool waylandDisplayLacksSeat()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An unset QT_QPA_PLATFORM lets Qt choose, so the check goes on; "xcb" stops it here.
    if (!platform.isEmpty() && !platform.startsWith("wayland"))
        return false;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool seat = false;
    static const wl_registry_listener listener = {
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            if (std::strcmp(interface, wl_seat_interface.name) == 0)
                *static_cast<bool *>(data) = true;
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &seat);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && !seat;
}

} // namespace velmora
