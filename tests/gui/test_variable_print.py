"""The command "Variabel" (F8) on a label whose group names the batch label chargen.etk with the quantity 3:
the batch label asks for its batch in the form "Variable Daten eingeben", then prints three
labels with the built-in PDF printer, the running number counting on from label to label. The
values are read back from the PDF."""

import glob
import os
import shutil
import subprocess

import labrix_gui as gui

BATCH = "B-7"


def pdf_directory():
    return os.path.join(os.environ["HOME"], "PDF")


def printed_words():
    files = glob.glob(os.path.join(pdf_directory(), "*.pdf"))
    assert len(files) == 1, f"printed documents: {files}"
    gui.wait_for_file(files[0])
    text = subprocess.run(["pdftotext", files[0], "-"], check=True, capture_output=True,
                          text=True).stdout
    return text.split()


def entry_form(labrix):
    """The entry form; a print dialog that asks first for the group's own label is cancelled."""
    def shown():
        form = gui.find_in(labrix.app, name="Variable Daten eingeben", role="dialog")
        if form:
            return form
        printing = gui.find_in(labrix.app, name="Drucken ...", role="dialog")
        if printing:
            gui.click(*gui.center(labrix.find("Abbrechen", role="push button", within=printing)))
        return None
    return gui.wait_for(shown, "the form \"Variable Daten eingeben\"")


def test(session):
    for name in ("chargen.etk", "chargen-gruppe.etk"):
        shutil.copy(gui.source_path("examples", name), session.path(name))
    labrix = session.start(session.path("chargen-gruppe.etk"))
    labrix.fill_screen()
    labrix.label_area(session.path("chargen-gruppe.etk"))

    labrix.shortcut("F8")
    form = entry_form(labrix)
    field = labrix.find("Charge", role="text", within=form)
    assert field.text == "A-100", f"the batch the label was saved with, not {field.text!r}"
    labrix.type_into(form, field, BATCH, replace=True)
    gui.click(*gui.center(labrix.find("OK", role="push button", within=form)))
    labrix.wait_dialog_gone("Variable Daten eingeben")

    gui.wait_for(lambda: glob.glob(os.path.join(pdf_directory(), "*.pdf")), "the printed PDF")
    words = printed_words()
    assert [w for w in words if w.isdigit()] == ["0001", "0002", "0003"], words
    assert words.count(BATCH) == 3, words
    assert "A-100" not in words, words


if __name__ == "__main__":
    gui.run(test)
