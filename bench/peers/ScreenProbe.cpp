/*
 * Captures the whole root window of the X screen into a shared-memory segment with MIT-SHM
 * GetImage, and compares successive captures pixel by pixel to time when a paint appears and when
 * the screen goes quiet; it also injects key presses through XTest. The constructor connects,
 * attaches the segment and takes the first capture into m_previous, so ok() must be checked before
 * anything else. waitForPaint and settle grab into m_current and swap it with m_previous whenever
 * something changed, so m_previous holds the latest picture seen. Changes no larger than a caret
 * stay in the picture but never count as paint.
 */
#include "ScreenProbe.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <cstring>
#include <thread>

// Xlib last: its macros clash with everything else.
#include <X11/Xlib.h>

namespace {

// Elapsed milliseconds from a to b as a fraction, negative when b precedes a.
double msBetween(ScreenProbe::Clock::time_point a, ScreenProbe::Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Bounds are inclusive: a single changed pixel at x = 5 has left = right = 5 and width 1, and the
// default right = -1 below left = 0 makes an unset box empty.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    [[nodiscard]] bool empty() const { return right < left; }
    [[nodiscard]] int width() const { return right - left + 1; }
    [[nodiscard]] int height() const { return bottom - top + 1; }
};

// Both frames hold width * height 32-bit pixels. Rows equal byte for byte are skipped with memcmp;
// a differing row sets top once and bottom each time, and each differing pixel widens left and
// right. Example: changes only at (3,2) and (7,5) give left 3, right 7, top 2, bottom 5, a 5 by 4
// box.
Box changedBox(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b, int width,
               int height)
{
    Box box;
    // Left and top start past the far edges so the first difference pulls them in through
    // std::min.
    box.left = width;
    box.top = height;
    for (int y = 0; y < height; ++y) {
        const uint32_t *ra = a.data() + size_t(y) * width;
        const uint32_t *rb = b.data() + size_t(y) * width;
        if (std::memcmp(ra, rb, size_t(width) * 4) == 0)
            continue;
        box.top = std::min(box.top, y);
        box.bottom = y;
        for (int x = 0; x < width; ++x) {
            if (ra[x] != rb[x]) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
            }
        }
    }
    // No row differed, so bottom is still -1; the default empty box is returned instead of one
    // with left = width.
    if (box.bottom < 0)
        return {};
    return box;
}

// A text caret is a thin vertical bar; its blink is no paint anyone waits for.
bool caretOnly(const Box &box)
{
    // A 2 by 20 box counts as a caret; a 5 by 20 or a 2 by 61 box counts as paint.
    return box.width() <= 4 && box.height() <= 60;
}

} // namespace

ScreenProbe::ScreenProbe()
{
    int screenNumber = 0;
    // A null display name takes DISPLAY from the environment, and xcb writes the screen number it
    // names into screenNumber.
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        m_error = "cannot connect to the X display (run under xvfb-run)";
        return;
    }
    // The roots iterator is advanced screenNumber times to reach that screen's root window and
    // size.
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
    m_width = it.data->width_in_pixels;
    m_height = it.data->height_in_pixels;

    // Four bytes per pixel, matching the uint32_t buffers: a 1920 by 1080 screen needs 8,294,400
    // bytes.
    const size_t bytes = size_t(m_width) * m_height * 4;
    m_shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (m_shmId < 0) {
        m_error = "shmget failed";
        return;
    }
    m_shm = shmat(m_shmId, nullptr, 0);
    // Marked for removal at once: it goes away with the last detach, even after a crash.
    shmctl(m_shmId, IPC_RMID, nullptr);
    // The checked attach waits for the server's answer, so a refusal shows up here rather than on
    // the first grab; the last argument 0 attaches read-write, which the server needs to write
    // images into the segment.
    m_segment = xcb_generate_id(m_connection);
    xcb_generic_error_t *error = xcb_request_check(
        m_connection, xcb_shm_attach_checked(m_connection, m_segment, uint32_t(m_shmId), 0));
    if (error) {
        std::free(error);
        m_error = "the X server refused the shared-memory segment (MIT-SHM)";
        return;
    }
    // Both buffers hold one uint32_t per pixel, the size grab copies out of the segment.
    m_previous.resize(size_t(m_width) * m_height);
    m_current.resize(m_previous.size());
    m_ok = grab(m_previous);
    if (!m_ok)
        m_error = "cannot read the root window: " + m_error;
}

// The server's attachment is dropped before disconnecting, then the local mapping; with IPC_RMID
// already set, the last detach frees the memory.
ScreenProbe::~ScreenProbe()
{
    if (m_connection) {
        if (m_segment)
            xcb_shm_detach(m_connection, m_segment);
        xcb_disconnect(m_connection);
    }
    if (m_shm)
        shmdt(m_shm);
}

// The server copies the full root window, all planes through the ~0u mask, into the segment, and
// the reply marks that the copy is done, so memcpy runs only after it. into must already hold
// width * height elements; on failure it is left as it was.
bool ScreenProbe::grab(std::vector<uint32_t> &into)
{
    xcb_shm_get_image_cookie_t cookie =
        xcb_shm_get_image(m_connection, m_root, 0, 0, m_width, m_height, ~0u,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment, 0);
    xcb_generic_error_t *error = nullptr;
    xcb_shm_get_image_reply_t *reply = xcb_shm_get_image_reply(m_connection, cookie, &error);
    if (!reply) {
        if (error)
            m_error = "GetImage failed with X error " + std::to_string(error->error_code);
        std::free(error);
        return false;
    }
    std::free(reply);
    std::memcpy(into.data(), m_shm, into.size() * 4);
    return true;
}

void ScreenProbe::snapshot()
{
    grab(m_previous);
}

// Each change that is not a caret sets firstMs once and completeMs every time. The loop ends
// quietMs after the last counted change or, when none came, once timeoutMs has passed; a failed
// grab ends it with what was seen so far. Example: changes at 40 and 90 ms with quietMs 200 give
// first 40, complete 90 and a return at about 290 ms.
ScreenProbe::Paint ScreenProbe::waitForPaint(Clock::time_point start, int quietMs, int timeoutMs)
{
    Paint paint;
    for (;;) {
        // Read before the grab, so a change is timed at the start of the capture that saw it.
        const Clock::time_point now = Clock::now();
        if (!grab(m_current))
            break;
        const Box box = changedBox(m_previous, m_current, m_width, m_height);
        if (!box.empty()) {
            std::swap(m_previous, m_current);
            if (!caretOnly(box)) {
                const double at = msBetween(start, now);
                if (!paint.firstMs)
                    paint.firstMs = at;
                paint.completeMs = at;
            }
        }
        const double since = msBetween(start, now);
        if (paint.completeMs ? since - *paint.completeMs > quietMs : since > timeoutMs)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return paint;
}

// Retakes the baseline and measures quiet from its own start, so an unchanging screen returns
// after quietMs; timeoutMs bounds a screen that keeps changing, and a failed grab returns at once.
void ScreenProbe::settle(int quietMs, int timeoutMs)
{
    snapshot();
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (msBetween(start, Clock::now()) < timeoutMs) {
        if (!grab(m_current))
            return;
        const Box box = changedBox(m_previous, m_current, m_width, m_height);
        if (!box.empty()) {
            std::swap(m_previous, m_current);
            if (!caretOnly(box))
                last = Clock::now();
        }
        if (msBetween(last, Clock::now()) > quietMs)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A keysym table is built per call; the name goes through Xlib's XStringToKeysym and the first
// keycode producing it is taken. An unknown name or an unmapped keysym gives 0.
uint8_t ScreenProbe::keycode(const std::string &keysym) const
{
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    const KeySym sym = XStringToKeysym(keysym.c_str());
    xcb_keycode_t *codes =
        symbols ? xcb_key_symbols_get_keycode(symbols, xcb_keysym_t(sym)) : nullptr;
    const uint8_t code = codes ? codes[0] : 0;
    std::free(codes);
    if (symbols)
        xcb_key_symbols_free(symbols);
    return code;
}

// No delay (XCB_CURRENT_TIME) and no target window; xcb buffers the request until the round trip
// in key flushes it.
void ScreenProbe::fake(uint8_t type, uint8_t code)
{
    xcb_test_fake_input(m_connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

// All keycodes are looked up before the first press; modifiers go down in the given order, the key
// is pressed and released, then modifiers come up in reverse order.
void ScreenProbe::key(const std::string &keysym, const std::vector<std::string> &modifiers)
{
    std::vector<uint8_t> held;
    for (const std::string &modifier : modifiers)
        held.push_back(keycode(modifier));
    const uint8_t code = keycode(keysym);
    for (uint8_t m : held)
        fake(XCB_KEY_PRESS, m);
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        fake(XCB_KEY_RELEASE, *it);
    // A round trip: the server has processed the events when this returns.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}
