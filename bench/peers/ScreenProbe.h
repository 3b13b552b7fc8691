#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

// Watches the whole X screen through shared memory and types keys through XTest, so a
// launcher's paint is seen the way a person sees it: on the screen, not from inside the
// program that draws.
class ScreenProbe {
public:
    using Clock = std::chrono::steady_clock;

    struct Paint {
        std::optional<double> firstMs;    // first visible change after the event
        std::optional<double> completeMs; // last change before the screen settled
    };

    ScreenProbe();
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe &) = delete;
    ScreenProbe &operator=(const ScreenProbe &) = delete;

    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] const std::string &error() const { return m_error; }

    // Takes the current screen as the picture to compare with.
    void snapshot();
    // Polls the screen from `start` until nothing but a caret blink changed for `quietMs`
    // (or `timeoutMs` passed without any change).
    [[nodiscard]] Paint waitForPaint(Clock::time_point start, int quietMs, int timeoutMs);
    // Waits until the screen stops changing (caret blinks aside).
    void settle(int quietMs, int timeoutMs);

    // Presses and releases a key given by its X keysym name ("space", "Escape", "d"),
    // with optional modifier keysyms held; returns when the server has the events.
    void key(const std::string &keysym, const std::vector<std::string> &modifiers = {});

private:
    bool grab(std::vector<uint32_t> &into);
    [[nodiscard]] uint8_t keycode(const std::string &keysym) const;
    void fake(uint8_t type, uint8_t code);

    xcb_connection_t *m_connection = nullptr;
    uint32_t m_root = 0;
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    uint32_t m_segment = 0;
    int m_shmId = -1;
    void *m_shm = nullptr;
    std::vector<uint32_t> m_previous;
    std::vector<uint32_t> m_current;
    bool m_ok = false;
    std::string m_error;
};
