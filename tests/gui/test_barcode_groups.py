"""A UCC/EAN-128 barcode is built in the group dialog, opened by a click into the barcode's data:
group 01 with a 14-digit article number and group 10 with a batch of letters and digits. The
saved label is printed to PDF with labrix-cli, and zbar reads exactly the groups typed."""

import glob
import re
import subprocess
import time

import labrix_gui as gui

GTIN = "04006381333931"  # its last digit is the check digit the dialog computes
BATCH = "ABC123"
# zbar reads GS1-128 as its element strings: identifier and data, group after group (a group of
# fixed length needs no separator after it).
EXPECTED = "01" + GTIN + "10" + BATCH


def cell_of(labrix, grid, row_caption):
    """The cell beside a row header of the group grid, and its screen point."""
    header = labrix.find(row_caption, role="table row header", within=grid)
    cells = header.parent.children
    x, y, w, h = gui.extents(header)
    return cells[cells.index(header) + 1], (x + w + 60, y + h // 2)


def type_into_cell(labrix, grid, row_caption, keys, shows):
    """Clicks the cell, types into the editor that opens in it and waits until the cell shows
    what it should. The editor is not on the accessibility bus: it opens at once under a click
    into another cell, and after the double-click time under a click into the current cell."""
    cell, point = cell_of(labrix, grid, row_caption)
    gui.click(*point)
    time.sleep(0.8)
    gui.type_text(keys)
    gui.key("Return")  # ends the editing of the cell
    gui.wait_for(lambda: cell.name == shows, f"the cell of {row_caption!r} to show {shows!r}")


def focus_window(labrix, title):
    """Gives a new window the keyboard: without a window manager nobody else does."""
    gui.xdotool("search", "--all", "--sync", "--onlyvisible", "--pid", labrix.pid, "--name",
                f"^{re.escape(title)}$", "windowfocus", "--sync")


def build_groups(labrix, barcode_dialog):
    field = labrix.find("Daten", role="text", within=barcode_dialog)
    gui.click(*gui.center(field))
    groups = labrix.dialog("EAN128 Gruppen ausw\u00e4hlen")
    focus_window(labrix, groups.name)
    grid = labrix.find("Gruppen", role="table", within=groups)
    # A group list opens in a group cell; typing the identifier chooses the group.
    type_into_cell(labrix, grid, "Gruppe 1", "01",
                   "01   EAN Article Number/Shipping Container Code")
    type_into_cell(labrix, grid, "Inhalt 1", GTIN, GTIN)
    type_into_cell(labrix, grid, "Gruppe 2", "10", "10   Batch or Lot number")
    type_into_cell(labrix, grid, "Inhalt 2", BATCH, BATCH)
    gui.click(*gui.center(labrix.find("OK", role="push button", within=groups)))
    labrix.wait_dialog_gone("EAN128 Gruppen ausw\u00e4hlen")
    composed = f"(01){GTIN}(10){BATCH}"
    gui.wait_for(lambda: field.text == composed, f"the data field to hold {composed!r}")


def scan_printed(session, label_path):
    out = session.path("printed")
    session.cli("print", label_path, "--out", out)
    pdfs = sorted(glob.glob(f"{out}/*.pdf"))
    assert len(pdfs) == 1, f"expected one PDF, found {pdfs}"
    subprocess.run(["pdftoppm", "-r", "1200", "-gray", "-png", pdfs[0], session.path("page")],
                   check=True)
    pages = sorted(glob.glob(session.path("page*.png")))
    assert len(pages) == 1, pages
    scanned = subprocess.run(["zbarimg", "-q", "--nodbus", "--raw", pages[0]],
                             capture_output=True)
    return scanned.stdout.decode("latin-1").rstrip("\n").split("\n")


def test(session):
    labrix = session.start()
    labrix.menu("Datei", "Neu")
    area = labrix.label_area("NONAME1")
    labrix.shortcut("ctrl+b")
    gui.click(*labrix.label_point(area, 15, 15))
    dialog = labrix.barcode_dialog()
    labrix.choose(labrix.labelled("Barcodetyp", "combo box", within=dialog), "UCC / EAN 128")
    build_groups(labrix, dialog)
    gui.click(*gui.center(labrix.find("OK", role="push button", within=dialog)))
    gui.wait_for(lambda: gui.find_in(labrix.app, role="dialog",
                                     name_starts="Barcodedaten eingeben") is None,
                 "the barcode dialog to close")

    path = session.path("groups.etk")
    labrix.shortcut("ctrl+s")
    labrix.save_as_from_dialog(path)
    barcodes = gui.objects_of(session.dump(path), "B")
    assert len(barcodes) == 1, barcodes
    assert barcodes[0]["BarcodeDaten"] == f"(01){GTIN}(10){BATCH}", barcodes[0]["BarcodeDaten"]
    assert barcodes[0]["BarTyp"] == 17, barcodes[0]["BarTyp"]

    symbols = scan_printed(session, path)
    assert symbols == [EXPECTED], f"zbar read {symbols!r}, expected {EXPECTED!r}"


if __name__ == "__main__":
    gui.run(test)
