"""Drives the real labrix on the private X server that run_gui_test.sh provides.

Controls are found on the accessibility tree (AT-SPI, through dogtail) by their German
captions and accessible names; input is real (xdotool), so it passes through the X server and
Qt's event handling as a user's would. Every wait polls against a deadline. A Session stops the
processes it started, and only those.
"""

import json
import math
import os
import re
import shutil
import subprocess
import sys
import time

from dogtail.config import config as _dogtail_config

# Checking for accessibility asks GNOME's settings, which a test machine does not have; the
# accessibility bus of the test is there all the same. Searches are done here, with deadlines.
_dogtail_config.checkForA11y = False
_dogtail_config.logDebugToFile = False
_dogtail_config.logDebugToStdOut = False
_dogtail_config.searchCutoffCount = 1
_dogtail_config.searchBackoffDuration = 0.05
_dogtail_config.defaultDelay = 0.05
_dogtail_config.actionDelay = 0.05
_dogtail_config.childrenLimit = 2000

import dogtail.tree  # noqa: E402  (after the configuration above)

DEFAULT_TIMEOUT = 10.0
POLL = 0.05

# The drawing area at 100 % zoom: 120 pixels per inch, the rulers 20 pixels thick.
PIXELS_PER_MM_100 = 120 / 25.4
RULER = 20
# The title of the text settings begins so; the text's number follows.
TEXT_DIALOG = "Textdaten eingeben"


class GuiError(AssertionError):
    pass


def wait_for(condition, what, timeout=DEFAULT_TIMEOUT):
    """Polls condition() until it returns something true, and returns that; fails with a message
    naming what was awaited when the deadline passes."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = condition()
            if result:
                return result
        except Exception as error:  # the tree changes under a search while windows come and go
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise GuiError(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(POLL)


def wait_for_file(path, timeout=DEFAULT_TIMEOUT):
    """Waits until a file exists and its size has stayed the same over one poll."""
    def settled():
        if not os.path.exists(path):
            return False
        size = os.path.getsize(path)
        time.sleep(POLL)
        return size > 0 and os.path.getsize(path) == size
    wait_for(settled, f"the file {path}", timeout)
    return path


def work_dir():
    """The test's scratch directory (inside the runner's temporary directory)."""
    path = os.environ.get("LABRIX_GUI_WORK")
    if not path:
        raise GuiError("LABRIX_GUI_WORK is not set: run the test through run_gui_test.sh")
    return path


def source_path(*parts):
    root = os.environ.get("LABRIX_SOURCE_DIR",
                          os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    return os.path.join(root, *parts)


def mm_to_pixels(mm, pixels_per_inch=120):
    """The program's conversion to whole pixels: up when the first two decimals of the exact
    value are 50 or more, else down (300 mm at 240 pixels per inch, 2834.65, gives 2835)."""
    exact = pixels_per_inch / 25.4 * mm
    hundredths = math.trunc(exact * 100) - math.trunc(exact) * 100
    return math.floor(exact) if hundredths < 50 else math.ceil(exact)


# ---------------------------------------------------------------------------------------------
# Real input through the X server


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


def move_to(x, y):
    xdotool("mousemove", "--sync", int(x), int(y))


def click(x, y, button=1):
    move_to(x, y)
    xdotool("click", button)


def press(x, y, button=1):
    move_to(x, y)
    xdotool("mousedown", button)


def release(button=1):
    xdotool("mouseup", button)


def drag(x0, y0, x1, y1, steps=12, button=1):
    """Presses at (x0, y0), moves in steps to (x1, y1) and releases there, as a hand would:
    the program sees a press, a series of moves with the button held, and a release."""
    press(x0, y0, button)
    for i in range(1, steps + 1):
        move_to(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)
        time.sleep(0.01)  # lets the program take each move as its own event
    release(button)


def key(*keys):
    """Key combinations in xdotool's names: "ctrl+t", "Escape", "Return", "Delete"."""
    xdotool("key", "--clearmodifiers", *keys)


def type_text(text):
    xdotool("type", "--delay", 10, text)


# ---------------------------------------------------------------------------------------------
# The accessibility tree


def extents(node):
    """A control's screen rectangle (x, y, width, height) from its AT-SPI component."""
    x, y, w, h = node.extents
    return int(x), int(y), int(w), int(h)


def center(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def find_in(parent, name=None, role=None, showing=True, name_starts=None):
    """The first descendant of parent with the accessible name (exactly, or by its start) and
    the role given, or None."""
    def matches(node):
        try:
            if showing and not node.showing:
                return False
            if role is not None and node.roleName != role:
                return False
            if name is not None and node.name != name:
                return False
            if name_starts is not None and not (node.name or "").startswith(name_starts):
                return False
            return True
        except Exception:
            return False
    return parent.findChild(matches, retry=False, requireResult=False)


def find_all_in(parent, name=None, role=None, showing=True):
    def matches(node):
        try:
            return ((not showing or node.showing) and (role is None or node.roleName == role)
                    and (name is None or node.name == name))
        except Exception:
            return False
    return parent.findChildren(matches)


class Labrix:
    """One running labrix process and its application on the accessibility tree."""

    def __init__(self, session, process):
        self.session = session
        self.process = process
        self._app = None

    @property
    def pid(self):
        return self.process.pid

    @property
    def app(self):
        if self._app is None:
            def application():
                if self.process.poll() is not None:
                    raise GuiError(f"labrix exited with {self.process.returncode}")
                for app in dogtail.tree.root.applications():
                    try:
                        if app.get_process_id() == self.process.pid:
                            return app
                    except Exception:
                        continue
                return None
            self._app = wait_for(application, "labrix on the accessibility bus", 20)
        return self._app

    # Windows -----------------------------------------------------------------------------

    def main_window(self, timeout=DEFAULT_TIMEOUT):
        """The main window: the frame titled "Labrix-Designer…" with the menu bar (the splash
        screen that shows while the program starts has none)."""
        def main():
            for frame in find_all_in(self.app, role="frame"):
                if frame.name.startswith("Labrix-Designer") and find_in(frame, role="menu bar"):
                    return frame
            return None
        return wait_for(main, "the main window", timeout)

    def window(self, title, timeout=DEFAULT_TIMEOUT):
        """A label window (an MDI child, a frame on the tree) or a top-level window by title.
        Qt does not always mark an MDI child that is not the active one as showing, so the
        search takes windows whatever their showing state; a closed window leaves the tree."""
        return wait_for(lambda: find_in(self.app, name=title, role="frame", showing=False)
                        or find_in(self.app, name=title, role="internal frame", showing=False),
                        f"the window {title!r}", timeout)

    def dialog(self, title, timeout=DEFAULT_TIMEOUT):
        return wait_for(lambda: find_in(self.app, name=title, role="dialog")
                        or find_in(self.app, name=title, role="file chooser"),
                        f"the dialog {title!r}", timeout)

    def wait_dialog_gone(self, title, timeout=DEFAULT_TIMEOUT):
        wait_for(lambda: find_in(self.app, name=title, role="dialog") is None,
                 f"the dialog {title!r} to close", timeout)

    def find(self, name, role=None, within=None, timeout=DEFAULT_TIMEOUT):
        return wait_for(lambda: find_in(within or self.app, name=name, role=role),
                        f"a control named {name!r}" + (f" ({role})" if role else ""), timeout)

    def label_area(self, window_title, timeout=DEFAULT_TIMEOUT):
        """The drawing area ("Etikett") of the label window with that title."""
        window = self.window(window_title, timeout)
        return wait_for(lambda: find_in(window, name="Etikett", showing=False),
                        f"the drawing area of {window_title!r}", timeout)

    def activate(self, window_title):
        """Brings a label window to the front by a click on its title bar (the top edge of its
        frame, left of the buttons)."""
        window = self.window(window_title)
        x, y, w, _ = extents(window)
        click(x + min(60, w // 3), y + 8)
        wait_for(lambda: self.active_label_title() == window_title,
                 f"{window_title!r} to become the active window")

    def active_label_title(self):
        """The title of the active label window, or None. Qt marks the active MDI child, or
        the control inside it that has the focus, as focused (the active state is for
        top-level windows)."""
        import pyatspi
        frames = (find_all_in(self.app, role="frame", showing=False)
                  + find_all_in(self.app, role="internal frame", showing=False))

        def focused(node):
            try:
                states = node.getState()
                return states.contains(pyatspi.STATE_FOCUSED) or states.contains(
                    pyatspi.STATE_ACTIVE)
            except Exception:
                return False
        for frame in frames:
            if frame.name.startswith("Labrix-Designer"):
                continue
            if focused(frame) or frame.findChild(focused, retry=False,
                                                 requireResult=False) is not None:
                return frame.name
        return None

    def any_label_window(self):
        """The first label window on the tree (a frame holding a drawing area), or None."""
        for role in ("frame", "internal frame"):
            for frame in find_all_in(self.app, role=role, showing=False):
                if frame.name.startswith("Labrix-Designer"):
                    continue
                if find_in(frame, name="Etikett", showing=False) is not None:
                    return frame
        return None

    def fill_screen(self):
        """Makes the main window as large as the screen (there is no window manager to do it)."""
        width, height = (int(v) for v in subprocess.run(
            ["xdotool", "getdisplaygeometry"], check=True, capture_output=True,
            text=True).stdout.split())
        xdotool("search", "--all", "--sync", "--onlyvisible", "--pid", self.pid, "--name",
                "^Labrix-Designer", "windowmove", "--sync", 0, 0, "windowsize", "--sync",
                width, height)
        main = self.main_window()
        wait_for(lambda: extents(main)[2:] == (width, height), "the main window to fill the screen")

    def focus_x_window(self):
        """Gives the X input focus to this process's main window. Without a window manager
        nobody hands the focus back when a dialog closes, so keys would go nowhere."""
        xdotool("search", "--all", "--sync", "--onlyvisible", "--pid", self.pid, "--name",
                "^Labrix-Designer", "windowfocus", "--sync")
        main = self.main_window()
        import pyatspi
        wait_for(lambda: main.getState().contains(pyatspi.STATE_ACTIVE),
                 "the main window to become active")

    def shortcut(self, *keys):
        """Keys for the main window (menu shortcuts, Escape, Delete): focuses it, then types."""
        self.focus_x_window()
        key(*keys)

    # Menus -------------------------------------------------------------------------------

    def menu(self, *path, timeout=DEFAULT_TIMEOUT):
        """Chooses a menu command by its captions as shown, without the "&": menu("Datei", "Neu"),
        menu("Ansicht", "Zoom", "200%"). Each step is a real click on the item once it shows."""
        menubar = wait_for(lambda: find_in(self.app, role="menu bar"), "the menu bar", timeout)
        parent = menubar
        for depth, caption in enumerate(path):
            item = wait_for(lambda: find_in(parent, name=caption, role="menu item")
                            or find_in(parent, name=caption, role="menu"),
                            f"the menu item {' > '.join(path[:depth + 1])!r}", timeout)
            wait_for(lambda: extents(item)[2] > 0, f"{caption!r} to be laid out", timeout)
            click(*center(item))
            parent = self.app  # an opened menu is a popup of its own on the tree
        # The popup closes once the command runs.
        wait_for(lambda: find_in(self.app, name=path[-1], role="menu item") is None,
                 f"the menu to close after {path[-1]!r}", timeout)

    def menu_captions(self, top):
        """The captions of the items of a top-level menu, e.g. to see "Rückgängig Verschieben"."""
        menubar = wait_for(lambda: find_in(self.app, role="menu bar"), "the menu bar")
        item = wait_for(lambda: find_in(menubar, name=top, role="menu item")
                        or find_in(menubar, name=top, role="menu"), f"the menu {top!r}")
        return [n.name for n in find_all_in(item, role="menu item", showing=False)]

    # Label windows -----------------------------------------------------------------------

    def label_point(self, area, x_mm, y_mm, zoom=100):
        """Screen point of the page point (x_mm, y_mm) taking the page's top-left corner at
        (RULER, RULER) of the drawing area. A new window's scroll position puts it a few pixels
        further in (the scroll unit is 10 pixels), so tests compare positions with each other
        rather than with these absolute millimetres."""
        ax, ay, _, _ = extents(area)
        ppi = zoom * 120 // 100
        return ax + RULER + mm_to_pixels(x_mm, ppi), ay + RULER + mm_to_pixels(y_mm, ppi)

    def type_into(self, dialog, field, text, replace=False, hidden=False):
        """Types into a dialog's field once it has the keyboard focus, and waits until the field
        holds the text (keys typed before the X server gives the dialog the focus would be lost;
        this way a lost key fails here, by name, and not later). Of a hidden field (a password)
        only the length is checked."""
        import pyatspi

        def focused():
            return field.getState().contains(pyatspi.STATE_FOCUSED)
        if not focused():
            click(*center(field))
        try:
            wait_for(focused, f"the field of {dialog.name!r} to have the focus", 3)
        except GuiError:
            # Without a window manager nobody gives a new window the input focus but the program.
            xdotool("search", "--all", "--sync", "--onlyvisible", "--pid", self.pid, "--name",
                    "^" + re.escape(dialog.name) + "$", "windowfocus", "--sync")
            click(*center(field))
            wait_for(focused, f"the field of {dialog.name!r} to have the focus")
        if replace:
            key("ctrl+a")
        type_text(text)
        if hidden:
            # The bus keeps a hidden text to itself and tells only how long it is.
            wait_for(lambda: field.queryText().characterCount == len(text),
                     f"the field of {dialog.name!r} to hold {len(text)} characters")
            return
        wait_for(lambda: field.text.replace("\r", "") == text,
                 f"the field of {dialog.name!r} to hold {text!r}")

    def insert_text(self, x, y, text):
        """Chooses "Texte" (Ctrl+T), clicks at the screen point, types the text into the field
        "Text" of the text settings ("Textdaten eingeben ...") and accepts them with "OK"."""
        self.shortcut("ctrl+t")
        click(x, y)
        dialog = wait_for(lambda: find_in(self.app, role="dialog", name_starts=TEXT_DIALOG),
                          "the text settings")
        title = dialog.name
        field = wait_for(lambda: find_in(dialog, name="Text", role="text"),
                         "the text field of the text settings")
        self.type_into(dialog, field, text)
        click(*center(self.find("OK", role="push button", within=dialog)))
        self.wait_dialog_gone(title)

    def barcode_dialog(self, timeout=DEFAULT_TIMEOUT):
        """The barcode settings, titled "Barcodedaten eingeben" and the barcode's number."""
        return wait_for(lambda: find_in(self.app, role="dialog",
                                        name_starts="Barcodedaten eingeben"),
                        "the barcode dialog", timeout)

    def labelled(self, caption, role, within=None, timeout=DEFAULT_TIMEOUT):
        """The control of the role that the label with the caption names. Qt names a list box on
        the accessibility bus by the item it shows; its caption is its label."""
        def control():
            label = find_in(within or self.app, name=caption, role="label")
            target = label.labelee if label is not None else None
            return target if target is not None and target.roleName == role else None
        return wait_for(control, f"the {role} labelled {caption!r}", timeout)

    def choose(self, combo, item, timeout=DEFAULT_TIMEOUT):
        """Opens a list box with a click and clicks the item with that caption in its list."""
        click(*center(combo))
        items = wait_for(lambda: find_in(combo, role="list"), f"the list of {combo.name!r}",
                         timeout)
        entry = wait_for(lambda: find_in(items, name=item, role="list item"),
                         f"the item {item!r}", timeout)
        click(*center(entry))
        wait_for(lambda: combo.name == item, f"the list box to show {item!r}", timeout)

    def insert_barcode(self, x, y, data, symbology="CODE 128"):
        """Chooses "Barcode" (Ctrl+B), clicks at the screen point, chooses the symbology in the
        barcode dialog, types the data into "Daten" and accepts it with "OK"."""
        self.shortcut("ctrl+b")
        click(x, y)
        dialog = self.barcode_dialog()
        self.choose(self.labelled("Barcodetyp", "combo box", within=dialog), symbology)
        field = self.find("Daten", role="text", within=dialog)
        self.type_into(dialog, field, data)
        click(*center(self.find("OK", role="push button", within=dialog)))
        wait_for(lambda: find_in(self.app, role="dialog", name_starts="Barcodedaten eingeben")
                 is None, "the barcode dialog to close")

    def save_as_from_dialog(self, path, timeout=DEFAULT_TIMEOUT):
        """Answers the save dialog (Qt's own): the path is typed over what its file name field
        (the field with the focus) holds, and Enter accepts."""
        import pyatspi
        dialog = wait_for(lambda: find_in(self.app, role="dialog")
                          or find_in(self.app, role="file chooser"), "the save dialog", timeout)

        field = wait_for(lambda: dialog.findChild(
            lambda n: n.roleName == "text" and n.getState().contains(pyatspi.STATE_FOCUSED),
            retry=False, requireResult=False), f"the file name field of {dialog.name!r}", timeout)
        self.type_into(dialog, field, path, replace=True)
        key("Return")
        wait_for_file(path, timeout)

    def screenshot(self, node, path):
        """The screen area of a control as a PNG file (the X server's pixels)."""
        x, y, w, h = extents(node)
        return grab_screen(x, y, w, h, path)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def grab_screen(x, y, w, h, path):
    """A screen rectangle as a PNG file without time stamps, so equal pixels give equal bytes."""
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                    "-strip", "-define", "png:exclude-chunks=date,time", path], check=True)
    return path


class Session:
    """The programs of one test. Use as a context manager: everything started is stopped."""

    def __init__(self):
        self.bin = os.environ.get("LABRIX_BIN") or shutil.which("labrix")
        self.cli_bin = os.environ.get("LABRIX_CLI") or shutil.which("labrix-cli")
        if not self.bin or not self.cli_bin:
            raise GuiError("set LABRIX_BIN and LABRIX_CLI to the two programs")
        self.dir = work_dir()
        self.running = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def path(self, name):
        return os.path.join(self.dir, name)

    def start(self, *args, timeout=20):
        """Starts labrix with these arguments and waits for its main window."""
        n = len(self.running) + 1
        log = open(self.path(f"labrix-{n}.log"), "wb")
        process = subprocess.Popen([self.bin, *[str(a) for a in args]], cwd=self.dir,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        labrix = Labrix(self, process)
        self.running.append(labrix)
        labrix.main_window(timeout)
        return labrix

    def stop(self):
        for labrix in reversed(self.running):
            labrix.stop()
        self.running.clear()

    def cli(self, *args):
        result = subprocess.run([self.cli_bin, *[str(a) for a in args]], cwd=self.dir,
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise GuiError(f"labrix-cli {' '.join(map(str, args))} failed "
                           f"({result.returncode}): {result.stderr.strip()}")
        return result.stdout

    def dump(self, label_path):
        return json.loads(self.cli("dump", label_path))


def objects_of(dump, kind_letter):
    """The objects of one kind of a dumped label, in their record order: "T" texts,
    "B" barcodes, "G" graphics, "O" shapes, "F" format frames."""
    return list(dump["objects"].get(kind_letter, []))


def run(test):
    """Runs one test function with a Session; prints the failure and exits non-zero."""
    try:
        with Session() as session:
            test(session)
    except Exception:
        import traceback
        traceback.print_exc()
        sys.exit(1)
    print("passed")
