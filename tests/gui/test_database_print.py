"""A shipping label is linked to a CSV file through "Datenbank > Definieren > Standard" and
prints every record, all chosen in the record browser of "Sätze wählen", through the print
dialog into the built-in PDF printer: every recipient of the file is on the pages once. No object
of the label is duplicated, so each record prints as one label page of its own."""

import shutil
import subprocess

import labrix_gui as gui

RECORDS = 14


def write_recipients(path):
    with open(path, "w", encoding="cp1252", newline="\r\n") as csv:
        csv.write("EMPFAENGER,ORT,SENDUNG\n")
        for number in range(1, RECORDS + 1):
            csv.write(f'"Kunde {number:02d}",{10000 + number} BERLIN,PKT-{number:04d}\n')


def printed_text():
    return "\n".join(subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                    text=True, check=True).stdout for pdf in gui.pdf_files())


def confirm_browser(labrix, choose_all=False):
    """The record browser: a search by its second field finds a record, which enables OK;
    with choose_all every row is chosen for printing."""
    browser = labrix.dialog("Datenbank ")
    first = labrix.find("Kunde 01", role="table cell", within=browser)
    search = labrix.find("Suchen", role="text", within=browser)
    labrix.type_into(browser, search, "10003 BERLIN", replace=True)
    if choose_all:
        gui.click(*gui.center(first))
        gui.key("ctrl+a")
    ok = labrix.find("OK", role="push button", within=browser)
    gui.wait_for(lambda: ok.sensitive, "OK of the record browser")
    gui.click(*gui.center(ok))
    labrix.wait_dialog_gone("Datenbank ")


def test(session):
    label = session.path("versand.etk")
    shutil.copy(gui.source_path("examples", "versand-datenbank.etk"), label)
    recipients = session.path("kunden.csv")
    write_recipients(recipients)
    labrix = session.start(label)
    labrix.label_area(label)
    # The example's data source lives on a server that is not here: it opens without it.
    gui.click(*gui.center(labrix.find("OK", role="push button")))
    gui.wait_for(lambda: gui.find_in(labrix.app, name="OK", role="push button") is None,
                 "the notice to close")

    labrix.menu("Datenbank", "Definieren", "Standard")
    # The label still names its old source: the new definition replaces it.
    gui.click(*gui.center(labrix.find("OK", role="push button")))
    source = labrix.dialog("AdoFrm")
    gui.click(*gui.center(labrix.find("Datenbank wählen", role="push button", within=source)))
    labrix.answer_file_dialog(recipients, title="Datenbank öffnen")
    labrix.wait_dialog_gone("Datenbank öffnen")
    gui.click(*gui.center(labrix.find("kunden.csv", role="list item", within=source)))
    gui.click(*gui.center(labrix.find("OK", role="push button", within=source)))
    labrix.wait_dialog_gone("AdoFrm")
    # The records of the new source show; a record found confirms the link.
    confirm_browser(labrix)

    # "Sätze wählen": every row chosen in the browser, one label each through the print dialog.
    labrix.menu("Datenbank", "Sätze wählen")
    confirm_browser(labrix, choose_all=True)
    labrix.answer_print_dialog(quantity="1")
    gui.wait_for(lambda: gui.pdf_files() or None, "the PDF of the database print", 30)
    gui.wait_for(lambda: len(gui.pdf_files()) == RECORDS, "a page for every record", 30)
    assert all(gui.pdf_pages(pdf) == 1 for pdf in gui.pdf_files())

    text = printed_text()
    counts = {number: text.count(f"Kunde {number:02d}") for number in range(1, RECORDS + 1)}
    assert set(counts.values()) == {1}, f"recipients as often as printed: {counts}"


if __name__ == "__main__":
    gui.run(test)
