#!/usr/bin/env python3
"""Prints a label through the designer's automation service on the session bus.

    print_label.py LABEL.etk TEXT [QUANTITY [POSITION]]

Starts a designer of its own, opens the label, gives its first text the new content, prints
QUANTITY labels (1) skipping the first POSITION labels of the sheet (0) and closes the label.
Needs python3-dbus.
"""
import sys

import dbus

SERVICE = "org.labrix.Labrix"
PATH = "/org/labrix/LabrixObject"


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    label_file, text = argv[1], argv[2]
    quantity = int(argv[3]) if len(argv) > 3 else 1
    position = int(argv[4]) if len(argv) > 4 else 0

    bus = dbus.SessionBus()
    # Every client gets a designer of its own: the factory names it. The factory's proxy does
    # not introspect, as a late introspection would start another designer for nobody.
    factory = dbus.Interface(bus.get_object(SERVICE, PATH, introspect=False),
                             "org.labrix.LabrixFactory")
    designer_name = factory.CreateObject()
    designer = dbus.Interface(bus.get_object(designer_name, PATH), "org.labrix.ILabrixObject")

    try:
        label = designer.OpenLabel(label_file, False)
        print(f"{designer.GetTextCount()} texts, {designer.GetBarcodeCount()} barcodes")
        designer.ChangeText(1, text, False)
        record = designer.GetTextObject(1)
        print(f"text 1 is now {record['Inhalt']!r}, {record['GesBreite']:.1f} mm wide")
        next_start = designer.PrintAtPosition(quantity, position, 0)
        print(f"printed {quantity} label(s) from position {position}; next start: {next_start}")
        designer.CloseLabel(label)
    except dbus.DBusException as failure:
        sys.exit(f"{failure.get_dbus_name()}: {failure.get_dbus_message()}")


if __name__ == "__main__":
    main(sys.argv)
