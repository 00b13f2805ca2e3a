"""A virtual X desktop with a real window manager, and the program started on it as a person
would start it: real key presses, real windows, a throw-away home folder for every start."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from common import Failure, run, start_x, wait_until

TITLE = "Tarn Vellamy Oracle v1.0"
MESSAGE_TITLE = "Tarn Vellamy Oracle"


class Desktop:
    """Xvfb with openbox, shared by the scenarios; each scenario starts its own programs."""

    def __init__(self, evidence):
        self.evidence = evidence
        os.makedirs(evidence, exist_ok=True)
        def environment(display):
            return dict(os.environ, DISPLAY=display)

        self.xvfb, self.wm, self.display = start_x(environment)
        os.environ["DISPLAY"] = self.display

    def close(self):
        for process in (self.wm, self.xvfb):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    def key(self, *keys):
        run("xdotool", "key", "--delay", "40", *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", "30", text)

    def active_window(self):
        return run("xdotool", "getactivewindow", check=False).strip()

    def screenshot(self, window, name):
        path = os.path.join(self.evidence, name + ".png")
        # Let the program finish painting what the last key changed.
        time.sleep(0.4)
        run("import", "-window", window, path)
        return path

    def same_picture(self, first, second):
        result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                                capture_output=True, text=True)
        return result.returncode == 0 and result.stderr.strip() in ("0", "0 (0)")

    def property(self, window, name):
        return run("xprop", "-id", window, name, check=False)

    def geometry(self, window):
        """Client area position and size, as the X server has it."""
        values = {}
        for line in run("xdotool", "getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value) if value.lstrip("-").isdigit() else value
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def frame_extents(self, window):
        text = self.property(window, "_NET_FRAME_EXTENTS")
        if "=" not in text:
            return 0, 0, 0, 0
        left, right, top, bottom = (int(v) for v in text.split("=")[1].split(","))
        return left, right, top, bottom


class Home:
    """A throw-away home, settings and runtime folder, and a browser stand-in that notes the
    pages it is asked to open. Used in a with statement, it ends every program started in it and
    removes itself at the end."""

    def __init__(self):
        self.programs = []
        self.root = tempfile.mkdtemp(prefix="vellamy-blackbox-")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        self.bin = os.path.join(self.root, "bin")
        self.opened = os.path.join(self.root, "opened-pages")
        for folder in (self.home, self.runtime, self.bin):
            os.makedirs(folder, mode=0o700)
        browser = os.path.join(self.bin, "xdg-open")
        with open(browser, "w") as script:
            script.write(f"#!/bin/sh\necho \"$1\" >> '{self.opened}'\n")
        os.chmod(browser, 0o755)

    @property
    def settings_file(self):
        return os.path.join(self.home, ".config", "Tarn Vellamy", "vellamy-oracle.conf")

    def pages(self):
        if not os.path.exists(self.opened):
            return []
        with open(self.opened) as pages:
            return pages.read().split()

    def environment(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "QT_", "KDE_", "GNOME_"))}
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   PATH=self.bin + os.pathsep + os.environ.get("PATH", ""))
        return env

    def start(self, desktop, executable, args=(), argv0=None):
        program = Program(desktop, self, executable, args, argv0)
        self.programs.append(program)
        return program

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        for program in self.programs:
            program.kill()
        shutil.rmtree(self.root, ignore_errors=True)


class Program:
    def __init__(self, desktop, home, executable, args=(), argv0=None):
        self.desktop = desktop
        self.log = open(os.path.join(home.root, "program.log"), "ab")
        self.process = subprocess.Popen([argv0 or executable, *args], executable=executable,
                                        env=home.environment(),
                                        stdout=self.log, stderr=self.log,
                                        start_new_session=True)

    @property
    def pid(self):
        return self.process.pid

    def windows(self):
        """This process's windows that the window manager manages and shows, oldest first."""
        listing = run("xprop", "-root", "_NET_CLIENT_LIST", check=False)
        found = []
        for hexadecimal in re.findall(r"0x[0-9a-f]+", listing):
            window = str(int(hexadecimal, 16))
            if run("xdotool", "getwindowpid", window, check=False).strip() != str(self.pid):
                continue
            if "IsViewable" in run("xwininfo", "-id", window, check=False):
                found.append(window)
        return found

    def window_titled(self, title, size=None):
        def probe():
            for window in self.windows():
                if run("xdotool", "getwindowname", window, check=False).strip() != title:
                    continue
                if size is None or self.desktop.geometry(window)[2:] == size:
                    return window
            return None
        return probe

    def wait_window(self, title, size=None, timeout=15.0):
        window = wait_until(f"a window titled {title!r}", self.window_titled(title, size), timeout)
        # Typing goes where the window manager puts the focus: wait until the window has it.
        wait_until(f"{title!r} to be active", lambda: self.desktop.active_window() == window)
        return window

    def wait_gone(self, window, timeout=10.0):
        wait_until("a window to close", lambda: window not in self.windows(), timeout)

    def wait_exit(self, timeout=10.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.running():
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        if not self.log.closed:
            self.log.close()
