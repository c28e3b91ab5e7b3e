"""Objects copied with Ctrl+C arrive with Ctrl+V in another label of the same labrix and in a
label of a second labrix process (through the X clipboard), keeping their contents and their
arrangement; the pasted labels are saved and read back with labrix-cli."""

import labrix_gui as gui

TOLERANCE_MM = 0.3
TEXT = "Kopie über die Zwischenablage"
DATA = "LABRIX-42"


def save_new(session, labrix, name):
    path = session.path(name)
    labrix.shortcut("ctrl+s")
    labrix.save_as_from_dialog(path)
    return session.dump(path)


def check_pasted(dump, where):
    texts = gui.objects_of(dump, "T")
    barcodes = gui.objects_of(dump, "B")
    assert [t["Text"] for t in texts] == [TEXT], f"{where}: texts {[t['Text'] for t in texts]}"
    assert [b["BarcodeDaten"] for b in barcodes] == [DATA], (
        f"{where}: barcodes {[b['BarcodeDaten'] for b in barcodes]}")
    # The pasted group keeps its arrangement: the barcode 25 mm below the text, same x.
    text, barcode = texts[0], barcodes[0]
    corners = (where, text["XPos"], text["YPos"], barcode["XPos"], barcode["YPos"])
    assert abs(barcode["XPos"] - text["XPos"]) <= TOLERANCE_MM, corners
    assert abs(barcode["YPos"] - text["YPos"] - 25) <= TOLERANCE_MM, corners


def test(session):
    first = session.start()
    area = first.new_label("NONAME1")
    first.insert_text(*first.label_point(area, 15, 10), TEXT)
    first.insert_barcode(*first.label_point(area, 15, 35), DATA)
    first.shortcut("Escape")

    # A rubber band from an empty corner of the page around both objects selects them.
    ax, ay, aw, ah = gui.extents(area)
    start = first.label_point(area, 3, 3)
    end = (min(first.label_point(area, 90, 0)[0], ax + aw - 30),
           min(first.label_point(area, 0, 70)[1], ay + ah - 30))
    gui.drag(*start, *end)
    first.shortcut("ctrl+c")

    # Another label of the same process.
    first.new_label("NONAME2")
    gui.wait_for(lambda: first.active_label_title() == "NONAME2", "NONAME2 to be active")
    first.shortcut("ctrl+v")
    check_pasted(save_new(session, first, "same-process.etk"), "same process")

    # A label of a second labrix; the first one still owns the clipboard.
    second = session.start()
    second.focus_x_window()
    second.new_label("NONAME1")
    second.shortcut("ctrl+v")
    check_pasted(save_new(session, second, "other-process.etk"), "other process")


if __name__ == "__main__":
    gui.run(test)
