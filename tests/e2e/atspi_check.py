#!/usr/bin/env python3
"""Reads the running launcher through AT-SPI, the way a screen reader does.

usage: atspi_check.py english|german
Prints one "ok"/"FAIL" line per check and exits 1 when any failed.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = 0


def check(what, condition, detail=""):
    global failures
    if condition:
        print(f"ok   - {what}")
    else:
        failures += 1
        print(f"FAIL - {what}" + (f": {detail}" if detail else ""))


def children(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return []
    result = []
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            result.append(child)
    return result


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1)


def describe(node):
    try:
        return f"{node.get_role_name()} '{node.get_name()}' ({node.get_description()})"
    except GLib.Error:
        return "<gone>"


def dump(root):
    for node, depth in walk(root):
        print("#  " + "  " * depth + describe(node))


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find_app(name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            try:
                if app.get_name() == name:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.2)
    return None


def find_all(root, role=None, name=None, only_showing=True):
    found = []
    for node, _ in walk(root):
        try:
            if role is not None and node.get_role() != role:
                continue
            if name is not None and node.get_name() != name:
                continue
            if only_showing and not showing(node):
                continue
        except GLib.Error:
            continue
        found.append(node)
    return found


def eventually(probe, timeout=5.0):
    deadline = time.time() + timeout
    while True:
        result = probe()
        if result or time.time() > deadline:
            return result
        pump(0.1)


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=False)


def launcher_frame(app):
    frames = [f for f in find_all(app, Atspi.Role.FRAME) + find_all(app, Atspi.Role.WINDOW)
              if f.get_name() == "Velmora Launcher"]
    return frames[0] if frames else None


def english(app):
    frame = eventually(lambda: launcher_frame(app), 10)
    check("the launcher window is in the tree", frame is not None)
    if frame is None:
        dump(app)
        return

    search = find_all(frame, name="Search applications")
    check("the search field is named", len(search) == 1, f"{len(search)} found")

    tiles = eventually(lambda: find_all(frame, Atspi.Role.LIST_ITEM))
    names = {t.get_name() for t in tiles}
    check("every visible tile is exposed with its app's name",
          {"Calculator", "Terminal", "Files"} <= names and "" not in names, sorted(names))
    check("tiles say where they are", all(" of " in t.get_description() for t in tiles),
          [describe(t) for t in tiles if " of " not in t.get_description()][:3])

    buttons = find_all(frame, Atspi.Role.PUSH_BUTTON) + find_all(frame, Atspi.Role.PUSH_BUTTON_MENU)
    unnamed = [describe(b) for b in buttons if not b.get_name()]
    check("buttons are named", buttons and not unnamed, unnamed)
    check("the menu button is there", any(b.get_name() == "Launcher Menu" for b in buttons))
    headings = [h.get_name() for h in find_all(frame, Atspi.Role.HEADING)]
    check("category headers are headings", "Utilities" in headings, headings)

    # The highlight moves with the arrow keys: the accessible focus follows it.
    focused = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            focused.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    pump(0.5)
    focused.clear()
    key("Right")
    eventually(lambda: focused, 5)
    check("moving the highlight moves the accessible focus",
          any(name in names for name in focused), focused)
    before = list(focused)
    key("Right")
    eventually(lambda: len(focused) > len(before), 5)
    check("and again, onto the next tile", len(focused) > len(before)
          and focused[-1] != before[-1], focused)

    # Tab reaches the category headers, whose editor opens without a mouse.
    focused.clear()
    key("Tab")
    eventually(lambda: focused, 5)
    check("Tab moves the focus to a category header", "Utilities" in focused, focused)
    key("shift+Tab")
    pump(0.3)

    # A search says how many applications it found.
    described = []

    def on_description(event):
        if event.source is not None and event.source.get_name() == "Search applications":
            described.append(event.source.get_description())

    description_listener = Atspi.EventListener.new(on_description)
    description_listener.register("object:property-change:accessible-description")
    # The whole name: a shorter start also finds near misses ("Calendar" for "Calc").
    subprocess.run(["xdotool", "type", "--delay", "30", "Calculator"], check=False)
    eventually(lambda: described and described[-1] == "1 result", 5)
    check("a search announces its result count", described and described[-1] == "1 result",
          described)
    listener.deregister("object:state-changed:focused")
    description_listener.deregister("object:property-change:accessible-description")


def german(app):
    frame = eventually(lambda: launcher_frame(app), 10)
    check("the launcher window is in the tree", frame is not None)
    if frame is None:
        dump(app)
        return
    check("the search field is German",
          len(find_all(frame, name="Anwendungen durchsuchen")) == 1)
    headings = eventually(lambda: [h.get_name() for h in find_all(frame, Atspi.Role.HEADING)])
    check("a store-category title is German", "Dienstprogramme" in headings, headings)

    menu_button = find_all(frame, name="Launcher-Menü")
    check("the menu button is German", len(menu_button) == 1)
    if menu_button:
        key("F10")  # the launcher menu without a mouse
        items = eventually(lambda: [i.get_name() for i in find_all(app, Atspi.Role.MENU_ITEM)])
        check("the launcher menu is German", {"Einstellungen", "Beenden"} <= set(items), items)
        key("Escape")
        pump(0.5)

    key("ctrl+comma")
    settings = eventually(lambda: [f for f in find_all(app, Atspi.Role.FRAME)
                                   + find_all(app, Atspi.Role.WINDOW)
                                   if f.get_name() == "Einstellungen"], 10)
    check("the settings window is German", bool(settings))
    if settings:
        labels = {n.get_name() for n, _ in walk(settings[0])}
        check("a settings label is German", "Beim Anmelden starten" in labels, sorted(labels))


def main():
    Atspi.init()
    app = find_app("velmora")
    check("the launcher registers with the accessibility bus", app is not None)
    if app is None:
        for candidate in children(Atspi.get_desktop(0)):
            print("#  application:", describe(candidate))
        return 1
    if sys.argv[1] == "german":
        german(app)
    else:
        english(app)
    if failures:
        dump(app)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
