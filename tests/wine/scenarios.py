"""The Windows build under Wine, from a silent install to a silent uninstall. The steps share one
prefix and run in order: each starts where the one before left off."""

import datetime
import os
import time

from common import Failure, check, shift, type_ann_lee, wait_until

TITLE = "Tarn Vellamy Oracle v1.0"
MESSAGE_TITLE = "Tarn Vellamy Oracle"
INSTALL_FOLDER = ("Program Files", "Tarn Vellamy Oracle")
PROGRAM = "C:\\Program Files\\Tarn Vellamy Oracle\\bin\\vellamy-oracle.exe"
SHORTCUT = ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Tarn Vellamy Oracle",
            "Tarn Vellamy Oracle.lnk")
SETTINGS_KEY = "HKCU\\Software\\Tarn Vellamy\\vellamy-oracle\\Settings"
DOCUMENT_TYPE = "TarnVellamy.Reading"
# Ann Lee, born 15 March 1982: name reading 6 5 3, birth-date reading 1 7 2.
ANN_LEE = [6, 5, 3, 1, 7, 2]
SAVED = "C:\\readings\\ann-lee.vmy"
BANNER_HEIGHT = 50


def decode_reading(data):
    """The six numbers of a reading file: decimal text raised by 3, each line ended by CR LF."""
    check(len(data) == 18, f"the saved reading is {len(data)} bytes, not 18")
    lines = data.split(b"\r\n")
    check(len(lines) == 7 and lines[-1] == b"", f"the saved reading's lines are {lines}")
    return [int(shift(line.decode("ascii"), -3)) for line in lines[:-1]]


def answer_file_dialog(d, title, besides, path, picture):
    dialog = d.wait_window(title, besides)
    d.screenshot(dialog, picture)
    d.type(path)
    d.key("Return")
    # An autocompletion list may take the first Return for itself.
    try:
        d.wait_gone(dialog, timeout=3)
    except Failure:
        d.key("Return")
        d.wait_gone(dialog)


def no_maximise(d, window):
    """Wine hands the window's Windows styles to the window manager as Motif hints: neither the
    maximise function nor its button."""
    hints = d.x("xprop", "-id", window, "_MOTIF_WM_HINTS")
    check("=" in hints, "the window has no Motif hints")
    flags, functions, decorations = (int(v, 0) for v in hints.split("=")[1].split(",")[:3])
    check(not (flags & 1 and functions & 0x10), "the maximise function is offered")
    check(not (flags & 2 and decorations & 0x40), "a maximise button is asked for")


def same_picture_soon(d, window, reference, name, bottom_left_out=0):
    """A text cursor blinks: the window matches its earlier picture within a blink or two."""
    deadline = time.monotonic() + 3
    while True:
        shot = d.screenshot(window, name)
        if d.same_picture(shot, reference, bottom_left_out):
            return
        if time.monotonic() > deadline:
            raise Failure(f"{name} differs from {os.path.basename(reference)}")


class Scenario:
    def __init__(self, desktop, installer):
        self.d = desktop
        self.installer = installer
        self.result_picture = None

    def install_silently(self):
        """/S installs for every user under Program Files: program, shortcut, uninstaller and
        the .vmy type."""
        d = self.d
        d.wine(self.installer, "/S", wait=True, timeout=180)
        d.settle()
        folder = d.c_drive(*INSTALL_FOLDER)
        for part in (("bin", "vellamy-oracle.exe"), ("bin", "Qt6Widgets.dll"),
                     ("bin", "platforms", "qwindows.dll"), ("bin", "styles", "qwindowsvistastyle.dll"),
                     ("bin", "imageformats", "qjpeg.dll"), ("Uninstall.exe",)):
            check(os.path.isfile(os.path.join(folder, *part)), f"not installed: {os.path.join(*part)}")
        check(os.path.isfile(d.c_drive(*SHORTCUT)), "no Start menu shortcut")
        check(d.reg_query("HKCR\\.vmy", "") == DOCUMENT_TYPE, ".vmy is not registered")
        icon = d.reg_query(f"HKCR\\{DOCUMENT_TYPE}\\DefaultIcon", "")
        check(icon == f"{PROGRAM},-2", f"the document icon is {icon!r}")
        command = d.reg_query(f"HKCR\\{DOCUMENT_TYPE}\\shell\\open\\command", "")
        check(command == f'"{PROGRAM}" "%1"', f"the open command is {command!r}")

    def reading_saved_and_opened(self):
        """Started from the Start menu: a reading cast with the keys alone, saved through the
        common dialog (its default extension added), opened again, and a web page handed to the
        Windows shell; a second start says the program is running; closing leads to the exit
        screen and leaving it ends the program."""
        d = self.d
        os.makedirs(d.c_drive("readings"), exist_ok=True)
        d.wine("start", "C:\\" + "\\".join(SHORTCUT))
        main = d.wait_window(TITLE)
        d.screenshot(main, "windows-main")
        no_maximise(d, main)
        type_ann_lee(d)
        d.key("Return")
        d.key("alt+g")
        self.result_picture = d.screenshot(main, "windows-result")

        d.key("alt+s")
        answer_file_dialog(d, MESSAGE_TITLE, [main], SAVED[:-len(".vmy")], "windows-save-dialog")
        saved = d.c_drive("readings", "ann-lee.vmy")
        wait_until("the saved reading", lambda: os.path.exists(saved) and os.path.getsize(saved))
        with open(saved, "rb") as file:
            numbers = decode_reading(file.read())
        check(numbers == ANN_LEE, f"the saved reading holds {numbers}, not {ANN_LEE}")
        d.wait_active(main)

        d.key("alt+b")
        d.key("alt+o")
        answer_file_dialog(d, "Select the source file", [main], SAVED, "windows-open-dialog")
        d.wait_active(main)
        same_picture_soon(d, main, self.result_picture, "windows-reopened")

        d.key("alt+d")
        wait_until("the donation page", lambda: any(p.endswith("/donate.html") for p in d.pages()))
        d.wait_active(main)

        second = d.wine(PROGRAM)
        message = d.wait_window(MESSAGE_TITLE, [main])
        d.screenshot(message, "windows-second-start")
        d.key("Return")
        try:
            status = second.wait(30)
        except Exception:
            raise Failure("the second start did not end")
        check(status == 0, f"the second start ended with status {status}")
        check(d.windows(TITLE) == [main], "the first instance was disturbed")

        d.wait_active(main)
        d.key("alt+F4")
        exit_screen = d.wait_window(TITLE, [main])
        check(d.windows(TITLE) == [exit_screen], "the exit screen is not the only window")
        check("_NET_WM_STATE_ABOVE" in d.x("xprop", "-id", exit_screen, "_NET_WM_STATE"),
              "the exit screen does not stay above other windows")
        d.screenshot(exit_screen, "windows-exit")
        d.key("alt+F4")
        d.wait_gone(exit_screen)
        d.settle()

    def setting_in_the_registry(self):
        """The update reminder's date, scrambled, under the executable's base name."""
        d = self.d
        stored = d.reg_query(SETTINGS_KEY, shift("Duration", 3))
        check(stored is not None, f"no reminder date under {SETTINGS_KEY}")
        today = datetime.date.today().isoformat()
        check(shift(stored, -3) == today, f"the reminder date reads {shift(stored, -3)}, not {today}")
        check(d.reg_query("HKCU\\Software\\Tarn Vellamy\\vellamy-oracle.exe") is None,
              "the settings are kept under the name with .exe")

    def document_opens_from_the_shell(self):
        """The saved reading, opened as Explorer opens it, shows in the program."""
        d = self.d
        d.wine("start", SAVED)
        main = d.wait_window(TITLE)
        # The banner at the foot of the window changes with every start.
        same_picture_soon(d, main, self.result_picture, "windows-document-opened",
                          BANNER_HEIGHT)
        d.key("alt+F4")
        exit_screen = d.wait_window(TITLE, [main])
        d.key("alt+F4")
        d.wait_gone(exit_screen)
        d.settle()

    def uninstall_silently(self):
        """/S removes the program, its folder, the shortcut and the .vmy type."""
        d = self.d
        d.wine("C:\\Program Files\\Tarn Vellamy Oracle\\Uninstall.exe", "/S", wait=True)
        d.settle()
        folder = d.c_drive(*INSTALL_FOLDER)
        left = [os.path.relpath(os.path.join(root, name), folder)
                for root, dirs, files in os.walk(folder) for name in dirs + files]
        check(not os.path.exists(folder), f"left in Program Files: {left or 'the empty folder'}")
        check(not os.path.exists(d.c_drive(*SHORTCUT[:-1])), "the Start menu folder is left")
        check(d.reg_query("HKCR\\.vmy") is None, ".vmy is still registered")
        check(d.reg_query(f"HKCR\\{DOCUMENT_TYPE}") is None, "the document type is left")

    def steps(self):
        return [self.install_silently, self.reading_saved_and_opened,
                self.setting_in_the_registry, self.document_opens_from_the_shell,
                self.uninstall_silently]
