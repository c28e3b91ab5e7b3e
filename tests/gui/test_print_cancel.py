"""A label of 3 x 8 labels with a counter on every label prints through the print dialog into
the built-in PDF printer: five labels from label 5, then a long print that "Abbrechen" in its
progress window stops half-way. Every PDF written is whole, and the counter, saved and read
back with labrix-cli, goes on right after the last label that was printed."""

import glob
import os
import re
import shutil
import subprocess

import labrix_gui as gui

LABELS_PER_SHEET = 24
SHEETS = 1000  # of the long print


def pdf_files():
    return sorted(glob.glob(os.path.join(os.environ["HOME"], "PDF", "*.pdf")))


def pages_of(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
    assert info.returncode == 0, f"{pdf} is no whole PDF: {info.stderr.strip()}"
    return int(re.search(r"^Pages:\s+(\d+)$", info.stdout, re.M).group(1))


def number_field(labrix, dialog, name):
    """The text field of an up-down field of the dialog."""
    field = labrix.find(name, within=dialog)
    return gui.find_in(field, role="text") or field


def print_with_dialog(labrix, quantity, start_label):
    labrix.menu("Datei", "Drucken")
    dialog = labrix.dialog("Drucken ...")
    if gui.find_in(dialog, name="Labrix PDF", role="label") is None:
        gui.click(*gui.center(labrix.find("Drucker", within=dialog)))
        gui.click(*gui.center(labrix.find("Labrix PDF", role="menu item")))
        labrix.find("Labrix PDF", role="label", within=dialog)
    labrix.type_into(dialog, number_field(labrix, dialog, "Druckmenge"), quantity, replace=True)
    labrix.type_into(dialog, number_field(labrix, dialog, "Startetikett"), start_label,
                     replace=True)
    gui.click(*gui.center(labrix.find("OK", role="push button", within=dialog)))
    labrix.wait_dialog_gone("Drucken ...")


def counter_after_save(session, labrix, path):
    before = os.path.getmtime(path)
    labrix.shortcut("ctrl+s")
    gui.wait_for(lambda: os.path.getmtime(path) != before, f"{path} to be saved")
    gui.wait_for_file(path)
    texts = gui.objects_of(session.dump(path), "T")
    return next(t["Text"] for t in texts if t["Text"].startswith("Paket "))


def test(session):
    label = session.path("versand.etk")
    shutil.copy(gui.source_path("examples", "sample.etk"), label)
    labrix = session.start(label)
    labrix.label_area(label)
    # The example names a database that is not here: it opens without it.
    gui.click(*gui.center(labrix.find("OK", role="push button")))
    gui.wait_for(lambda: gui.find_in(labrix.app, name="OK", role="push button") is None,
                 "the notice to close")

    # Five labels from label 5: one sheet, positions 5 to 9.
    print_with_dialog(labrix, "5", "5")
    first = gui.wait_for(lambda: pdf_files() or None, "the PDF of the first print", 30)
    assert len(first) == 1, first
    assert pages_of(first[0]) == 1
    assert counter_after_save(session, labrix, label) == "Paket 0006"

    # 1000 sheets, cancelled once a few have come out.
    print_with_dialog(labrix, str(SHEETS * LABELS_PER_SHEET), "1")
    progress = labrix.dialog("Druckvorgang", timeout=30)
    gui.wait_for(lambda: len(pdf_files()) >= 4, "three sheets of the long print", 60)
    gui.click(*gui.center(labrix.find("Abbrechen", role="push button", within=progress)))
    labrix.wait_dialog_gone("Druckvorgang", timeout=30)

    files = pdf_files()
    sheets = len(files) - 1
    assert 3 <= sheets < SHEETS, f"{sheets} sheets of the long print"
    for pdf in files:
        assert pages_of(pdf) == 1, pdf
    expected = f"Paket {6 + sheets * LABELS_PER_SHEET:04d}"
    assert counter_after_save(session, labrix, label) == expected, expected


if __name__ == "__main__":
    gui.run(test)
