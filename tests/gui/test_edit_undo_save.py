"""A new label gets a text and a barcode by mouse and dialogs; the text is dragged 10 mm to the
right, the move is undone and redone; each state is saved through the save dialog and
"Speichern" and read back with labrix-cli."""

import hashlib
import os

import labrix_gui as gui

TOLERANCE_MM = 0.3


def file_digest(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def save(session, labrix, path, first_time=False):
    """Saves the active label with Ctrl+S and returns its dump once the file has changed."""
    before = file_digest(path)
    labrix.shortcut("ctrl+s")
    if first_time:
        labrix.save_as_from_dialog(path)
    gui.wait_for(lambda: file_digest(path) not in (None, before), f"{path} to be written")
    gui.wait_for_file(path)
    return session.dump(path)


def brief(o):
    return {k: o[k] for k in ("XPos", "YPos", "Text", "BarcodeDaten") if k in o}


def only(objects, what):
    assert len(objects) == 1, f"expected one {what}, found {[brief(o) for o in objects]}"
    return objects[0]


def test(session):
    labrix = session.start()
    area = labrix.new_label("NONAME1")

    text_x, text_y = labrix.label_point(area, 10, 10)
    labrix.insert_text(text_x, text_y, "Hallo Etikett")
    code_x, code_y = labrix.label_point(area, 10, 40)
    labrix.insert_barcode(code_x, code_y, "4006381333931")
    labrix.shortcut("Escape")  # back to the pointer

    path = session.path("edited.etk")
    inserted = save(session, labrix, path, first_time=True)
    text = only(gui.objects_of(inserted, "T"), "text")
    barcode = only(gui.objects_of(inserted, "B"), "barcode")
    assert text["Text"] == "Hallo Etikett", text["Text"]
    assert barcode["BarcodeDaten"] == "4006381333931", barcode["BarcodeDaten"]
    # Both were clicked at the same x and 30 mm apart: the new objects' corners are the clicks.
    assert abs(barcode["XPos"] - text["XPos"]) <= TOLERANCE_MM, (text["XPos"], barcode["XPos"])
    assert abs(barcode["YPos"] - text["YPos"] - 30) <= TOLERANCE_MM, (text["YPos"],
                                                                      barcode["YPos"])
    x0, y0 = text["XPos"], text["YPos"]

    # The first press selects the text, a further press inside it drags it. The two presses
    # are 10 pixels apart, so that they do not make a double-click (which opens the settings).
    gui.click(text_x + 4, text_y + 5)
    grab_x, grab_y = text_x + 14, text_y + 5
    gui.drag(grab_x, grab_y, grab_x + gui.mm_to_pixels(10), grab_y)
    moved = only(gui.objects_of(save(session, labrix, path), "T"), "text")
    assert abs(moved["XPos"] - (x0 + 10)) <= TOLERANCE_MM, (x0, moved["XPos"])
    assert abs(moved["YPos"] - y0) <= TOLERANCE_MM, (y0, moved["YPos"])
    assert any(c.startswith("Rückgängig") for c in labrix.menu_captions("Bearbeiten"))

    labrix.shortcut("ctrl+z")
    undone = save(session, labrix, path)
    back = only(gui.objects_of(undone, "T"), "text")
    assert abs(back["XPos"] - x0) <= TOLERANCE_MM, (x0, back["XPos"])
    assert len(gui.objects_of(undone, "B")) == 1

    labrix.shortcut("ctrl+y")
    redone = save(session, labrix, path)
    text = only(gui.objects_of(redone, "T"), "text")
    barcode = only(gui.objects_of(redone, "B"), "barcode")
    assert abs(text["XPos"] - (x0 + 10)) <= TOLERANCE_MM, (x0, text["XPos"])
    assert barcode["BarcodeDaten"] == "4006381333931"
    assert abs(barcode["YPos"] - (y0 + 30)) <= TOLERANCE_MM, (y0, barcode["YPos"])


if __name__ == "__main__":
    gui.run(test)
