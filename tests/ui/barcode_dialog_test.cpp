/*
 * Tests the barcode dialog by loading a BarcodeObject, driving its controls and inspecting what
 * settings() returns. barcodeOf builds objects from the first barcode template with a type index
 * and data, and recordBytes writes one through the label file's record writer, so two objects
 * compare equal exactly when they would be stored the same way. The fixture keeps one dialog at a
 * time: open replaces it and loads the barcode, while ScriptedMessages records the messages the
 * dialog shows, which tests read through shownTexts. Cases cover round trips, the field each
 * control writes, which controls each type shows, check digits, add-ons, length checks, the
 * UCC/EAN-128 group dialog, the preview and the caption.
 */
#include "ui/barcode_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <functional>
#include <memory>

#include "control_lookup.h"
#include "designer_fixture.h"
#include "document/object_record_io.h"
#include "document/symbol_option_bytes.h"
#include "document/templates.h"
#include "objects/barcode_types.h"
#include "objects/object_messages.h"
#include "support/scripted_messages.h"
#include "ui/barcode_settings_tab.h"
#include "ui/colour_square.h"
#include "ui/copy_slot_grid.h"
#include "ui/ean128_group_dialog.h"
#include "ui/ean128_group_grid.h"
#include "ui/millimetre_box.h"
#include "ui/object_preview.h"
#include "variables/source_kind.h"

namespace labrix::ui {
namespace {

using testing::control;
using namespace objects;

// BarTyp is one more than the index in the type list; EachControlWritesItsField expects the
// kCode39 index to be stored as BarTyp 6. DatenLaenge is taken from the byte length of data before
// the string is moved into the strings part.
document::BarcodeObject barcodeOf(int index, std::string data) {
    document::BarcodeObject barcode = document::firstBarcodeTemplate();
    barcode.layout.BarTyp = index + 1;
    barcode.layout.DatenLaenge = static_cast<std::int32_t>(data.size());
    barcode.strings.BarcodeDaten = std::move(data);
    return barcode;
}

// The barcode as a label file stores it: equal bytes, equal settings.
std::string recordBytes(const document::BarcodeObject& barcode) {
    // The object is appended to a fresh document and written by the index it gets, so the bytes
    // include fields no control shows, such as reserved bytes.
    document::LabelDocument label;
    const std::int32_t index = label.appendLoadedObject(document::ObjectKind::Barcode, barcode);
    std::string bytes;
    base::ByteWriter out(bytes);
    document::writeObjectRecord(label, {document::ObjectKind::Barcode, {}, index}, out);
    return bytes;
}

class BarcodeDialogTest : public ::testing::Test {
public:
    // The dialog's widgets need the application object, which is ensured once for the whole suite.
    static void SetUpTestSuite() { testing::ensureApplication(); }

    // Each call replaces the unique_ptr and so destroys the previous dialog; references taken
    // through find before it no longer refer to a live widget. messages lives in the fixture and
    // keeps its entries across dialogs, which is why tests clear it between cases.
    // TheCaptionNamesTheBarcode expects the 3 given here in the title.
    BarcodeDialog& open(const document::BarcodeObject& barcode, SourceChoices choices = {}) {
        dialog = std::make_unique<BarcodeDialog>(
            label, BarcodeDialogSetup{3, 300, std::move(choices)}, nullptr, &messages);
        dialog->load(barcode);
        return *dialog;
    }

    template <class Widget>
    Widget& find(const QString& name) {
        return control<Widget>(*dialog, name);
    }
    QLineEdit& data() { return find<QLineEdit>(QStringLiteral("Daten")); }
    QLineEdit& addOn() { return find<QLineEdit>(QStringLiteral("Add-On-Text:")); }
    QComboBox& type() { return find<QComboBox>(QStringLiteral("Barcodetyp")); }
    QCheckBox& typesCheckDigit() { return find<QCheckBox>(QStringLiteral("Pr\u00FCfziffer")); }
    // Shown on its tab, whichever tab is in front.
    static bool shown(QWidget& widget) {
        // Climbs to the widget whose parent is a QStackedWidget, or to the top widget, and asks
        // visibility relative to it, so a control on a tab that is not in front still counts as
        // shown when its own page would show it.
        QWidget* page = &widget;
        while (page->parentWidget() && !qobject_cast<QStackedWidget*>(page->parentWidget()))
            page = page->parentWidget();
        return widget.isVisibleTo(page);
    }

    // Shows the dialog with the keyboard in the field, as a user typing into it has it.
    void typeInto(QLineEdit& field, const QString& keys) {
        dialog->show();
        dialog->activateWindow();
        // Waiting for activation lets the Tab key in the length test move the focus out of the
        // field.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        field.setFocus();
        QTest::keyClicks(&field, keys);
    }

    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown) texts.push_back(shown.text);
        return texts;
    }

    // The document the dialog is built on; recordBytes uses a separate one of its own.
    document::LabelDocument label;
    labrix::testing::ScriptedMessages messages;
    std::unique_ptr<BarcodeDialog> dialog;
};

TEST_F(BarcodeDialogTest, EveryFieldComesBackAsItWasLoaded) {
    document::BarcodeObject qr = barcodeOf(kQrCode, "https://example.org");
    qr.layout.Klarschrift = 0;
    qr.layout.Drehrichtung = 1;
    qr.layout.Darstellung = 1;
    qr.layout.Farbe = 0x0000FF;
    qr.layout.XPos = 12.345;
    qr.layout.YPos = 7.891;
    qr.layout.BarHoehe = 15.555;
    qr.layout.BarBreite = 16.125;
    // The options are error correction, size and rectangular, in the order
    // EachControlWritesItsField compares them with the combo indices.
    document::storeSymbolOptions(qr.layout, {3, 5, false});

    document::BarcodeObject matrix = barcodeOf(kDataMatrix, "ABC123");
    document::storeSymbolOptions(matrix.layout, {0, 0, true});
    document::BarcodeObject pdf = barcodeOf(kPdf417, "PDF");
    document::storeSymbolOptions(pdf.layout, {9, 30, false});
    document::BarcodeObject aztec = barcodeOf(kAztec, "AZ");
    document::storeSymbolOptions(aztec.layout, {4, 36, false});

    document::BarcodeObject counter = barcodeOf(kCode39, "A0001");
    counter.layout.Daten = variables::kSourceCounter;
    counter.layout.AbZeichen = 2;
    counter.layout.ZaehlLaenge = 4;
    counter.layout.Schritt = -1;
    counter.layout.AendernAlle = 3;
    counter.layout.Global = 1;
    // The stored bytes must come back unchanged after passing through the global-variable combo,
    // which lists the name given at open.
    counter.strings.GlobalName = "Z\xC4HLER";
    counter.layout.NichtDrucken = 1;
    // 255 is the value EachControlWritesItsField expects when In Etiketten duplizieren is checked.
    counter.layout.Duplizieren = 255;
    counter.layout.BarVerhBalken = 2;
    counter.layout.BarVerhLeerfeld = 5;

    document::BarcodeObject copy = barcodeOf(kCode128, "Fehler");
    copy.layout.Daten = variables::kSourceCopy;
    // A slot holds a kind letter, then number, start and count, as EachControlWritesItsField reads
    // them; slots 1 and 2 are copied pieces and slot 11 is the link.
    copy.strings.Verknuepfungen[1] = {'B', {}, 1, 1, 3};
    copy.strings.Verknuepfungen[2] = {'T', {}, 2, 2, 4};
    copy.strings.Verknuepfungen[11] = {'T', {}, 1, 0, 0};

    document::BarcodeObject date = barcodeOf(kCode128, "24.12.2024");
    date.layout.Daten = variables::kSourceDate;
    date.layout.Datum = 1;
    date.layout.AddTage = 5;

    // What no control shows passes through: reserved bytes, the alignment, unknown values.
    document::BarcodeObject odd = barcodeOf(kCode93, "ODD");
    odd.layout.Reserve100[7] = 0x5A;
    odd.layout.Hintergrund = 0x123456;
    odd.strings.Reserve216 = 9;
    odd.strings.Ausrichten.Ausrichten = 1;
    odd.strings.RahmenNr = 2;
    odd.strings.Name = "Name";
    odd.layout.Darstellung = 2;
    odd.layout.Klarschrift = 7;
    odd.layout.Drehrichtung = 9;
    odd.layout.Daten = 12;
    // 40 is outside the type list, yet the round trip must give back the same BarTyp.
    document::BarcodeObject unknownType = barcodeOf(40, "??");

    const struct {
        const char* what;
        document::BarcodeObject barcode;
    } cases[] = {
        {"EAN 13", barcodeOf(kEan13, "4006381333931")},
        {"EAN 13 with a 5-digit add-on", barcodeOf(kEan13AddOn5, "400638133393112345")},
        {"UCC/EAN-128 groups", barcodeOf(kUccEan128, "(01)04006381333931(10)ABC12")},
        {"QR Code with its options", qr},
        {"rectangular Data Matrix", matrix},
        {"PDF417", pdf},
        {"Aztec", aztec},
        {"a global counter, not printed, on every label", counter},
        {"copied pieces and a link", copy},
        {"a date", date},
        {"fields no control shows", odd},
        {"a type the list does not have", unknownType},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The choices are the fields, the database fields and the globals, as the other tests pass
        // them; the third list holds the global the counter case stores, so its combo can select
        // it.
        open(c.barcode, {{"Barcode 1", "Textzeile 1", "Textzeile 2"}, {}, {"Z\u00C4HLER"}});
        document::BarcodeObject expected = c.barcode;
        // "Drucker" or "Grafik" is written into both of its fields.
        if (expected.layout.Darstellung <= 1)
            expected.layout.DarstellungKopie = expected.layout.Darstellung;
        // A whole-record comparison catches any field that load or settings changes, not only the
        // ones the cases set.
        EXPECT_EQ(recordBytes(dialog->settings()), recordBytes(expected));
        // No case, including the unknown type, may raise a message while loading.
        EXPECT_TRUE(messages.shown.empty());
    }
}

// Each case opens a fresh dialog on an empty EAN 13, changes one control and checks the field it
// should write in settings().
TEST_F(BarcodeDialogTest, EachControlWritesItsField) {
    using Barcode = document::BarcodeObject;
    using Self = BarcodeDialogTest;
    const struct {
        const char* control;
        std::function<void(Self&)> change;
        std::function<bool(const Barcode&)> stored;
    } cases[] = {
        {"Barcodetyp", [](Self& t) { t.type().setCurrentIndex(kCode39); },
         [](const Barcode& b) { return b.layout.BarTyp == 6; }},
        {"H\u00F6he", [](Self& t) { t.find<MillimetreBox>("H\u00F6he").setValue(22.5); },
         [](const Barcode& b) { return b.layout.BarHoehe == 22.5; }},
        {"Breite", [](Self& t) { t.find<MillimetreBox>("Breite").setValue(31.25); },
         [](const Barcode& b) { return b.layout.BarBreite == 31.25; }},
        {"Balken", [](Self& t) { t.find<QSpinBox>("Balken").setValue(4); },
         [](const Barcode& b) { return b.layout.BarVerhBalken == 4; }},
        {"Leerfeld", [](Self& t) { t.find<QSpinBox>("Leerfeld").setValue(6); },
         [](const Barcode& b) { return b.layout.BarVerhLeerfeld == 6; }},
        {"Horizontal", [](Self& t) { t.find<MillimetreBox>("Horizontal").setValue(-3.5); },
         [](const Barcode& b) { return b.layout.XPos == -3.5; }},
        {"Vertikal", [](Self& t) { t.find<MillimetreBox>("Vertikal").setValue(40.0); },
         [](const Barcode& b) { return b.layout.YPos == 40.0; }},
        {"Grafik", [](Self& t) { t.find<QRadioButton>("Grafik").click(); },
         [](const Barcode& b) {
             // Both fields must change together, matching the rule in the round-trip test.
             return b.layout.Darstellung == 1 && b.layout.DarstellungKopie == 1;
         }},
        {"Drucker", [](Self& t) { t.find<QRadioButton>("Drucker").click(); },
         [](const Barcode& b) {
             return b.layout.Darstellung == 0 && b.layout.DarstellungKopie == 0;
         }},
        {"Oben", [](Self& t) { t.find<QRadioButton>("Oben").click(); },
         [](const Barcode& b) { return b.layout.Klarschrift == 1; }},
        {"Keine", [](Self& t) { t.find<QRadioButton>("Keine").click(); },
         [](const Barcode& b) { return b.layout.Klarschrift == 0; }},
        {"270\u00B0", [](Self& t) { t.find<QRadioButton>("270\u00B0").click(); },
         [](const Barcode& b) { return b.layout.Drehrichtung == 3; }},
        {"Pr\u00FCfziffer", [](Self& t) { t.typesCheckDigit().click(); },
         [](const Barcode& b) { return b.layout.Pruefziffer == 1; }},
        {"Farbe", [](Self& t) { t.find<ColourSquare>("Farbe").setColour(0x00FF00); },
         [](const Barcode& b) { return b.layout.Farbe == 0x00FF00; }},
        {"Schriftart",
         [](Self& t) {
             QComboBox& fonts = t.find<QComboBox>("Schriftart");
             // Picks an item other than Arial, so the face surely changes whichever index Arial
             // has.
             fonts.setCurrentIndex(fonts.findText("Arial") == 0 ? 1 : 0);
         },
         [](const Barcode& b) {
             return std::string_view(b.strings.Schrift.LogFont.lfFaceName) != "Arial" &&
                    b.strings.Schrift.FontTyp == 4;
         }},
        {"Schriftgr\u00F6\u00DFe",
         [](Self& t) { t.find<MillimetreBox>("Schriftgr\u00F6\u00DFe").setValue(2.75); },
         [](const Barcode& b) { return b.layout.SchriftGroesse == 2.75; }},
        {"Daten", [](Self& t) { t.data().setText("400638133393"); },
         [](const Barcode& b) {
             // Twelve digits typed into an EAN 13 get the computed 13th, so the stored data has 13
             // characters and DatenLaenge follows.
             return b.strings.BarcodeDaten == "4006381333931" && b.layout.DatenLaenge == 13;
         }},
        {"Benutzer with Bezeichnung",
         [](Self& t) {
             t.find<QRadioButton>("Benutzer").click();
             t.find<QLineEdit>("Bezeichnung").setText("Artikel?");
         },
         [](const Barcode& b) {
             return b.layout.Daten == variables::kSourceUser && b.strings.Bezeichnung == "Artikel?";
         }},
        {"Increment with its counter",
         [](Self& t) {
             t.find<QRadioButton>("Increment").click();
             t.find<QLineEdit>("Ab Zeichen").setText("3");
             t.find<QLineEdit>("L\u00E4nge").setText("4");
             t.find<QLineEdit>("Schritt").setText("-2");
             t.find<QLineEdit>("\u00C4ndern alle").setText("5");
             // The radio button, check box and combo all carry the name Globale Variable; find
             // tells them apart by widget type.
             t.find<QCheckBox>("Globale Variable").click();
             t.find<QComboBox>("Globale Variable").setCurrentText("NUMMER");
         },
         [](const Barcode& b) {
             const document::BARZEILE& l = b.layout;
             return l.Daten == 1 && l.AbZeichen == 3 && l.ZaehlLaenge == 4 && l.Schritt == -2 &&
                    l.AendernAlle == 5 && l.Global == 1 && b.strings.GlobalName == "NUMMER";
         }},
        {"Datum with its format",
         [](Self& t) {
             t.find<QRadioButton>("Datum").click();
             t.find<QComboBox>("Anzeige des Datums:").setCurrentIndex(2);
             t.find<QLineEdit>("Tage Addieren:").setText("7");
         },
         [](const Barcode& b) {
             return b.layout.Daten == 5 && b.layout.Datum == 2 && b.layout.AddTage == 7;
         }},
        {"Verbinden mit",
         [](Self& t) {
             t.find<QRadioButton>("Verbinden mit").click();
             // Row 1 is expected to be stored as a 'T' link with number 1, in slot 11.
             t.find<QListWidget>("Alle Felder").setCurrentRow(1);
         },
         [](const Barcode& b) {
             const document::VERKNUEPFUNG& link = b.strings.Verknuepfungen[11];
             return b.layout.Daten == 6 && link.Art == 'T' && link.Nummer == 1;
         }},
        {"Kopieren with a row of the grid",
         [](Self& t) {
             t.find<QRadioButton>("Kopieren").click();
             auto& grid = t.find<CopySlotGrid>("Kopieren");
             // Grid row 1 fills copy slot 2, with the columns being field, start and count.
             grid.item(1, 0)->setText("Textzeile 1");
             grid.item(1, 1)->setText("2");
             grid.item(1, 2)->setText("3");
         },
         [](const Barcode& b) {
             const document::VERKNUEPFUNG& slot = b.strings.Verknuepfungen[2];
             return b.layout.Daten == 4 && slot.Art == 'T' && slot.Nummer == 1 && slot.Von == 2 &&
                    slot.Anzahl == 3;
         }},
        {"Globale Variable",
         [](Self& t) {
             t.find<QRadioButton>("Globale Variable").click();
             // Index 0 is PREIS, the only global given at open.
             t.find<QComboBox>("Globale Variable").setCurrentIndex(0);
         },
         [](const Barcode& b) { return b.layout.Daten == 7 && b.strings.GlobalName == "PREIS"; }},
        {"nicht drucken", [](Self& t) { t.find<QCheckBox>("nicht drucken").click(); },
         [](const Barcode& b) { return b.layout.NichtDrucken == 1; }},
        {"In Etiketten duplizieren",
         [](Self& t) { t.find<QCheckBox>("In Etiketten duplizieren").click(); },
         [](const Barcode& b) { return b.layout.Duplizieren == 255; }},
        {"Symbolgr\u00F6\u00DFe and Fehlerkorrektur",
         [](Self& t) {
             t.type().setCurrentIndex(kQrCode);
             t.find<QComboBox>("Fehlerkorrektur").setCurrentIndex(4);
             t.find<QComboBox>("Symbolgr\u00F6\u00DFe").setCurrentIndex(40);
         },
         [](const Barcode& b) {
             return document::symbolOptionsOf(b.layout) == barcode::SymbolOptions{4, 40, false};
         }},
        {"Rechteckig",
         [](Self& t) {
             t.type().setCurrentIndex(kDataMatrix);
             t.find<QCheckBox>("Rechteckig").click();
         },
         [](const Barcode& b) { return document::symbolOptionsOf(b.layout).rectangular; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        document::BarcodeObject start = barcodeOf(kEan13, "");
        // Darstellung 1 is Grafik, as that case's check shows, so clicking Drucker is a change.
        start.layout.Darstellung = 1;
        open(start, {{"Barcode 1", "Textzeile 1"}, {}, {"PREIS"}});
        c.change(*this);
        EXPECT_TRUE(c.stored(dialog->settings()));
    }
}

TEST_F(BarcodeDialogTest, TheReadableTextSettingsNeedAReadableText) {
    // Leaving the readable text out disables both of its settings, and choosing a position enables
    // them again.
    open(barcodeOf(kEan13, ""));
    QComboBox& fonts = find<QComboBox>(QStringLiteral("Schriftart"));
    MillimetreBox& size = find<MillimetreBox>(QStringLiteral("Schriftgr\u00F6\u00DFe"));
    EXPECT_TRUE(fonts.isEnabled());  // the template's text stands below the bars
    find<QRadioButton>(QStringLiteral("Keine")).click();
    EXPECT_FALSE(fonts.isEnabled());
    EXPECT_FALSE(size.isEnabled());
    find<QRadioButton>(QStringLiteral("Oben")).click();
    EXPECT_TRUE(fonts.isEnabled());
    EXPECT_TRUE(size.isEnabled());
}

TEST_F(BarcodeDialogTest, TheTypeShowsItsAddOnFieldAndItsSymbolOptions) {
    open(barcodeOf(kEan13, ""));
    // Relies on the type indices being ordered so that the add-on types and the two-dimensional
    // types each form one contiguous range.
    for (int index = 0; index < kBarcodeTypeCount; ++index) {
        SCOPED_TRACE(type().itemText(index).toStdString());
        type().setCurrentIndex(index);
        EXPECT_EQ(shown(addOn()), index >= kEan13AddOn2 && index <= kUpcEAddOn5);
        const bool twoDimensional = index >= kQrCode && index <= kAztec;
        EXPECT_EQ(shown(find<QGroupBox>(QStringLiteral("Symbol"))), twoDimensional);
    }
    // Data Matrix offers no error-correction choice but can be rectangular; every listed type
    // starts its size list with Automatisch.
    const struct {
        int type;
        int errorCorrections;  // items, "Automatisch" included; 0: not shown
        int sizes;
        bool rectangular;
    } options[] = {
        {kQrCode, 5, 41, false},       {kGs1QrCode, 5, 41, false}, {kDataMatrix, 0, 31, true},
        {kGs1DataMatrix, 0, 31, true}, {kPdf417, 10, 31, false},   {kAztec, 5, 37, false},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.type);
        type().setCurrentIndex(o.type);
        QComboBox& errorCorrection = find<QComboBox>(QStringLiteral("Fehlerkorrektur"));
        QComboBox& size = find<QComboBox>(QStringLiteral("Symbolgr\u00F6\u00DFe"));
        // The count is checked only where the combo is shown, since a hidden one may hold items of
        // the previous type.
        EXPECT_EQ(shown(errorCorrection), o.errorCorrections > 0);
        if (o.errorCorrections > 0) {
            EXPECT_EQ(errorCorrection.count(), o.errorCorrections);
        }
        EXPECT_EQ(size.count(), o.sizes);
        EXPECT_EQ(size.itemText(0), QStringLiteral("Automatisch"));
        EXPECT_EQ(shown(find<QCheckBox>(QStringLiteral("Rechteckig"))), o.rectangular);
    }
}

// The source tab is the text dialog's, whose tests cover its controls; a barcode has no value
// format.
TEST_F(BarcodeDialogTest, TheSourceOffersNoValueFormat) {
    // ARTNR is given as a database field so that the Datenbank source has a field to choose.
    open(barcodeOf(kEan13, ""), {{"Barcode 1"}, {"ARTNR"}, {"PREIS"}});
    for (const char* source : {"Datenbank", "Kopieren", "Verbinden mit"}) {
        SCOPED_TRACE(source);
        find<QRadioButton>(QString::fromLatin1(source)).click();
        EXPECT_FALSE(shown(find<QComboBox>(QStringLiteral("Feld-Typ"))));
    }
    find<QRadioButton>(QStringLiteral("Datenbank")).click();
    EXPECT_TRUE(shown(find<QComboBox>(QStringLiteral("Feld ausw\u00E4hlen:"))));
}

TEST_F(BarcodeDialogTest, TypedDataGetsItsCheckDigit) {
    // The check digit follows EAN: for 400638133393 the digits weighted 1,3,1,3… from the left sum
    // to 89, and (10 - 89 % 10) % 10 gives 1, hence 4006381333931. Where the type's check digit is
    // typed, a wrong one is refused and the field emptied.
    const struct {
        int type;
        bool typesCheckDigit;
        const char* typed;
        const char* field;
        bool wrong;
    } cases[] = {
        {kEan13, false, "400638133393", "4006381333931", false},
        {kEan13, false, "4006381333939", "4006381333931", false},   // the 13th is computed
        {kEan13, false, "40063813339312", "4006381333931", false},  // no 14th character
        {kEan8, false, "9638507", "96385074", false},
        {kUpcA, false, "03600029145", "036000291452", false},
        {kEan13, true, "4006381333931", "4006381333931", false},
        {kEan13, true, "4006381333932", "", true},
        {kCode39, false, "ABC-123", "ABC-123", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        document::BarcodeObject barcode = barcodeOf(c.type, "");
        barcode.layout.Pruefziffer = c.typesCheckDigit ? 1 : 0;
        open(barcode);
        // Typing goes through the field's key handling, which appends or replaces the check digit
        // as characters arrive.
        QTest::keyClicks(&data(), QString::fromLatin1(c.typed));
        EXPECT_EQ(data().text(), QString::fromLatin1(c.field));
        EXPECT_EQ(shownTexts(), c.wrong ? std::vector<std::string>{std::string(kWrongCheckDigit)}
                                        : std::vector<std::string>{});
        // The message list outlives each dialog, so it is emptied before the next case.
        messages.shown.clear();
    }
}

TEST_F(BarcodeDialogTest, ChangingTheTypeOrTheCheckDigitBoxEmptiesTheData) {
    open(barcodeOf(kEan13, "4006381333931"));
    // A new type clears the data even when the old data would not fit it, without any message.
    type().setCurrentIndex(kCode39);
    EXPECT_TRUE(data().text().isEmpty());
    QTest::keyClicks(&data(), QStringLiteral("ABC"));
    typesCheckDigit().click();
    EXPECT_TRUE(data().text().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BarcodeDialogTest, DataOfTheWrongLengthIsRefusedWhenTheFieldIsLeft) {
    open(barcodeOf(kEan13, ""));
    typeInto(data(), QStringLiteral("123"));
    // Tab leaves the field, and the short wait lets the events queued by the focus change be
    // processed before the messages are read.
    QTest::keyClick(&data(), Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{std::string(kWrongBarcodeLength)});
    EXPECT_TRUE(data().text().isEmpty());
    // After a refusal the field is emptied and keeps the focus, so the user retypes at once.
    EXPECT_TRUE(data().hasFocus());

    // OK checks the field too, and keeps the dialog open.
    messages.shown.clear();
    QTest::keyClicks(&data(), QStringLiteral("4711"));
    // accept() runs the same length check; the refused dialog stays visible instead of closing.
    dialog->accept();
    EXPECT_EQ(shownTexts(), std::vector<std::string>{std::string(kWrongBarcodeLength)});
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(BarcodeDialogTest, TheAddOnKeepsItsLength) {
    // Typing past the add-on's length keeps only its first two or five digits; a shorter add-on
    // left at OK is refused with its message, emptied, and the dialog stays open.
    const struct {
        int type;
        const char* typed;
        const char* kept;
        const char* left;  // typed when OK is pressed
        std::string_view message;
    } cases[] = {
        {kEan13AddOn2, "123", "12", "1", kAddOnNeedsTwoDigits},
        {kEan8AddOn2, "123", "12", "1", kAddOnNeedsTwoDigits},
        {kEan13AddOn5, "1234567", "12345", "1234", kAddOnNeedsFiveDigits},
        {kEan8AddOn5, "1234567", "12345", "12", kAddOnNeedsFiveDigits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open(barcodeOf(c.type, ""));
        QTest::keyClicks(&addOn(), QString::fromLatin1(c.typed));
        EXPECT_EQ(addOn().text(), QString::fromLatin1(c.kept));
        addOn().setText(QString::fromLatin1(c.left));
        dialog->show();
        dialog->accept();
        EXPECT_EQ(shownTexts(), std::vector<std::string>{std::string(c.message)});
        EXPECT_TRUE(addOn().text().isEmpty());
        EXPECT_TRUE(dialog->isVisible());
        messages.shown.clear();
    }
}

TEST_F(BarcodeDialogTest, AnAddOnTypeStoresItsMainDataFollowedByTheAddOn) {
    open(barcodeOf(kEan13AddOn5, ""));
    // Twelve digits complete the main part with its check digit, which moves the focus on to the
    // add-on field.
    typeInto(data(), QStringLiteral("400638133393"));
    EXPECT_EQ(data().text(), QStringLiteral("4006381333931"));
    EXPECT_TRUE(addOn().hasFocus()) << "a full main part hands the keys on to the add-on";
    QTest::keyClicks(&addOn(), QStringLiteral("12345"));
    const document::BarcodeObject stored = dialog->settings();
    // The stored data is the 13-digit main part followed by the 5-digit add-on, 18 characters in
    // all.
    EXPECT_EQ(stored.strings.BarcodeDaten, "400638133393112345");
    EXPECT_EQ(stored.layout.DatenLaenge, 18);

    // Reopening splits the stored data back at the main part's length for the type.
    open(stored);
    EXPECT_EQ(data().text(), QStringLiteral("4006381333931"));
    EXPECT_EQ(addOn().text(), QStringLiteral("12345"));
}

TEST_F(BarcodeDialogTest, OkKeepsABarcodeOnlyWhenItGetsAContent) {
    // OK closes the dialog in every case, but accepts it only when the barcode has a content from
    // its source; none of these cases shows a message.
    const struct {
        const char* what;
        int type;
        const char* data;
        const char* addOn;
        std::int32_t source;
        bool fieldChosen;
        bool kept;
    } cases[] = {
        {"typed data", kCode39, "ABC", "", variables::kSourceStatic, false, true},
        {"no data", kCode39, "", "", variables::kSourceStatic, false, false},
        {"a counter without data", kCode39, "", "", variables::kSourceCounter, false, false},
        {"copied pieces", kCode39, "", "", variables::kSourceCopy, false, true},
        {"a date", kCode39, "", "", variables::kSourceDate, false, true},
        {"a link", kCode39, "", "", variables::kSourceLink, false, true},
        {"a global variable", kCode39, "", "", variables::kSourceGlobal, false, true},
        {"a database field", kCode39, "", "", variables::kSourceDatabase, true, true},
        {"a database without a field", kCode39, "", "", variables::kSourceDatabase, false, false},
        {"an add-on type with its add-on", kEan13AddOn2, "4006381333931", "12",
         variables::kSourceStatic, false, true},
        {"an add-on type without it", kEan13AddOn2, "4006381333931", "", variables::kSourceStatic,
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Data and add-on are concatenated, as an add-on type stores them.
        document::BarcodeObject barcode = barcodeOf(c.type, std::string(c.data) + c.addOn);
        barcode.layout.Daten = c.source;
        if (c.fieldChosen) barcode.strings.Datenfeld = "ARTNR";
        // The database field is offered only when the case chooses one, so the field-less database
        // case has nothing to select.
        open(barcode, {{}, c.fieldChosen ? QStringList{"ARTNR"} : QStringList{}, {}});
        dialog->show();
        dialog->accept();
        EXPECT_FALSE(dialog->isVisible());
        // result() tells a kept barcode from a dropped one, since the dialog is hidden either way.
        EXPECT_EQ(dialog->result() == QDialog::Accepted, c.kept);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(BarcodeDialogTest, AClickIntoTheDataOfUccEan128OpensTheGroupDialog) {
    document::BarcodeObject barcode = barcodeOf(kUccEan128,
                                                "(10)AB\xE6"
                                                "12");
    open(barcode);
    EXPECT_EQ(data().text(), QStringLiteral("(10)AB12")) << "the markers are not shown";
    dialog->show();
    testing::DialogAnswers answers(
        {testing::answerAs<Ean128GroupDialog>([](Ean128GroupDialog& groups) {
            GroupGrid& grid = *groups.findChild<GroupGrid*>();
            EXPECT_EQ(grid.item(GroupGrid::contentRow(0), 0)->text(), QStringLiteral("AB12"));
            grid.item(GroupGrid::groupRow(0), 0)
                ->setText(QStringLiteral("01   EAN Article Number/Shipping Container Code"));
            grid.item(GroupGrid::contentRow(0), 0)->setText(QStringLiteral("04006381333931"));
            grid.item(GroupGrid::groupRow(1), 0)
                ->setText(QStringLiteral("10   Batch or Lot number"));
            grid.item(GroupGrid::contentRow(1), 0)->setText(QStringLiteral("ABC12"));
            groups.accept();
        })});
    QTest::mouseClick(&data(), Qt::LeftButton);
    // Polls up to 100 times 10 ms, about one second, because the click does not show the group
    // dialog before mouseClick returns.
    for (int wait = 0; wait < 100 && answers.shown() == 0; ++wait) QTest::qWait(10);
    ASSERT_EQ(answers.shown(), 1);
    // The groups come back in bracketed form, in the field and in the stored data alike.
    EXPECT_EQ(data().text(), QStringLiteral("(01)04006381333931(10)ABC12"));
    EXPECT_EQ(dialog->settings().strings.BarcodeDaten, "(01)04006381333931(10)ABC12");
}

TEST_F(BarcodeDialogTest, ThePreviewFollowsTheControls) {
    open(barcodeOf(kCode39, "ABC"));
    ObjectPreview& preview = dialog->preview();
    // The first picture must exist without a complaint, so later comparisons measure the controls'
    // effect.
    const QImage first = preview.picture();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(preview.complaint().isEmpty());

    find<MillimetreBox>(QStringLiteral("H\u00F6he")).setValue(20.0);
    // A taller bar height gives a taller picture.
    EXPECT_GT(preview.picture().height(), first.height());
    QTest::keyClicks(&data(), QStringLiteral("DEF"));
    EXPECT_NE(preview.picture(), first);

    type().setCurrentIndex(kInterleaved2of5);
    QTest::keyClicks(&data(), QStringLiteral("AB"));
    // Letters under Interleaved 2 of 5 give a complaint instead of a picture change.
    EXPECT_FALSE(preview.complaint().isEmpty()) << "2 of 5 encodes digits only";
}

TEST_F(BarcodeDialogTest, TheCaptionNamesTheBarcode) {
    // The title carries the field number given in the setup at open.
    open(barcodeOf(kEan13, ""));
    EXPECT_EQ(dialog->windowTitle(),
              QStringLiteral("Barcodedaten eingeben       Barcodefeld Nr. 3"));
}

}  // namespace
}  // namespace labrix::ui
