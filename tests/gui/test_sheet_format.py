"""A new label takes its sheet from the makers' label stock: "Format" opens "Etiketten-Format",
the maker and the code on the box find the product on the tab "Etikettenbögen", "Übernehmen"
and OK make it the label's sheet format, and the saved label holds it."""

import labrix_gui as gui


def test(session):
    labrix = session.start()
    labrix.menu("Datei", "Neu")
    labrix.label_area("NONAME1")

    labrix.menu("Datei", "Format")
    dialog = labrix.dialog("Etiketten-Format")
    tab = labrix.find("Etikettenbögen", role="page tab", within=dialog)
    gui.click(*gui.center(tab))
    search = labrix.find("Suchen", within=dialog)
    labrix.type_into(dialog, search, "Zweckform 3474")
    labrix.find("3474", role="table cell", within=dialog)  # the product found, chosen
    gui.click(*gui.center(labrix.find("Übernehmen", role="push button", within=dialog)))
    remark = labrix.find("Anmerkung", role="text", within=dialog)
    gui.wait_for(lambda: remark.text == "Address Labels", "the product's description as remark")
    gui.click(*gui.center(labrix.find("OK", role="push button", within=dialog)))
    labrix.wait_dialog_gone("Etiketten-Format", timeout=30)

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
