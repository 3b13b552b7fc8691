"""The rig the acceptance steps run in: a private X display with a window manager that owns
no keys and a compositor, a private home, a fixture tree of desktop entries whose programs
record each launch, and the launcher in its installed layout. Everything is driven as a
person would: `velmora --show`, keys, clicks and drags through xdotool, at positions taken
from the window geometry and the layout report the launcher writes when
VELMORA_LAYOUT_REPORT names a folder."""

import base64
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time

# name -> freedesktop Categories; seven utilities fill more than one row of five columns.
FIXTURE_APPS = {
    "Anvil": "Utility;",
    "Beacon": "Utility;",
    "Compass": "Utility;",
    "Dynamo": "Utility;",
    "Ember": "Utility;",
    "Falcon": "Utility;",
    "Galculator": "Utility;",
    "Gimlet": "Graphics;",
}
# Paths with characters a URL must escape: a drag of these must still name the file.
FIXTURE_FILES = {"Gimlet": "gim#let?.desktop"}
# Desktop actions (id -> Name); each records "App:id" when started.
FIXTURE_ACTIONS = {"Ember": {"rekindle": "Rekindle Fire"}}

OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse></mouse>
</openbox_config>
"""


class StepFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise StepFailed(message)


def eventually(predicate, timeout=5.0, interval=0.05):
    """The predicate's first true value within `timeout` seconds, else None."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(interval)


class Rig:
    def __init__(self, velmora, velmora_app, out, screen="1280x800"):
        self.out = out
        os.makedirs(out, exist_ok=True)
        self.work = tempfile.mkdtemp(prefix="velmora-acceptance-")
        self.procs = []
        self.app_proc = None
        self.screen = screen
        self._install(velmora, velmora_app)
        self._home()
        self._fixtures()
        self._display()

    # --- set-up ---

    def _install(self, velmora, velmora_app):
        prefix = os.path.join(self.work, "prefix")
        os.makedirs(os.path.join(prefix, "bin"))
        os.makedirs(os.path.join(prefix, "libexec", "velmora"))
        self.velmora = os.path.join(prefix, "bin", "velmora")
        for source, target in ((velmora, self.velmora),
                               (velmora_app, os.path.join(prefix, "libexec", "velmora",
                                                          "velmora-app"))):
            try:
                os.link(source, target)
            except OSError:
                shutil.copy2(source, target)

    def _home(self):
        w = self.work
        self.env = dict(os.environ)
        for key in list(self.env):
            if key.startswith(("XDG_", "QT_", "WAYLAND", "DBUS_SESSION")):
                del self.env[key]
        self.env.update({
            "HOME": f"{w}/home", "XDG_CONFIG_HOME": f"{w}/config", "XDG_DATA_HOME": f"{w}/data",
            "XDG_CACHE_HOME": f"{w}/cache", "XDG_RUNTIME_DIR": f"{w}/runtime",
            "XDG_DATA_DIRS": f"{w}/share", "XDG_SESSION_TYPE": "x11",
            "QT_QPA_PLATFORM": "xcb", "VELMORA_LAYOUT_REPORT": f"{w}/report",
            "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
        })
        for key in ("home", "config", "data", "cache", "runtime", "share/applications", "report"):
            os.makedirs(f"{w}/{key}", exist_ok=True)
        os.chmod(f"{w}/runtime", 0o700)
        self.report_dir = f"{w}/report"
        self.defaults_path = f"{w}/config/velmora/defaults.json"
        self.store_path = f"{w}/data/Velmora/Velmora.sqlite"

    def _fixtures(self):
        self.launches = os.path.join(self.work, "launches")
        recorder = os.path.join(self.work, "record")
        with open(recorder, "w") as f:
            f.write(f'#!/bin/sh\necho "$1" >> "{self.launches}"\n')
        os.chmod(recorder, 0o755)
        self.fixture_paths = {}
        for name, categories in FIXTURE_APPS.items():
            file = FIXTURE_FILES.get(name, f"{name.lower()}.desktop")
            path = f"{self.work}/share/applications/{file}"
            actions = FIXTURE_ACTIONS.get(name, {})
            with open(path, "w") as f:
                f.write("[Desktop Entry]\nType=Application\n"
                        f"Name={name}\nExec={recorder} {name}\nCategories={categories}\n")
                if actions:
                    f.write("Actions=" + "".join(f"{a};" for a in actions) + "\n")
                for action, title in actions.items():
                    f.write(f"\n[Desktop Action {action}]\nName={title}\n"
                            f"Exec={recorder} {name}:{action}\n")
            self.fixture_paths[path] = name

    def _display(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{self.screen}x24",
             "-noreset", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.procs.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        rc = os.path.join(self.work, "openbox-rc.xml")
        with open(rc, "w") as f:
            f.write(OPENBOX_RC)
        # Its theme lives in the system's data folders, which the launcher must not see.
        wm_env = dict(self.env, XDG_DATA_DIRS="/usr/local/share:/usr/share")
        self._spawn(["openbox", "--sm-disable", "--config-file", rc],
                    log=open(os.path.join(self.out, "openbox.log"), "a"), env=wm_env)
        self._spawn(["xcompmgr"])
        eventually(lambda: self.run(["xdotool", "search", "--class", "openbox"],
                                    check_rc=False) is not None, 2)
        time.sleep(0.3)

    def _spawn(self, argv, log=None, env=None):
        p = subprocess.Popen(argv, env=env or self.env, stdout=log or subprocess.DEVNULL,
                             stderr=subprocess.STDOUT if log else subprocess.DEVNULL,
                             start_new_session=True)
        self.procs.append(p)
        return p

    def close(self):
        self.stop()
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(3)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    # --- the launcher process ---

    def start(self, *args, onboarding_finished=True):
        if onboarding_finished:
            self.velmora_cmd("defaults", "write", "oobe.isOnboardingFinished", "true")
        log = open(os.path.join(self.out, "velmora.log"), "a")
        log.write(f"--- start {' '.join(args)}\n")
        log.flush()
        self.app_proc = self._spawn([self.velmora, "--verbose", *args], log=log)

    def stop(self):
        p = self.app_proc
        self.app_proc = None
        if p and p.poll() is None:
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        for name in os.listdir(self.report_dir):
            os.unlink(os.path.join(self.report_dir, name))

    def alive(self):
        return self.app_proc is not None and self.app_proc.poll() is None

    def velmora_cmd(self, *args, timeout=10):
        return subprocess.run([self.velmora, *args], env=self.env, capture_output=True,
                              text=True, timeout=timeout)

    def cpu_seconds(self):
        """User+system CPU time of the launcher process (the full program after exec)."""
        with open(f"/proc/{self.app_proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    # --- X ---

    def run(self, argv, check_rc=True):
        r = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=20)
        if r.returncode != 0:
            if check_rc:
                raise StepFailed(f"{' '.join(argv)}: {r.stderr.strip()}")
            return None
        return r.stdout

    def window_id(self, title):
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                       check_rc=False)
        return out.split()[0] if out else None

    def geometry(self, title):
        """(x, y, width, height) of the visible window titled `title`, in screen pixels."""
        wid = self.window_id(title)
        if not wid:
            return None
        out = self.run(["xwininfo", "-id", wid], check_rc=False)
        if not out:
            return None
        values = {}
        for line in out.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                if line.startswith(key + ":"):
                    values[key] = int(line.split(":")[1])
        return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                values["Width"], values["Height"])

    def stacking(self):
        """The managed windows' ids, bottom to top (as the window manager stacks them)."""
        out = self.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check_rc=False) or ""
        return [int(w, 16) for w in out.split("#")[-1].replace(",", " ").split()
                if w.startswith("0x")]

    def focused_title(self):
        return (self.run(["xdotool", "getwindowfocus", "getwindowname"], check_rc=False)
                or "").strip()

    def key(self, *keys, delay=60):
        self.run(["xdotool", "key", "--delay", str(delay), *keys])

    def type(self, text, delay=30):
        self.run(["xdotool", "type", "--delay", str(delay), text])

    def drag(self, start, end, steps=12):
        """Presses at `start`, moves to `end` in steps a drag threshold notices, releases."""
        (x0, y0), (x1, y1) = start, end
        self.run(["xdotool", "mousemove", str(int(x0)), str(int(y0)), "mousedown", "1"])
        for i in range(1, steps + 1):
            time.sleep(0.05)
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            self.run(["xdotool", "mousemove", str(int(x)), str(int(y))])
        time.sleep(0.4)
        self.run(["xdotool", "mousemove", str(int(x1) + 1), str(int(y1))])
        time.sleep(0.2)
        self.run(["xdotool", "mouseup", "1"])

    def hover(self, x, y):
        self.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "sleep", "0.1"])

    def click(self, x, y, button=1, count=1):
        # No --sync: it waits for a motion that never comes when the pointer is already there.
        self.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "sleep", "0.1",
                  "click", "--repeat", str(count), "--delay", "80", str(button)])

    def screenshot(self, name, region=None):
        """A PNG of the screen (or of `region` = x, y, w, h) in the output folder."""
        path = os.path.join(self.out, name + ".png")
        argv = ["/usr/bin/import", "-window", "root"]
        if region:
            x, y, w, h = (int(v) for v in region)
            argv += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        self.run(argv + [path])
        return path

    def pixel_stats(self, path):
        """(mean, standard deviation) of the image's grey levels, 0..1."""
        out = self.run(["/usr/bin/convert", path, "-colorspace", "Gray", "-format",
                        "%[fx:mean] %[fx:standard_deviation]", "info:"])
        mean, deviation = out.split()
        return float(mean), float(deviation)

    def text_lines(self, path):
        """The bands of rows that hold ink, top to bottom, as (first row, height): one per
        line of text, a cut line included."""
        out = self.run(["/usr/bin/convert", path, "-colorspace", "Gray", "-resize", "1x!",
                        "-depth", "8", "txt:-"])
        values = []
        for line in out.splitlines()[1:]:
            values.append(float(line.split("(")[1].split(")")[0].split(",")[0]))
        if not values:
            return []
        rounded = [round(v) for v in values]
        background = max(set(rounded), key=rounded.count)  # the commonest row: no ink
        bands, start = [], None
        for row, v in enumerate(values + [background]):
            if abs(v - background) > 2:  # a short line ("noun") inks its rows but lightly
                start = row if start is None else start
            elif start is not None:
                if row - start >= 3:  # thinner is noise, not a line
                    bands.append((start, row - start))
                start = None
        return bands

    # --- what the launcher reports and keeps ---

    def report(self, name="launcher"):
        try:
            with open(os.path.join(self.report_dir, name + ".json")) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def report_after(self, name="launcher", settle=0.15):
        """The report once it has stopped changing for `settle` seconds."""
        path = os.path.join(self.report_dir, name + ".json")
        deadline = time.monotonic() + 5
        last = None
        while time.monotonic() < deadline:
            try:
                stamp = os.stat(path).st_mtime_ns
            except OSError:
                stamp = None
            if stamp is not None and stamp == last:
                return self.report(name)
            last = stamp
            time.sleep(settle)
        return self.report(name)

    def launched(self):
        try:
            with open(self.launches) as f:
                return [line.strip() for line in f if line.strip()]
        except OSError:
            return []

    def defaults(self):
        """The defaults file's entries, decoded: {key: value}."""
        try:
            with open(self.defaults_path) as f:
                entries = json.load(f).get("entries", {})
        except (OSError, ValueError):
            return {}
        values = {}
        for key, entry in entries.items():
            if "data" in entry:
                raw = base64.b64decode(entry["data"])
                try:
                    values[key] = json.loads(raw)
                except ValueError:
                    values[key] = raw.decode(errors="replace")
            else:
                values[key] = entry.get("value")
        return values

    def query(self, sql, *params):
        db = sqlite3.connect(f"file:{self.store_path}?mode=ro", uri=True, timeout=5)
        try:
            return db.execute(sql, params).fetchall()
        finally:
            db.close()
