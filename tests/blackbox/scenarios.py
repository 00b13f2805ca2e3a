"""What a person does with the program, start to end, each with a fresh home folder."""

import datetime
import os
import re
import tempfile
import time

from common import Failure, check, run, shift, type_ann_lee, wait_until
from desktop import MESSAGE_TITLE, TITLE, Home

ABOUT_SIZE = (477, 205)
EXIT_SCREEN_SIZE = (741, 315)
# Ann Lee, born 15 March 1982: name reading 6 5 3, birth-date reading 1 7 2, each digit's code
# raised by 3 and every line ended by CR LF.
ANN_LEE_FILE = b"9\r\n8\r\n6\r\n4\r\n:\r\n5\r\n"


def answer_file_dialog(d, program, title, path):
    dialog = program.wait_window(title)
    d.type(path)
    d.key("Return")
    # The name box's completer may take the first Return for itself.
    try:
        program.wait_gone(dialog, timeout=1.5)
    except Failure:
        d.key("Return")
        program.wait_gone(dialog)


def stays_put(d, window, seconds=1.0):
    first = d.geometry(window)
    time.sleep(seconds)
    check(d.geometry(window) == first, f"the window moved after it appeared: {first} to "
                                       f"{d.geometry(window)}")


def centred_by_frame(d, window):
    x, y, width, height = d.geometry(window)
    left, right, top, bottom = d.frame_extents(window)
    check(top > 0, "the window manager drew no title bar")
    screen_w, screen_h = (int(v) for v in run("xdotool", "getdisplaygeometry").split())
    frame_centre = (x - left + (width + left + right) / 2, y - top + (height + top + bottom) / 2)
    check(abs(frame_centre[0] - screen_w / 2) <= 1 and abs(frame_centre[1] - screen_h / 2) <= 1,
          f"the frame is not centred: its centre is {frame_centre}")


def same_picture_soon(d, window, reference, name):
    """A text cursor blinks: the window matches its earlier picture within a blink or two."""
    deadline = time.monotonic() + 2.5
    while True:
        shot = d.screenshot(window, name)
        if d.same_picture(shot, reference):
            return
        if time.monotonic() > deadline:
            raise Failure(f"{name} differs from {os.path.basename(reference)}")


def whole_reading_by_keyboard(d, executable):
    """A reading typed with the keys alone, saved and opened through the real file dialogs."""
    with Home() as home:
        folder = tempfile.mkdtemp(dir=home.root)
        saved = os.path.join(folder, "ann-lee.vmy")
        program = home.start(d, executable)
        main = program.wait_window(TITLE)
        d.screenshot(main, "entry-view")
        # The focus starts in the first name box: Return there opens no web page.
        type_ann_lee(d)
        d.key("Return")
        d.key("alt+g")
        cast = d.screenshot(main, "reading-cast")

        d.key("alt+s")
        answer_file_dialog(d, program, MESSAGE_TITLE, saved)
        wait_until("the saved file", lambda: os.path.exists(saved))
        with open(saved, "rb") as file:
            check(file.read() == ANN_LEE_FILE, "the saved file does not hold the reading's 18 bytes")

        d.key("alt+b")
        wait_until("the entry view", lambda: not d.same_picture(
            d.screenshot(main, "entry-again"), cast))
        d.key("alt+o")
        answer_file_dialog(d, program, "Select the source file", saved)
        same_picture_soon(d, main, cast, "reading-opened")
        check(home.pages() == [], f"a web page was opened: {home.pages()}")


def access_keys_menus_and_exit_screen(d, executable):
    """Alt+D, Alt+H with About, Alt+F with Exit, then the exit screen's Alt+N and Alt+X."""
    with Home() as home:
        program = home.start(d, executable)
        main = program.wait_window(TITLE)
        # Back from the first name box to the forum banner: it shows the focus, and Enter opens it.
        plain = d.screenshot(main, "banner-without-focus")
        d.key("shift+Tab", "shift+Tab")
        check(not d.same_picture(d.screenshot(main, "banner-with-focus"), plain),
              "the focused forum banner looks unfocused")
        d.key("Return")
        wait_until("the forum page", lambda: home.pages() == ["https://www.example.com"])
        d.key("alt+d")
        wait_until("the donation page", lambda: any(p.endswith("/donate.html")
                                                    for p in home.pages()))
        d.key("alt+h", "a")
        about = program.wait_window(TITLE, ABOUT_SIZE)
        d.screenshot(about, "about-box")
        centred_by_frame(d, about)
        d.key("Return")
        program.wait_gone(about)

        wait_until("the main window to be active again", lambda: d.active_window() == main)
        d.key("alt+f", "x")
        exit_screen = program.wait_window(TITLE, EXIT_SCREEN_SIZE)
        check(program.windows() == [exit_screen], "the exit screen is not the only window")
        d.key("alt+n")
        message = program.wait_window(MESSAGE_TITLE)
        d.screenshot(message, "referral-refused")
        d.key("Return")
        program.wait_gone(message)
        wait_until("the exit screen to be active again", lambda: d.active_window() == exit_screen)
        d.key("alt+x")
        check(program.wait_exit() == 0, "the program ended with a failure status")


def closing_by_alt_f4(d, executable):
    """Alt+F4 on the main window leads to the exit screen, which stays above others, appears
    centred where it stays, and ends the program when it closes."""
    with Home() as home:
        program = home.start(d, executable)
        main = program.wait_window(TITLE)
        stays_put(d, main)
        d.key("alt+F4")
        exit_screen = program.wait_window(TITLE, EXIT_SCREEN_SIZE)
        check(program.windows() == [exit_screen], "the exit screen is not the only window")
        check("_NET_WM_STATE_ABOVE" in d.property(exit_screen, "_NET_WM_STATE"),
              "the exit screen does not stay above other windows")
        centred_by_frame(d, exit_screen)
        stays_put(d, exit_screen)
        d.screenshot(exit_screen, "exit-screen")
        d.key("alt+F4")
        check(program.wait_exit() == 0, "the program ended with a failure status")


def main_window_hints(d, executable):
    """The window manager is told: no maximise button, and a size that cannot change."""
    with Home() as home:
        program = home.start(d, executable)
        main = program.wait_window(TITLE)
        motif = d.property(main, "_MOTIF_WM_HINTS")
        values = [int(v, 0) for v in motif.split("=")[1].split(",")]
        flags, functions, decorations = values[:3]
        check(not (flags & 1 and functions & 0x10), "the maximise function is offered")
        check(not (flags & 2 and decorations & 0x40), "a maximise button is asked for")
        hints = d.property(main, "WM_NORMAL_HINTS")
        smallest = re.search(r"minimum size: (\d+) by (\d+)", hints)
        largest = re.search(r"maximum size: (\d+) by (\d+)", hints)
        check(smallest and largest and smallest.groups() == largest.groups(),
              f"the size is not fixed: {hints.strip()}")
        allowed = d.property(main, "_NET_WM_ALLOWED_ACTIONS")
        check("MAXIMIZE" not in allowed and "RESIZE" not in allowed,
              f"the window manager still allows: {allowed.strip()}")


def second_start(d, executable):
    """A second start says so and ends; the first goes on untouched."""
    with Home() as home:
        first = home.start(d, executable)
        main = first.wait_window(TITLE)
        d.type("Ann")
        before = d.screenshot(main, "first-instance")
        second = home.start(d, executable)
        message = second.wait_window(MESSAGE_TITLE)
        d.screenshot(message, "second-start-message")
        check(second.windows() == [message], "the second start showed more than its message")
        d.key("Return")
        check(second.wait_exit() == 0, "the second start ended with a failure status")
        check(first.running() and first.windows() == [main], "the first instance was disturbed")
        same_picture_soon(d, main, before, "first-instance-after")


def start_after_kill(d, executable):
    """A killed instance leaves its lock behind; the next start takes it over."""
    with Home() as home:
        program = home.start(d, executable)
        program.wait_window(TITLE)
        program.kill()
        program = home.start(d, executable)
        main = program.wait_window(TITLE)
        time.sleep(0.5)
        check(program.windows() == [main], "the start after a kill showed a message")


def update_question_after_twenty_days(d, executable):
    """Twenty days after the last reminder the question comes before the main window; No opens
    nothing and starts the count again."""
    with Home() as home:
        program = home.start(d, executable)
        program.wait_window(TITLE)
        program.kill()
        key = shift("Duration", 3)
        text = open(home.settings_file).read()
        stored = re.search(rf'^{key}="?([^"\n]*)"?$', text, re.M)
        check(stored, "the first start wrote no reminder date")
        today = datetime.date.fromisoformat(shift(stored.group(1), -3))
        earlier = shift((today - datetime.timedelta(days=20)).isoformat(), 3)
        with open(home.settings_file, "w") as settings:
            settings.write(text.replace(stored.group(0), f'{key}="{earlier}"'))

        program = home.start(d, executable)
        question = program.wait_window(MESSAGE_TITLE)
        d.screenshot(question, "update-question")
        check(program.windows() == [question], "the main window came before the question")
        d.key("alt+n")
        program.wait_window(TITLE)
        check(home.pages() == [], "No opened a web page")
        stored = re.search(rf'^{key}="?([^"\n]*)"?$', open(home.settings_file).read(), re.M)
        check(stored and shift(stored.group(1), -3) == today.isoformat(),
              "the reminder date was not set to today")


def setting_follows_the_executable(d, executable):
    """Started through a link or under another name, the program keeps its one settings file."""
    with Home() as home:
        link = os.path.join(home.bin, "oracle-link")
        os.symlink(executable, link)
        for path, name in ((link, link), (executable, "another-name")):
            program = home.start(d, path, argv0=name)
            program.wait_window(TITLE)
            program.kill()
            folder = os.path.dirname(home.settings_file)
            check(os.listdir(folder) == ["vellamy-oracle.conf"],
                  f"started as {name}, the settings are {os.listdir(folder)}")


def reading_file_given_at_start(d, executable):
    """Started with a reading file, as a file manager starts it, the program shows that reading
    exactly as casting it does."""
    with Home() as home:
        saved = os.path.join(home.root, "ann-lee.vmy")
        with open(saved, "wb") as file:
            file.write(ANN_LEE_FILE)
        program = home.start(d, executable, args=[saved])
        main = program.wait_window(TITLE)
        # A key press turns on the focus marker, as typing the reading below does.
        d.key("Tab", "shift+Tab")
        opened = d.screenshot(main, "reading-from-argument")
        d.key("alt+b")
        wait_until("the entry view", lambda: not d.same_picture(
            d.screenshot(main, "entry-after-argument"), opened))
        # The entry view gives the focus back to the first name box.
        type_ann_lee(d)
        d.key("alt+g")
        same_picture_soon(d, main, opened, "reading-cast-after-argument")


SCENARIOS = [
    whole_reading_by_keyboard,
    access_keys_menus_and_exit_screen,
    closing_by_alt_f4,
    main_window_hints,
    second_start,
    start_after_kill,
    update_question_after_twenty_days,
    setting_follows_the_executable,
    reading_file_given_at_start,
]
