"""A new label takes its sheet from the makers' label stock through a preset: in the format
dialog of "Neu" the maker and the code on the box find the product on the tab "Etikettenbögen",
"Übernehmen" takes it and "Speichern" keeps it as a preset; "Abbrechen" makes no label. The next
"Neu" chooses that preset, OK makes it the new label's sheet format, and the saved label holds
it."""

import labrix_gui as gui

PRESET = "Zweckform 3474"


def test(session):
    labrix = session.start()
    labrix.menu("Datei", "Neu")
    dialog = labrix.dialog("Etiketten-Format")
    tab = labrix.find("Etikettenbögen", role="page tab", within=dialog)
    gui.click(*gui.center(tab))
    search = labrix.find("Suchen", within=dialog)
    labrix.type_into(dialog, search, "Zweckform 3474")
    labrix.find("3474", role="table cell", within=dialog)  # the product found, chosen
    gui.click(*gui.center(labrix.find("Übernehmen", role="push button", within=dialog)))
    remark = labrix.find("Anmerkung", role="text", within=dialog)
    gui.wait_for(lambda: remark.text == "Address Labels", "the product's description as remark")
    presets = labrix.labelled("Vordefiniertes Format:", "combo box", within=dialog)
    labrix.type_into(dialog, gui.find_in(presets, role="text"), PRESET, replace=True)
    gui.click(*gui.center(labrix.find("Speichern", role="push button", within=dialog)))
    gui.wait_for_file(session.path(f"{PRESET}.FRM"))
    gui.click(*gui.center(labrix.find("Abbrechen", role="push button", within=dialog)))
    labrix.wait_dialog_gone("Etiketten-Format")
    assert labrix.any_label_window() is None, "Abbrechen made a label"

    labrix.menu("Datei", "Neu")
    dialog = labrix.dialog("Etiketten-Format")
    presets = labrix.labelled("Vordefiniertes Format:", "combo box", within=dialog)
    gui.click(*gui.center(gui.find_in(presets, role="text")))
    gui.key("alt+Down")  # the list of the editable box
    gui.click(*gui.center(labrix.find(PRESET, role="list item")))
    remark = labrix.find("Anmerkung", role="text", within=dialog)
    gui.wait_for(lambda: remark.text == "Address Labels", "the preset's remark")
    gui.click(*gui.center(labrix.find("OK", role="push button", within=dialog)))
    labrix.wait_dialog_gone("Etiketten-Format", timeout=30)
    labrix.label_area("NONAME1")

    path = session.path("zweckform.etk")
    labrix.shortcut("ctrl+s")
    labrix.save_as_from_dialog(path)
    sheet = session.dump(path)["sheetFormat"]
    expected = {"EtikettBreite": 70.0, "EtikettHoehe": 37.0, "AnzahlEtikettenNeben": 3,
                "AnzahlEtikettenUeber": 8, "SeitenBreite": 210.0, "SeitenHoehe": 297.0,
                "FormatName": "Standard"}
    found = {name: sheet[name] for name in expected}
    assert found == expected, found


if __name__ == "__main__":
    gui.run(test)
