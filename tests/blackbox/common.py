"""What the scenarios on an X server share, whichever build they drive: running the X tools,
waiting for what appears asynchronously, and typing Ann Lee's reading into the entry view."""

import os
import subprocess
import time


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def run(*args, check=True, env=None, timeout=60):
    result = subprocess.run(args, capture_output=True, text=True, env=env, timeout=timeout)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout


def wait_until(what, probe, timeout=30.0):
    """Polls probe until it returns something true: windows and files appear asynchronously."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def shift(text, offset):
    """The program's scrambler: every character's code moved by the offset."""
    return "".join(chr(ord(c) + offset) for c in text)


def type_names(d):
    """Ann Lee's names from the first name box on, leaving the focus on the day list."""
    d.type("Ann")
    d.key("Tab")
    d.type("Lee")
    d.key("Tab")


def type_ann_lee(d):
    """The entry view from the first name on: names, then day, month and year by arrow keys."""
    type_names(d)
    d.key(*["Down"] * 14)  # day 15
    d.key("Tab")
    d.key("Down", "Down")  # March
    d.key("Tab")
    d.key(*["Down"] * 82)  # 1982


def start_x(environment):
    """Starts Xvfb on a free display and openbox on it. environment(display) gives the
    environment for that display; returns the two processes and the display's name."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as announced:
        number = announced.readline().strip()
    if not number:
        xvfb.kill()
        raise Failure("Xvfb did not start")
    display = f":{number}"
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=environment(display),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until("the window manager", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
               run("xprop", "-root", check=False, env=environment(display)))
    return xvfb, wm, display
