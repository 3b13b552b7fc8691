#!/usr/bin/env python3
"""The assembled launcher driven like a person: keys, clicks and menus on a real X display,
checked by what a person would see or keep (launched programs, the store, the defaults
file, window geometry, screenshots). Exit 77 when the X tools are missing.

usage: acceptance.py VELMORA VELMORA_APP OUTPUT_DIR [STEP...]
"""

import os
import shutil
import signal
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import Rig, StepFailed, check, eventually  # noqa: E402

LAUNCHER = "Velmora Launcher"
TOOLS = ["Xvfb", "openbox", "xcompmgr", "xdotool", "xwininfo", "/usr/bin/import"]


# --- helpers over a running launcher ---

def shown(rig, title=LAUNCHER):
    return rig.window_id(title) is not None


def show(rig):
    """Opens the launcher afresh (closing it first when it is open), as a person would."""
    if shown(rig):
        hide(rig)
    rig.velmora_cmd("--show")
    check(eventually(lambda: shown(rig)), "the launcher did not show")
    check(eventually(lambda: rig.focused_title() == LAUNCHER), "the launcher has no focus")
    check(eventually(lambda: (rig.report() or {}).get("visible")), "no layout report")
    time.sleep(0.3)  # the width settles 0.1 s after showing


def hide(rig):
    rig.velmora_cmd("--hide")
    check(eventually(lambda: not shown(rig)), "the launcher did not hide")


def grid(rig):
    report = rig.report_after()
    check(report and "grid" in report, "the launcher reports no grid")
    return report["grid"]


def highlighted(rig):
    """The fixture name under the highlight, None for a header, spacer or nothing."""
    g = grid(rig)
    row, column = g["highlight"]
    if not 0 <= row < len(g["rows"]):
        return None
    cells = g["rows"][row]["cells"]
    if not 0 <= column < len(cells) or cells[column] is None:
        return None
    return rig.fixture_paths.get(cells[column], cells[column])


def item(rig, predicate, report_name="launcher"):
    report = rig.report_after(report_name) or {}
    for entry in report.get("items", []):
        if predicate(entry):
            return entry
    return None


def named(rig, name, report_name="launcher"):
    return item(rig, lambda e: e.get("name") == name, report_name)


def shown_text(text):
    """A control's text as drawn: "&" marks a mnemonic (not drawn), "&&" draws one "&"."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def texted(rig, text, report_name="launcher"):
    """The control whose drawn text is `text`."""
    return item(rig, lambda e: shown_text(e.get("text") or "") == text, report_name)


def to_screen(rig, frame, title=LAUNCHER, report_name="launcher"):
    """The centre of a scene frame, in screen pixels."""
    x, y, _, _ = rig.geometry(title)
    ratio = (rig.report(report_name) or {}).get("devicePixelRatio", 1)
    fx, fy, fw, fh = frame
    return x + (fx + fw / 2) * ratio, y + (fy + fh / 2) * ratio


def click_item(rig, entry, button=1, count=1, title=LAUNCHER, report_name="launcher"):
    check(entry is not None, "nothing to click")
    x, y = to_screen(rig, entry["frame"], title, report_name)
    rig.click(x, y, button, count)


def tile(rig, name):
    path = next(p for p, n in rig.fixture_paths.items() if n == name)
    return named(rig, "tile:" + path)


def launched_once_more(rig, before, name):
    return eventually(lambda: rig.launched()[len(before):] == [name])


def choose_menu(rig, *texts):
    """Clicks through a menu by the entries' texts (the menu must be open)."""
    for text in texts:
        entry = eventually(lambda: texted(rig, text), 3)
        check(entry, f"no menu entry {text!r}")
        click_item(rig, entry)
        time.sleep(0.3)


def open_launcher_menu(rig):
    click_item(rig, named(rig, "menuButton"))
    time.sleep(0.3)


def category_rows(rig):
    return [row["header"] for row in grid(rig)["rows"] if "header" in row]


def category_of(rig, name):
    rows = rig.query("SELECT c.title FROM AppRecord a JOIN Category c ON a.category = c.id "
                     "WHERE a.displayName = ?", name)
    return rows[0][0] if rows else None


def responsive(rig):
    """The launcher still answers: it hides and shows again on request."""
    hide(rig)
    show(rig)
    return True


# --- the steps ---

ONBOARDING = "Welcome to Velmora Launcher"


def fixed_panel(rig, title):
    """The window offers no resizing, minimising or maximising to the window manager."""
    out = rig.run(["xprop", "-id", rig.window_id(title), "WM_NORMAL_HINTS",
                   "_MOTIF_WM_HINTS"], check_rc=False) or ""
    sizes = {}
    for line in out.splitlines():
        for kind in ("minimum", "maximum"):
            if f"program specified {kind} size:" in line:
                sizes[kind] = line.split(":")[1].strip()
    marker = "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = "
    if marker not in out:
        return False
    # flags, functions, decorations: minimise and maximise neither offered nor drawn
    flags, functions, decorations = (int(v, 16) for v in
                                     out.split(marker)[1].splitlines()[0].split(",")[:3])
    offered = functions & (0x8 | 0x10) if flags & 0x1 else 0x8
    drawn = decorations & (0x10 | 0x20) if flags & 0x2 else 0x10
    return (sizes.get("minimum") is not None and sizes.get("minimum") == sizes.get("maximum")
            and not offered and not drawn)


def ring_around(rig, button):
    """The tour's focus ring is drawn, and around `button` (what Return will press)."""
    ring = named(rig, "focusRing", "OnboardingView")
    target = named(rig, button, "OnboardingView")
    if not ring or not target:
        return False
    (rx, ry, rw, rh), (bx, by, bw, bh) = ring["frame"], target["frame"]
    return rx < bx and ry < by and rx + rw > bx + bw and ry + rh > by + bh


def step_onboarding_by_keyboard(rig):
    """First start: the tour, centred in its window, walked with Return, arrows and Return."""
    rig.start(onboarding_finished=False)
    check(eventually(lambda: shown(rig, ONBOARDING), 10), "no onboarding on first start")
    check(eventually(lambda: rig.focused_title() == ONBOARDING), "the onboarding has no focus")
    check(not shown(rig), "the launcher shows during the tour")
    welcome = eventually(lambda: named(rig, "pageWelcome", "OnboardingView"), 5)
    check(welcome, "no welcome page reported")
    width = rig.report("OnboardingView")["size"][0]
    left = welcome["frame"][0]
    right = width - welcome["frame"][0] - welcome["frame"][2]
    check(abs(left - right) <= 1, f"the tour is off centre: {left} left, {right} right")
    check(fixed_panel(rig, ONBOARDING), "the tour can be resized, minimised or maximised")
    check(eventually(lambda: ring_around(rig, "welcomeNextButton")),
          "no visible focus on the welcome page's Next button")
    rig.screenshot("onboarding-welcome")
    rig.key("Return")
    check(eventually(lambda: named(rig, "pagePicture", "OnboardingView")), "Return did not go on")
    check(eventually(lambda: ring_around(rig, "rightButton")),
          "no visible focus on the page's Next button")
    rig.key("Left")
    check(eventually(lambda: named(rig, "pageWelcome", "OnboardingView")), "Left did not go back")
    rig.key("Right")
    for _ in range(4):
        rig.key("Return")
    check(eventually(lambda: named(rig, "onboardingStartAtLoginSwitch", "OnboardingView")),
          "the last page was not reached by keys")
    rig.screenshot("onboarding-last")
    rig.key("Return")
    check(eventually(lambda: not shown(rig, ONBOARDING)), "Return on the last page did not finish")
    check(eventually(lambda: shown(rig), 5), "the launcher did not follow the tour")
    check(rig.defaults().get("oobe.isOnboardingFinished") is True,
          "the finished tour is not in the defaults file")


def step_start(rig):
    """A normal start shows the launcher by itself, centred, with the fixture grid."""
    if not rig.alive():
        rig.start()
    check(eventually(lambda: shown(rig), 10), "the launcher did not show at start")
    check(eventually(lambda: rig.focused_title() == LAUNCHER), "no focus at start")
    g = eventually(lambda: (rig.report() or {}).get("grid", {}).get("rows") and grid(rig), 5)
    check(g, "no grid reported")
    check(category_rows(rig)[:2] == ["Utilities", "Graphics & Design"],
          f"categories: {category_rows(rig)}")
    x, y, w, h = rig.geometry(LAUNCHER)
    check(abs(x + w / 2 - 640) <= 2 and abs(y + h / 2 - 400) <= 2, f"not centred: {x, y, w, h}")
    rig.screenshot("start")


def step_grid_is_centred(rig):
    """The tiles sit in the middle of the window: as much room left as right."""
    show(rig)
    g = grid(rig)
    check(g["columns"] == 5, f"expected 5 columns at this width, got {g['columns']}")
    x, _, w, _ = rig.geometry(LAUNCHER)
    first_row = g["rows"][1]["cells"]
    left_tile = tile(rig, rig.fixture_paths[first_row[0]])
    right_tile = tile(rig, rig.fixture_paths[first_row[-1]])
    ratio = rig.report()["devicePixelRatio"]
    left = left_tile["frame"][0] * ratio
    right = w - (right_tile["frame"][0] + right_tile["frame"][2]) * ratio
    check(abs(left - right) <= 1.5, f"grid off centre: {left:.1f} px left, {right:.1f} px right")


def step_highlight_outline(rig):
    """The highlighted tile's outline lies 3 % of the icon's height inside the icon."""
    show(rig)
    rig.key("Right")
    icon = eventually(lambda: named(rig, "highlightedIcon"), 3)
    outline = named(rig, "highlightOutline")
    check(icon and outline, "no highlighted tile")
    ix, iy, iw, ih = icon["frame"]
    ox, oy, ow, oh = outline["frame"]
    inset = ih * 0.03
    for side, got in (("left", ox - ix), ("top", oy - iy), ("right", ix + iw - ox - ow),
                      ("bottom", iy + ih - oy - oh)):
        check(abs(got - inset) <= 0.5, f"the outline's {side} inset is {got:.1f}, not {inset:.1f}")
    rig.screenshot("highlight-grid", region=to_region(rig, icon["frame"], 12))


def step_full_screen(rig):
    """Full screen: the search row is 300 wide inside a capsule 10 larger on every side;
    the category list keeps 4 + 20 below it (and the column's spacing)."""
    show(rig)
    open_launcher_menu(rig)
    choose_menu(rig, "Full Screen")
    try:
        check(eventually(lambda: rig.defaults().get("settings.fullscreen") is True),
              "Full Screen is not in the defaults file")
        capsule = eventually(lambda: named(rig, "searchCapsule"), 5)
        row = named(rig, "searchRow")
        check(capsule and row, "no search capsule in full screen")
        cx, cy, cw, ch = capsule["frame"]
        rx, ry, rw, rh = row["frame"]
        check(abs(rw - 300) <= 0.5, f"the search row is {rw} wide, not 300")
        check(all(abs(v - 10) <= 0.5 for v in (rx - cx, ry - cy, cx + cw - rx - rw,
                                                cy + ch - ry - rh)),
              f"the capsule {capsule['frame']} is not 10 around the row {row['frame']}")
        rig.run(["xdotool", "keydown", "alt"])
        try:
            time.sleep(0.5)  # the list's 0.2 s animation
            categories = eventually(lambda: named(rig, "categoryList"), 3)
            flick = named(rig, "gridFlickable")
            check(categories and flick, "the category list did not show")
            gap = flick["frame"][1] - categories["frame"][1] - categories["frame"][3]
            check(abs(gap - (4 + 20 + 8)) <= 0.5, f"{gap} below the category list, not 4 + 20 + 8")
            rig.screenshot("full-screen-category-list")
        finally:
            rig.run(["xdotool", "keyup", "alt"])
    finally:
        show(rig)
        open_launcher_menu(rig)
        choose_menu(rig, "Full Screen")
        eventually(lambda: rig.defaults().get("settings.fullscreen") is False)


def step_top_fade(rig):
    """Scrolled, the pinned header lies on the window's own background: beside its title
    the window looks as it does beside the header at the top, no lighter band."""
    show(rig)
    header = eventually(lambda: named(rig, "header:Utilities"), 3)
    check(header, "no Utilities header")
    x, y, w, h = header["frame"]
    beside = (x + 4, y + 8, 56, h - 16)  # left of the centred title
    at_top, _ = rig.pixel_stats(rig.screenshot("fade-top", to_region(rig, beside)))
    flick = named(rig, "gridFlickable")
    rig.hover(*to_screen(rig, flick["frame"]))
    rig.run(["xdotool", "click", "5"])
    pinned = eventually(lambda: named(rig, "pinnedHeader:Utilities"), 3)
    check(pinned, "scrolling did not pin the header")
    time.sleep(0.5)
    px, py, _, ph = pinned["frame"]
    scrolled, _ = rig.pixel_stats(rig.screenshot("fade-scrolled",
                                                 to_region(rig, (px + 4, py + 8, 56, ph - 16))))
    check(abs(scrolled - at_top) < 0.02,
          f"a band under the pinned header ({scrolled:.3f} against {at_top:.3f} at the top)")
    rig.screenshot("top-fade", to_region(rig, (px, py, pinned["frame"][2], ph + 40)))


def to_region(rig, frame, margin=0):
    """A scene frame (grown by `margin`) as a screen region."""
    x, y, _, _ = rig.geometry(LAUNCHER)
    ratio = (rig.report() or {}).get("devicePixelRatio", 1)
    fx, fy, fw, fh = frame
    return (x + (fx - margin) * ratio, y + (fy - margin) * ratio, (fw + 2 * margin) * ratio,
            (fh + 2 * margin) * ratio)


def step_arrows_across_headers(rig):
    """Right x4 then Down slides off the spacers; Up and Down skip headers; no freeze."""
    show(rig)
    check(highlighted(rig) is not None, "nothing highlighted after showing")
    rig.key("Right", "Right", "Right", "Right", "Down")
    g = grid(rig)
    check(g["highlight"] == [2, 1], f"Right x4 Down went to {g['highlight']}, expected [2, 1]")
    expected = highlighted(rig)
    before = rig.launched()
    rig.key("Return")
    check(launched_once_more(rig, before, expected), f"Return did not launch {expected}")

    show(rig)
    rig.key("Right", "Right", "Right", "Right", "Down", "Down")
    check(grid(rig)["highlight"] == [4, 0], f"second Down: {grid(rig)['highlight']}")
    rig.key("Down")  # Hidden is collapsed: stays
    check(grid(rig)["highlight"] == [4, 0], f"Down onto Hidden: {grid(rig)['highlight']}")
    cpu = rig.cpu_seconds()
    rig.key("Up")
    time.sleep(1)
    check(rig.cpu_seconds() - cpu < 0.8, "the launcher is spinning after Up")
    check(grid(rig)["highlight"] == [2, 0], f"Up from b1: {grid(rig)['highlight']}")
    expected = highlighted(rig)
    before = rig.launched()
    rig.key("Return")
    check(launched_once_more(rig, before, expected), f"Return did not launch {expected}")
    check(responsive(rig), "not responsive")


def step_escape_hides(rig):
    show(rig)
    rig.key("Escape")
    check(eventually(lambda: not shown(rig)), "Escape did not hide the launcher")


def step_command_digits(rig):
    """Ctrl held shows the numbers; Ctrl+3 opens the third tile of the first category."""
    show(rig)
    g = grid(rig)
    third = rig.fixture_paths[g["rows"][1]["cells"][2]]
    before = rig.launched()
    rig.run(["xdotool", "keydown", "ctrl"])
    time.sleep(0.3)
    rig.screenshot("command-numbers")
    rig.run(["xdotool", "key", "3"])
    rig.run(["xdotool", "keyup", "ctrl"])
    check(launched_once_more(rig, before, third), f"Ctrl+3 did not launch {third}")
    check(eventually(lambda: not shown(rig)), "the launcher stayed after Ctrl+3")


def step_alt_digits_and_shift(rig):
    """Alt+3 narrows to the second category (Alt+1 is All); Shift zooms while held."""
    show(rig)
    rig.run(["xdotool", "keydown", "alt"])
    time.sleep(0.2)
    rig.run(["xdotool", "key", "3"])
    rig.run(["xdotool", "keyup", "alt"])
    check(eventually(lambda: category_rows(rig) == ["Graphics & Design"]),
          f"Alt+3 shows {category_rows(rig)}")
    rig.run(["xdotool", "keydown", "alt"])
    rig.run(["xdotool", "key", "1"])
    rig.run(["xdotool", "keyup", "alt"])
    check(eventually(lambda: len(category_rows(rig)) > 1), "Alt+1 did not show all again")
    rig.run(["xdotool", "keydown", "shift"])
    check(eventually(lambda: grid(rig)["columns"] > 5), "Shift did not zoom out")
    rig.run(["xdotool", "keyup", "shift"])
    check(eventually(lambda: grid(rig)["columns"] == 5), "releasing Shift did not zoom back")


def step_typing_after_menus(rig):
    """After a menu closes, typing lands in the search field again and Return launches."""
    for close in ("Escape", "click outside"):
        show(rig)
        click_item(rig, tile(rig, "Beacon"), button=3)
        check(eventually(lambda: texted(rig, "New Category")), "the tile menu did not open")
        if close == "Escape":
            rig.key("Escape")
        else:
            x, y, w, h = rig.geometry(LAUNCHER)
            rig.click(x + w / 2, y + h - 20)
        check(eventually(lambda: texted(rig, "New Category") is None), "the menu stayed open")
        check(shown(rig), f"{close} on the menu closed the launcher")
        before = rig.launched()
        rig.type("galc")
        rig.key("Return")
        check(launched_once_more(rig, before, "Galculator"),
              f"typing after the tile menu ({close}) launched nothing")
    show(rig)
    open_launcher_menu(rig)
    check(eventually(lambda: texted(rig, "Settings")), "the launcher menu did not open")
    rig.key("Escape")
    before = rig.launched()
    rig.type("galc")
    rig.key("Return")
    check(launched_once_more(rig, before, "Galculator"),
          "typing after the launcher menu launched nothing")


def step_first_letter(rig):
    """The first letter typed right after showing is kept."""
    for attempt in range(6):
        hide(rig)
        rig.velmora_cmd("--show")
        check(eventually(lambda: rig.focused_title() == LAUNCHER), "no focus")
        rig.type("galculator", delay=15)
        check(eventually(lambda: grid(rig)["searchText"] == "galculator", 2),
              f"try {attempt + 1}: typed 'galculator', got {grid(rig)['searchText']!r}")


def step_move_through_tile_menu(rig):
    """Tile menu > Category > another category moves the application, in the store too."""
    show(rig)
    click_item(rig, tile(rig, "Dynamo"), button=3)
    choose_menu(rig, "Category", "Graphics & Design")
    check(eventually(lambda: category_of(rig, "Dynamo") == "Graphics & Design"),
          f"Dynamo is in {category_of(rig, 'Dynamo')!r} in the store")
    g = grid(rig)
    graphics = next(i for i, row in enumerate(g["rows"]) if row.get("header") == "Graphics & Design")
    paths = [p for row in g["rows"][graphics + 1:graphics + 2] for p in row["cells"] if p]
    check(any(rig.fixture_paths.get(p) == "Dynamo" for p in paths), "the grid did not follow")
    # and back, so later steps see the fixture layout
    click_item(rig, tile(rig, "Dynamo"), button=3)
    choose_menu(rig, "Category", "Utilities")
    check(eventually(lambda: category_of(rig, "Dynamo") == "Utilities"), "could not move back")


def step_view_type_menu(rig):
    """View > List from the menu switches and is kept in the defaults; the same type again
    keeps the narrowed category."""
    show(rig)
    rig.run(["xdotool", "keydown", "alt"])
    rig.run(["xdotool", "key", "3"])
    rig.run(["xdotool", "keyup", "alt"])
    check(eventually(lambda: category_rows(rig) == ["Graphics & Design"]), "Alt+3 did not narrow")
    open_launcher_menu(rig)
    choose_menu(rig, "View", "Grid")
    time.sleep(0.3)
    check(category_rows(rig) == ["Graphics & Design"],
          f"choosing the view in use reset the screen: {category_rows(rig)}")
    open_launcher_menu(rig)
    choose_menu(rig, "View", "List")
    check(eventually(lambda: grid(rig)["viewType"] == "list"), "List was not chosen")
    check(eventually(lambda: rig.defaults().get("Launcher.viewType") == "list"),
          f"the view type is not in the defaults file: {rig.defaults()}")
    rig.key("Down", "Down", "Down", "Down", "Down", "Down", "Down")
    check(grid(rig)["highlight"] == [9, 0], f"list Down x7: {grid(rig)['highlight']}")
    rig.key("Up")
    check(grid(rig)["highlight"] == [7, 0], f"list Up over a header: {grid(rig)['highlight']}")
    # The highlighted row is outlined, not filled: its empty end looks like the row above's.
    outline = eventually(lambda: named(rig, "highlightOutline"), 3)
    check(outline, "no outline on the highlighted row")
    x, y, w, h = outline["frame"]
    selected = rig.screenshot("list-row-selected", to_region(rig, (x + w * 0.6, y + 8, w * 0.3,
                                                                  h - 16)))
    # rows are 8 apart (4 above and below each outline)
    above = rig.screenshot("list-row-plain", to_region(rig, (x + w * 0.6, y - h, w * 0.3,
                                                             h - 16)))
    mean_selected, _ = rig.pixel_stats(selected)
    mean_plain, _ = rig.pixel_stats(above)
    check(abs(mean_selected - mean_plain) < 0.015,
          f"the highlighted row is tinted ({mean_selected:.3f} against {mean_plain:.3f})")


def step_restart_keeps_list(rig):
    """The view type survives a restart; then back to the grid."""
    rig.stop()
    rig.start()
    check(eventually(lambda: shown(rig), 10), "no launcher after restart")
    check(eventually(lambda: (rig.report() or {}).get("grid", {}).get("viewType") == "list"),
          "the list view was not kept")
    show(rig)
    open_launcher_menu(rig)
    choose_menu(rig, "View", "Grid")
    check(eventually(lambda: grid(rig)["viewType"] == "grid"), "Grid was not chosen")


def step_add_other_folders(rig):
    """Settings > Permissions lists the folders searched and opens the folder dialog."""
    show(rig)
    rig.key("ctrl+comma")
    check(eventually(lambda: shown(rig, "Settings")), "Ctrl+, did not open Settings")
    tab = eventually(lambda: named(rig, "settingsTab1", "SettingsView"), 3)
    check(tab, "no Permissions tab")
    click_item(rig, tab, title="Settings", report_name="SettingsView")
    check(eventually(lambda: named(rig, "scannedFolders", "SettingsView"), 3),
          "the folders already searched are not listed")
    add = eventually(lambda: named(rig, "addFolderButton", "SettingsView"), 3)
    click_item(rig, add, title="Settings", report_name="SettingsView")

    def dialog_open():
        for title in ("Cancel", "Choose", "Open"):
            if texted(rig, title, "SettingsView"):
                return True
        return rig.window_id("Add Other Folders") is not None
    check(eventually(dialog_open, 5), "Add Other Folders opened no dialog")
    rig.screenshot("add-folders")
    rig.key("Escape")
    time.sleep(0.3)
    rig.key("Escape")
    eventually(lambda: not shown(rig, "Settings"), 3)


def settings_uncovered(rig):
    """Settings is not under the launcher (which floats above other windows)."""
    if not shown(rig):
        return True
    order = rig.stacking()
    settings, launcher = int(rig.window_id("Settings")), int(rig.window_id(LAUNCHER))
    return settings in order and launcher in order and order.index(settings) > order.index(launcher)


def step_settings_by_keyboard(rig):
    """Ctrl+, opens Settings; Escape closes it; Ctrl+Q from it quits."""
    show(rig)
    rig.key("ctrl+comma")
    check(eventually(lambda: shown(rig, "Settings")), "Ctrl+, did not open Settings")
    check(eventually(lambda: rig.focused_title().startswith("Settings")), "Settings has no focus")
    check(rig.focused_title() == "Settings", f"Settings is titled {rig.focused_title()!r}")
    check(settings_uncovered(rig), "Settings opened behind the launcher")
    rig.key("Escape")
    check(eventually(lambda: not shown(rig, "Settings")), "Escape did not close Settings")
    show(rig)
    rig.key("ctrl+comma")
    check(eventually(lambda: rig.focused_title().startswith("Settings")), "Settings has no focus")
    rig.key("ctrl+q")
    check(eventually(lambda: not rig.alive(), 5), "Ctrl+Q in Settings did not quit")


def step_toggle_hides_every_window(rig):
    """The toggle hides the whole program, Settings too, and the focus goes back."""
    other = rig._spawn(["xmessage", "-name", "other", "-title", "other", "another program"])
    try:
        check(eventually(lambda: shown(rig, "other"), 5), "no other window")
        show(rig)
        rig.key("ctrl+comma")
        check(eventually(lambda: shown(rig, "Settings")), "Ctrl+, did not open Settings")
        rig.velmora_cmd("--toggle")
        check(eventually(lambda: rig.focused_title() == LAUNCHER), "the toggle did not show")
        rig.velmora_cmd("--toggle")
        check(eventually(lambda: not shown(rig)), "the toggle did not hide the launcher")
        check(eventually(lambda: not shown(rig, "Settings")), "Settings stayed on screen")
        check(eventually(lambda: rig.focused_title() == "other"),
              f"the focus went to {rig.focused_title()!r}, not back to the other window")
    finally:
        other.terminate()
        other.wait()


def step_start_up_order(rig):
    """The log manager runs before the store opens and discovery starts: their start-up
    entries are in this launch's log file, after its first line."""
    rig.stop()
    logs = os.path.join(rig.work, "data", "Velmora", "logs")
    shutil.rmtree(logs, ignore_errors=True)
    rig.start()
    check(eventually(lambda: shown(rig), 10), "the launcher did not show at start")
    hide(rig)  # deactivation collects the entries into the file

    def lines():
        files = [os.path.join(logs, f) for f in os.listdir(logs)] if os.path.isdir(logs) else []
        check(len(files) <= 1, f"more than one log file for one launch: {files}")
        with open(files[0], encoding="utf-8", errors="replace") if files else open(os.devnull) as f:
            text = f.read().splitlines()
        return text if any("NSMetadataQuery started." in t for t in text) else None
    text = eventually(lines, 20)
    check(text, "discovery's start is not in the log file")

    def first(words):
        return next((i for i, t in enumerate(text) if words in t), None)
    logging, store, discovery = (first(w) for w in
                                 ("Logging to", "Opened the store", "NSMetadataQuery started."))
    check(None not in (logging, store, discovery),
          f"missing start-up entries (log manager {logging}, store {store}, "
          f"discovery {discovery})")
    check(logging < store < discovery,
          f"start-up order: log manager at {logging}, store at {store}, discovery at {discovery}")


def header_entry(rig, title):
    """The header once it stays put: a click must not land where it was before the grid
    finished scrolling back after a show."""
    def settled():
        first = named(rig, "header:" + title)
        time.sleep(0.25)
        again = named(rig, "header:" + title)
        return again if first and again and first["frame"] == again["frame"] else None
    return eventually(settled, 4)


def header_button(rig, title, name):
    """Hovers the header and returns its button `name` (the controls show on hover)."""
    header = header_entry(rig, title)
    check(header, f"no header {title!r}")
    x, y = to_screen(rig, header["frame"])
    rig.hover(x, y)
    time.sleep(0.3)
    _, hy, _, hh = header["frame"]
    nudge = [0]

    def find():
        report = rig.report_after() or {}
        for e in report.get("items", []):
            if e.get("name") == name and hy <= e["frame"][1] + e["frame"][3] / 2 <= hy + hh:
                return e
        # A pointer already resting there moves nothing: a person would nudge the mouse.
        nudge[0] ^= 1
        rig.hover(x + 3 * nudge[0], y)
        return None
    return eventually(find, 5)


def sort_order(rig, title):
    rows = rig.query("SELECT sortOrder FROM Category WHERE title = ?", title)
    return rows[0][0] if rows else None


def step_header_editor(rig):
    """The editor opens inside the window with the title focused; typing renames."""
    show(rig)
    edit = header_button(rig, "Utilities", "editButton")
    check(edit, "no edit button on hover")
    click_item(rig, edit)
    field = eventually(lambda: named(rig, "symbolSearch"), 3)
    check(field, "the editor did not open")
    rig.screenshot("header-editor")
    _, _, w, h = rig.geometry(LAUNCHER)
    ratio = rig.report()["devicePixelRatio"]
    fx, fy, fw, fh = field["frame"]
    check(fy >= 0 and (fy + fh) * ratio <= h and fx >= 0 and (fx + fw) * ratio <= w,
          f"the symbol search field {field['frame']} is outside the {w}x{h} window")
    check(eventually(lambda: (rig.report() or {}).get("focus") == "titleField", 2),
          f"the title field has no focus ({(rig.report() or {}).get('focus')!r})")
    # Utilities keeps its store category's "wrench.and.screwdriver.fill": the list opens
    # on that glyph, marked, far down the catalogue.
    symbol_grid = named(rig, "symbolGrid")
    chosen = eventually(lambda: named(rig, "chosenSymbol"), 3)
    check(symbol_grid and chosen, "the current symbol is not marked in the list")
    gx, gy, gw, gh = symbol_grid["frame"]
    x, y, w, h = chosen["frame"]
    cx, cy = x + w / 2, y + h / 2
    check(gx <= cx <= gx + gw and gy <= cy <= gy + gh,
          f"the marked symbol at {chosen['frame']} is outside the list {symbol_grid['frame']}")
    rig.key("ctrl+a")
    rig.type("Tools")
    rig.key("Escape")
    check(eventually(lambda: rig.query("SELECT 1 FROM Category WHERE title = 'Tools'")),
          "the typed title is not in the store")
    # and back
    edit = header_button(rig, "Tools", "editButton")
    click_item(rig, edit)
    eventually(lambda: named(rig, "symbolSearch"), 3)
    # Typed only once the new editor has the focus, as a person sees the caret first.
    check(eventually(lambda: (rig.report() or {}).get("focus") == "titleField", 3),
          f"the reopened editor's title has no focus ({(rig.report() or {}).get('focus')!r})")
    rig.key("ctrl+a")
    rig.type("Utilities")
    rig.key("Escape")
    check(eventually(lambda: rig.query("SELECT 1 FROM Category WHERE title = 'Utilities'")),
          "could not rename back")
    # What a person waits for before going on: the header shows the title again.
    check(eventually(lambda: named(rig, "header:Utilities"), 5),
          "the header does not show the title typed back")


def step_header_controls_span(rig):
    """On hover the pencil starts the free space after the title, the arrows end it."""
    show(rig)
    header = header_entry(rig, "Utilities")
    check(header, "no Utilities header")
    edit = header_button(rig, "Utilities", "editButton")
    down = header_button(rig, "Utilities", "downButton")
    controls = header_button(rig, "Utilities", "headerControls")
    check(edit and down and controls, "no header controls on hover")
    hx, _, hw, _ = header["frame"]
    cx, _, cw, _ = controls["frame"]
    check(abs(cx + cw - (hx + hw)) <= 1, f"the controls {controls['frame']} stop short of the "
          f"header's end {header['frame']}")
    check(abs(edit["frame"][0] - cx) <= 1, "the pencil is not at the start of the free space")
    check(abs(down["frame"][0] + down["frame"][2] - (hx + hw)) <= 1,
          f"the down arrow {down['frame']} is not at the header's end {header['frame']}")
    rig.screenshot("header-controls", to_region(rig, header["frame"], 4))


def step_drag_to_drop_list(rig):
    """Dragging a tile whose path holds '#' and '?' onto a drop target moves it."""
    show(rig)
    rig.type("gimlet")  # brings it to the top, wherever its category has gone
    source = eventually(lambda: tile(rig, "Gimlet"), 3)
    check(source, "no Gimlet tile")
    start = to_screen(rig, source["frame"])
    x, y, w, h = rig.geometry(LAUNCHER)
    # Grab, move a little to start the drag (the drop list opens), then find the target.
    rig.run(["xdotool", "mousemove", str(int(start[0])), str(int(start[1])), "sleep", "0.1",
             "mousedown", "1"])
    for i in range(1, 8):
        time.sleep(0.05)
        rig.run(["xdotool", "mousemove", str(int(start[0] + 4 * i)), str(int(start[1] + 4 * i))])
    target = eventually(lambda: named(rig, "dropTarget:Utilities"), 3)
    if not target:
        rig.run(["xdotool", "mouseup", "1"])
    check(target, "the drop list did not open during the drag")
    end = to_screen(rig, target["frame"])
    for i in range(1, 11):
        time.sleep(0.05)
        px = start[0] + 28 + (end[0] - start[0] - 28) * i / 10
        py = start[1] + 28 + (end[1] - start[1] - 28) * i / 10
        rig.run(["xdotool", "mousemove", str(int(px)), str(int(py))])
    time.sleep(0.3)
    rig.run(["xdotool", "mouseup", "1"])
    check(eventually(lambda: category_of(rig, "Gimlet") == "Utilities"),
          f"Gimlet is in {category_of(rig, 'Gimlet')!r} after the drop")
    # Its emptied category is gone from the menus: Gimlet stays there for the later steps.


def step_header_arrows_follow_new_category(rig):
    """After New Category at the end, the previously last header can move down."""
    show(rig)
    click_item(rig, tile(rig, "Falcon"), button=3)
    choose_menu(rig, "New Category")
    check(eventually(lambda: category_of(rig, "Falcon") not in (None, "Utilities")),
          "New Category did not move Falcon")
    new_title = category_of(rig, "Falcon")
    rig.key("Escape")  # the new category's editor may be open
    show(rig)
    down = header_button(rig, "Graphics & Design", "downButton")
    check(down, "no down arrow on the Graphics & Design header")
    check(down["enabled"], "the down arrow of the previously last header stays disabled")
    before = sort_order(rig, "Graphics & Design")
    click_item(rig, down)
    check(eventually(lambda: sort_order(rig, "Graphics & Design") != before),
          "the down arrow did not move the category")
    check(sort_order(rig, "Graphics & Design") > sort_order(rig, new_title),
          "Graphics & Design is not below the new category in the store")


MESSAGE_SECONDS = 6  # how long an answer stays once the pointer is not over the launcher


def message_shown(rig):
    return named(rig, "launcherMessage")


def step_answers_reach_the_user(rig):
    """Check for Updates, Show in File Manager and Send Feedback answer in the launcher
    (this rig has no tray, no file manager and no mail program)."""
    show(rig)
    open_launcher_menu(rig)
    choose_menu(rig, "Check for Updates")
    check(eventually(lambda: message_shown(rig), 5), "Check for Updates showed nothing")
    rig.screenshot("update-answer")
    click_item(rig, message_shown(rig))
    check(eventually(lambda: message_shown(rig) is None), "the answer did not go on a click")
    click_item(rig, tile(rig, "Anvil"), button=3)
    choose_menu(rig, "Show in File Manager")
    check(eventually(lambda: message_shown(rig), 8), "Show in File Manager failed silently")
    click_item(rig, message_shown(rig))
    open_launcher_menu(rig)
    choose_menu(rig, "Send Feedback")
    check(eventually(lambda: message_shown(rig), 15), "Send Feedback failed silently")
    # A person aims at a header while the answer shows: past the answer's few seconds the
    # header is still under the resting pointer (the answer going would pull it up).
    header = header_entry(rig, "Utilities")
    check(header, "no Utilities header")
    rig.hover(*to_screen(rig, header["frame"]))
    time.sleep(MESSAGE_SECONDS + 1.5)
    still = named(rig, "header:Utilities")
    check(still and still["frame"] == header["frame"],
          f"the header moved from under the pointer: {header['frame']} -> {still and still['frame']}")
    # The answer belonged to that showing: the next one starts without it.
    show(rig)
    check(message_shown(rig) is None, "the answer stayed for the next showing")


def step_dictionary_card(rig):
    """The dictionary card shows at most five whole lines."""
    show(rig)
    rig.type("run")
    card = eventually(lambda: named(rig, "dictionaryDefinition"), 5)
    if not card:
        return  # no WordNet database here: no card to look at
    fx, fy, fw, fh = card["frame"]
    x, y = rig.geometry(LAUNCHER)[:2]
    ratio = rig.report()["devicePixelRatio"]
    path = rig.screenshot("dictionary", (x + fx * ratio, y + fy * ratio, fw * ratio,
                                         min(fh, 200) * ratio))
    lines = rig.text_lines(path)
    check(0 < len(lines) <= 5, f"the card shows {len(lines)} lines (a cut one counts): {lines}")
    rig.key("ctrl+a", "BackSpace")


def step_legible_over_other_windows(rig):
    """Over a striped window the launcher's own background stays calm."""
    stripes = os.path.join(rig.work, "stripes.png")
    rig.run(["/usr/bin/convert", "-size", "24x1", "xc:black", "-size", "24x1", "xc:white",
             "+append", "-write", "mpr:t", "+delete", "-size", "1280x800", "tile:mpr:t",
             stripes])
    behind = rig._spawn(["/usr/bin/display", "-geometry", "+0+0", "-title", "behind", stripes])
    try:
        check(eventually(lambda: shown(rig, "behind"), 5), "no window behind")
        show(rig)
        g = grid(rig)
        # Beside the first header's centred title: nothing but the launcher's background.
        first = g["rows"][0]
        ox, oy, _, _ = g["origin"]
        top = oy + first["top"] - g["contentY"] + 4
        x, y, _, _ = rig.geometry(LAUNCHER)
        ratio = rig.report()["devicePixelRatio"]
        region = (x + (ox + g["sideMargin"]) * ratio, y + top * ratio, 90 * ratio,
                  (first["height"] - 10) * ratio)
        path = rig.screenshot("legibility", region)
        _, deviation = rig.pixel_stats(path)
        check(deviation < 0.08, f"the stripes behind show through (deviation {deviation:.3f})")
    finally:
        behind.terminate()
        behind.wait()


def step_desktop_action_by_search(rig):
    """A desktop action's words find it as a tile of its own; Return starts the action."""
    show(rig)
    path = next(p for p, n in rig.fixture_paths.items() if n == "Ember")
    rig.type("rekindle")
    check(eventually(lambda: grid(rig)["rows"][0]["cells"][:1] == [path + "#rekindle"]),
          f"'rekindle' shows {grid(rig)['rows'][:1]}")
    action_tile = eventually(lambda: named(rig, "tile:" + path + "#rekindle"), 3)
    check(action_tile, "the action's tile is not on screen")
    check(action_tile["frame"][2] > 0 and action_tile["frame"][3] > 0, "the tile has no size")
    rig.screenshot("desktop-action-result")
    before = rig.launched()
    rig.key("Return")
    check(launched_once_more(rig, before, "Ember:rekindle"),
          f"Return started {rig.launched()[len(before):]}, not the action")
    check(eventually(lambda: not shown(rig)), "the launcher stayed after the action")


BLUR = "_KDE_NET_WM_BLUR_BEHIND_REGION"


def step_blur_hint_where_offered(rig):
    """The launcher asks for KWin's blur behind it while the root announces the effect."""
    def hinted():
        wid = rig.window_id(LAUNCHER)
        out = rig.run(["xprop", "-id", wid, BLUR], check_rc=False) if wid else None
        return out is not None and "not found" not in out and "no such atom" not in out

    show(rig)
    check(not hinted(), "a blur hint was set though no compositor offers it")
    # What KWin's blur effect does on X11: a property of that name on the root window.
    rig.run(["xprop", "-root", "-f", BLUR, "32c", "-set", BLUR, "0"])
    try:
        show(rig)
        check(eventually(hinted), "no blur hint on the launcher while the effect is offered")
    finally:
        rig.run(["xprop", "-root", "-remove", BLUR], check_rc=False)
    show(rig)
    check(eventually(lambda: not hinted()), "the blur hint stayed after the effect went away")


STEPS = [
    step_onboarding_by_keyboard,
    step_start,
    step_grid_is_centred,
    step_highlight_outline,
    step_full_screen,
    step_top_fade,
    step_arrows_across_headers,
    step_escape_hides,
    step_command_digits,
    step_alt_digits_and_shift,
    step_typing_after_menus,
    step_first_letter,
    step_desktop_action_by_search,
    step_move_through_tile_menu,
    step_view_type_menu,
    step_restart_keeps_list,
    step_answers_reach_the_user,
    step_dictionary_card,
    step_legible_over_other_windows,
    step_blur_hint_where_offered,
    step_header_editor,
    step_header_controls_span,
    step_header_arrows_follow_new_category,
    step_drag_to_drop_list,
    step_add_other_folders,
    step_toggle_hides_every_window,
    step_start_up_order,
    step_settings_by_keyboard,
]


def run_steps(rig, steps):
    failures = []
    for step in steps:
        started = time.monotonic()
        try:
            if not rig.alive() and step not in (step_start, step_onboarding_by_keyboard):
                rig.start()
                eventually(lambda: shown(rig), 10)
            step(rig)
            print(f"ok   - {step.__name__} ({time.monotonic() - started:.1f} s)", flush=True)
        except StepFailed as e:
            failures.append(step.__name__)
            print(f"FAIL - {step.__name__}: {e}", flush=True)
            try:
                rig.screenshot("fail-" + step.__name__)
            except StepFailed:
                pass
            # A launcher left hung or half-way must not fail the steps after it.
            rig.stop()
        except Exception:  # a broken step is a failure, not the end of the run
            failures.append(step.__name__)
            print(f"FAIL - {step.__name__}:\n{traceback.format_exc()}", flush=True)
            rig.stop()
    return failures


def hidpi(velmora, velmora_app, out, only):
    """Every window fits its screen at 1.5x and 2x, before and after a restart."""
    failures = []
    for screen, factor in (("1280x800", "2"), ("1920x1080", "1.5"), ("1280x800", "1.5")):
        name = f"step_hidpi_{screen}_{factor}"
        if only and name not in only and "step_hidpi" not in only:
            continue
        rig = Rig(velmora, velmora_app, out, screen=screen)
        rig.env["QT_SCALE_FACTOR"] = factor
        sw, sh = (int(v) for v in screen.split("x"))
        try:
            def fits(title):
                g = eventually(lambda: rig.geometry(title), 10)
                check(g, f"{title} not shown")
                x, y, w, h = g
                check(x >= 0 and y >= 0 and x + w <= sw and y + h <= sh,
                      f"{title} at {g} does not fit {screen} (scale {factor})")
            rig.start(onboarding_finished=False)
            fits("Welcome to Velmora Launcher")
            rig.velmora_cmd("defaults", "write", "oobe.isOnboardingFinished", "true")
            rig.stop()
            rig.velmora_cmd("defaults", "write", "window.width", "1900")
            rig.velmora_cmd("defaults", "write", "window.height", "1000")
            rig.start()
            fits(LAUNCHER)
            rig.stop()
            rig.start()
            fits(LAUNCHER)
            print(f"ok   - {name}", flush=True)
        except StepFailed as e:
            failures.append(name)
            print(f"FAIL - {name}: {e}", flush=True)
        finally:
            rig.close()
    return failures


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    velmora, velmora_app, out = sys.argv[1:4]
    only = set(sys.argv[4:])
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        print(f"SKIP: missing {', '.join(missing)} (scripts/setup.sh installs them)")
        return 77
    # ctest's timeout sends SIGTERM: leave no display, window manager or launcher behind.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    started = time.monotonic()
    steps = [s for s in STEPS if not only or s.__name__ in only or s is step_start]
    rig = Rig(velmora, velmora_app, out)
    try:
        failures = run_steps(rig, steps)
    finally:
        rig.close()
    failures += hidpi(velmora, velmora_app, out, only)
    print(f"# {len(failures)} failed, {time.monotonic() - started:.0f} s: {' '.join(failures)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
