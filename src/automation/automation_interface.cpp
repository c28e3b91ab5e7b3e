/*
 * Keeps the automation object's method table as a function-local static vector, built on first use
 * and kept for the program's lifetime, and derives lookups, D-Bus signatures and introspection XML
 * from it. CreateObject lives apart from the table, so objectMethodNamed never finds it and the
 * object interface never lists it. methodXml renders one method as its in arguments, then its out
 * arguments, then the help annotation. introspectionXml wraps the table's methods and the factory
 * method in their two interface elements.
 */
#include "automation/automation_interface.h"

#include <algorithm>

namespace labrix::automation {

namespace {

const std::vector<Method>& table() {
    // Entries stay in slot order, with the three Set...Object methods last; each in-argument type
    // feeds signatureOf, so changing a type changes the signature a call must carry.
    static const std::vector<Method> methods{
        {"OpenLabel",
         {{"FileName", "s"}, {"OpenDialog", "b"}},
         {{"Label", "u"}},
         "Ein neues Etikett wird geöffnet"},
        {"SetChild",
         {{"Label", "u"}},
         {},
         "Child-Fenster als aktuelles Fenster setzen - Rückgabewert von OpenLabel"},
        {"ToClipboard",
         {{"SelectAll", "b"}},
         {},
         "Zwischenablage speichern - True = gesamtes Etikett, False=Auswahl"},
        {"GetBarcodeCount", {}, {{"BarcodeCount", "i"}}, "Anzahl der Barcode-Objekte als Rückgabe"},
        {"GetTextCount", {}, {{"TextCount", "i"}}, "Anzahl der Texte-Objekte als Rückgabe"},
        {"GetGrafikCount", {}, {{"GrafikCount", "i"}}, "Anzahl der Grafik-Objekte als Rückgabe"},
        {"GetObjectCount", {}, {{"ObjectCount", "i"}}, "Anzahl der Rahmen-Objekte als Rückgabe"},
        {"DelSelection", {}, {}, "Alle Markierungen werden gelöscht - Kein Objekt selektiert"},
        {"SelectBarcode", {{"Number", "i"}}, {}, "Zur Auswahl ein Barcode-Objekt dazufügen"},
        {"SelectGrafik", {{"Number", "i"}}, {}, "Zur Auswahl ein Grafik-Objekt dazufügen"},
        {"SelectText", {{"Number", "i"}}, {}, "Zur Auswahl ein Text-Objekt dazufügen"},
        {"SelectObject", {{"Number", "i"}}, {}, "Zur Auswahl ein Rahmen-Objekt dazufügen"},
        {"ChangeBarcode",
         {{"Number", "i"}, {"Text", "s"}, {"PZ", "b"}},
         {},
         "Ein Barcode-Objekt ändern"},
        {"ChangeText",
         {{"Number", "i"}, {"Text", "s"}, {"Size", "b"}},
         {},
         "Ein Text-Objekt ändern"},
        {"ChangeGrafik",
         {{"Number", "i"}, {"Text", "s"}, {"Anzeige", "b"}},
         {},
         "Ein Grafik-Objekt ändern"},
        {"VariablePrinting",
         {},
         {},
         "Fenster für Eingabe von definierten Variablen, vor dem Drucken öffnen"},
        {"PrintLabel",
         {{"Menge", "i"}, {"Dialog", "b"}},
         {},
         "Ausdruck eines Etikettes. Menge wird übergeben, Dialog kann geöffnet werden"},
        {"PrintDatabase", {}, {}, ""},
        {"CloseLabel", {{"Label", "u"}}, {}, ""},
        {"Darstellung", {{"Ansicht", "i"}}, {}, "Ansicht 0=Normal, 1=Maximized, 2=Minimized"},
        {"SetPrinter",
         {{"DruckerName", "s"}},
         {{"Vorhanden", "i"}},
         "Einstellen des aktuellen Druckers"},
        {"GetNumber",
         {{"Typ", "y"}, {"Name", "s"}},
         {{"Zeile", "i"}},
         "Die Zeilennummer ermitteln"},
        {"PrintAtPosition",
         {{"Menge", "i"}, {"Position", "i"}, {"Direction", "i"}},
         {{"StartPos", "i"}},
         "Drucken mit Angabe erstes Etikett auf Seite, Menge Etiketten und Druckrichtung"},
        {"GetDirection", {}, {{"Direction", "i"}}, "Ausrichtung Etikett am Bildschirm feststellen"},
        {"PrintDialog", {}, {}, "Druckerdialog aufrufen"},
        {"ShowVariableForm", {}, {}, "Anzeige des Variablen-Eingabefensters"},
        {"GetTextObject",
         {{"Zeile", "i"}},
         {{"Variable", "a{sv}"}},
         "Diese Funktion übergibt die Variablen eines TextObjektes"},
        {"GetBarcodeObject", {{"Zeile", "i"}}, {{"Variable", "a{sv}"}}, ""},
        {"GetGraficObject", {{"Zeile", "i"}}, {{"Variable", "a{sv}"}}, ""},
        // The records cross the process boundary as copies: these write a changed copy back.
        {"SetTextObject",
         {{"Zeile", "i"}, {"Variable", "a{sv}"}},
         {},
         "Geänderte Variablen eines TextObjektes zurückschreiben"},
        {"SetBarcodeObject",
         {{"Zeile", "i"}, {"Variable", "a{sv}"}},
         {},
         "Geänderte Variablen eines BarcodeObjektes zurückschreiben"},
        {"SetGraficObject",
         {{"Zeile", "i"}, {"Variable", "a{sv}"}},
         {},
         "Geänderte Variablen eines GrafikObjektes zurückschreiben"},
    };
    return methods;
}

std::string escapedXml(std::string_view text) {
    std::string escaped;
    // Only the four characters that could end or break a double-quoted attribute value are
    // replaced; every other byte, including UTF-8 sequences, is copied unchanged.
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string methodXml(const Method& method) {
    std::string xml = "    <method name=\"" + std::string(method.name) + "\">\n";
    for (const Argument& argument : method.in)
        xml += "      <arg name=\"" + std::string(argument.name) + "\" type=\"" +
               escapedXml(argument.type) + "\" direction=\"in\"/>\n";
    for (const Argument& argument : method.out)
        xml += "      <arg name=\"" + std::string(argument.name) + "\" type=\"" +
               escapedXml(argument.type) + "\" direction=\"out\"/>\n";
    // An empty help text, as with PrintDatabase or CloseLabel, gets no annotation element at all.
    if (!method.help.empty())
        xml += "      <annotation name=\"" + std::string(kHelpAnnotation) + "\" value=\"" +
               escapedXml(method.help) + "\"/>\n";
    return xml + "    </method>\n";
}

}  // namespace

// The span views the static vector directly, so it stays valid after the call returns.
std::span<const Method> objectMethods() {
    return table();
}

const Method& factoryMethod() {
    // Built once on the first call; the returned reference stays valid for the program's lifetime.
    static const Method createObject{
        "CreateObject",
        {},
        {{"BusName", "s"}},
        "Startet einen Designer für diesen Client und gibt seinen Busnamen zurück"};
    return createObject;
}

const Method* objectMethodNamed(std::string_view name) {
    // A linear search in which the first method with the name wins; the pointer points into the
    // static table, so it stays valid for the program's lifetime.
    const auto found = std::find_if(table().begin(), table().end(),
                                    [&](const Method& m) { return m.name == name; });
    return found == table().end() ? nullptr : &*found;
}

std::string signatureOf(const std::vector<Argument>& arguments) {
    std::string signature;
    // Types are concatenated in order: OpenLabel's in arguments give "sb", GetNumber's "ys" and
    // SetTextObject's "ia{sv}", and no arguments give the empty signature.
    for (const Argument& argument : arguments) signature += argument.type;
    return signature;
}

std::string introspectionXml() {
    // Emits the object interface with its own help annotation, then the factory interface; only
    // the interface elements are produced here, with no enclosing node element.
    std::string xml = "  <interface name=\"" + std::string(kInterfaceName) + "\">\n";
    xml += "    <annotation name=\"" + std::string(kHelpAnnotation) +
           "\" value=\"Dispatch-Schnittstelle für LabrixObject-Objekt\"/>\n";
    // Every table method, in table order, so the introspection data lists them in slot order.
    for (const Method& method : table()) xml += methodXml(method);
    xml += "  </interface>\n";
    xml += "  <interface name=\"" + std::string(kFactoryInterfaceName) + "\">\n";
    xml += methodXml(factoryMethod());
    xml += "  </interface>\n";
    return xml;
}

}  // namespace labrix::automation
