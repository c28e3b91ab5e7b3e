"""A label of 3 x 8 labels with a counter on every label prints through the print dialog into
the built-in PDF printer: five labels from label 5, then a long print that "Abbrechen" in its
progress window stops half-way. Every PDF written is whole, and the counter, saved and read
back with labrix-cli, goes on right after the last label that was printed."""

import os
import shutil

import labrix_gui as gui

LABELS_PER_SHEET = 24
SHEETS = 3000  # of the long print


def print_with_dialog(labrix, quantity, start_label):
    labrix.menu("Datei", "Drucken")
    labrix.answer_print_dialog(start_label, quantity)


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
    first = gui.wait_for(lambda: gui.pdf_files() or None, "the PDF of the first print", 30)
    assert len(first) == 1, first
    assert gui.pdf_pages(first[0]) == 1
    assert counter_after_save(session, labrix, label) == "Paket 0006"

    # 3000 sheets, cancelled once a few have come out.
    print_with_dialog(labrix, str(SHEETS * LABELS_PER_SHEET), "1")
    progress = labrix.dialog("Druckvorgang", timeout=30)
    gui.wait_for(lambda: len(gui.pdf_files()) >= 4, "three sheets of the long print", 60)
    gui.click(*gui.center(labrix.find("Abbrechen", role="push button", within=progress)))
    labrix.wait_dialog_gone("Druckvorgang", timeout=30)

    files = gui.pdf_files()
    sheets = len(files) - 1
    assert 3 <= sheets < SHEETS, f"{sheets} sheets of the long print"
    for pdf in files:
        assert gui.pdf_pages(pdf) == 1, pdf
    # The counter keeps its four digits: past 9999 it starts again at 0000.
    expected = f"Paket {(6 + sheets * LABELS_PER_SHEET) % 10000:04d}"
    assert counter_after_save(session, labrix, label) == expected, expected


if __name__ == "__main__":
    gui.run(test)
