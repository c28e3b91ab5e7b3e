"""The settings open only for the user password: a wrong entry leaves them closed; the right
one opens "Programm-Einstellungen", where "Objekte statisch" switches to the reduced menu and
hides the toolbars at once, and is stored; switched off again, the full menu comes back."""

import os
import subprocess
import time

import labrix_gui as gui

PASSWORD = "Geheim 1"
FULL_ONLY_MENUS = {"Bearbeiten", "Objekt", "Datenbank", "Fenster", "Tools"}


def settings_file():
    return os.path.join(os.environ["XDG_CONFIG_HOME"], "Labrix", "Labrix.ini")


def store_user_password(session, password):
    """Writes the user password in its stored form, as labrix-cli hash-password makes it."""
    stored = subprocess.run([session.cli_bin, "hash-password"], input=password + "\n",
                            capture_output=True, text=True, check=True).stdout.strip()
    os.makedirs(os.path.dirname(settings_file()), exist_ok=True)
    with open(settings_file(), "w", encoding="utf-8") as f:
        f.write(f'[Software]\nLabrix\\Einstellungen\\Passwort="str:{stored}"\n')
    os.chmod(settings_file(), 0o600)


def menu_titles(labrix):
    menubar = gui.wait_for(lambda: gui.find_in(labrix.app, role="menu bar"), "the menu bar")
    return {item.name for item in menubar.children}


def enter_password(labrix, entry):
    labrix.menu("System", "Einstellungen")
    dialog = labrix.dialog("Password-Eingabe")
    field = labrix.find("Pa\u00DFwort eingeben:", within=dialog)
    labrix.type_into(dialog, field, entry, hidden=True)
    gui.click(*gui.center(labrix.find("OK", role="push button", within=dialog)))
    labrix.wait_dialog_gone("Password-Eingabe")


def set_objects_locked(labrix, locked):
    enter_password(labrix, PASSWORD)
    dialog = labrix.dialog("Programm-Einstellungen")
    box = labrix.find("Objekte statisch", role="check box", within=dialog)
    import pyatspi
    if box.getState().contains(pyatspi.STATE_CHECKED) != locked:
        gui.click(*gui.center(box))
        gui.wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED) == locked,
                     "the check box to follow the click")
    gui.click(*gui.center(labrix.find("OK", role="push button", within=dialog)))
    labrix.wait_dialog_gone("Programm-Einstellungen")


def stored_objects_locked():
    with open(settings_file(), encoding="utf-8") as f:
        lines = [line.strip() for line in f]
    return next(line.split("=", 1)[1] for line in lines
                if line.startswith("Labrix\\Einstellungen\\ObjektStatisch="))


def test(session):
    store_user_password(session, PASSWORD)
    labrix = session.start()
    assert FULL_ONLY_MENUS <= menu_titles(labrix), menu_titles(labrix)
    assert gui.find_in(labrix.app, name="Objekte", role="tool bar") is not None

    enter_password(labrix, "geheim 1")
    time.sleep(1)  # a dialog that should not come has had its time
    assert gui.find_in(labrix.app, name="Programm-Einstellungen", role="dialog") is None

    set_objects_locked(labrix, True)
    gui.wait_for(lambda: not (FULL_ONLY_MENUS & menu_titles(labrix)), "the reduced menu")
    assert menu_titles(labrix) == {"Datei", "Ansicht", "System", "Hilfe"}, menu_titles(labrix)
    gui.wait_for(lambda: gui.find_in(labrix.app, name="Objekte", role="tool bar") is None,
                 "the toolbars to hide")
    assert stored_objects_locked() == "bool:true", stored_objects_locked()

    set_objects_locked(labrix, False)
    gui.wait_for(lambda: FULL_ONLY_MENUS <= menu_titles(labrix), "the full menu")
    gui.wait_for(lambda: gui.find_in(labrix.app, name="Objekte", role="tool bar"),
                 "the toolbars to come back")
    assert stored_objects_locked() == "bool:false", stored_objects_locked()


if __name__ == "__main__":
    gui.run(test)
