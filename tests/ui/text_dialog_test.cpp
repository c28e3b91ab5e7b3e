/*
 * Tests TextDialog, the editor of a text object's settings, by setting its named controls and
 * reading settings() after accept. The fixture fills a label with two texts, a barcode and a
 * format frame, so the copy, link and align options have objects to refer to; the edited text is
 * shown as number 4. Most tests go through stored(): build the dialog on given settings, change
 * controls, accept, and keep the settings only if accept left the dialog Accepted. Other tests
 * check that the controls show given fields, that each source shows its own controls, that a bad
 * integer entry is reported with the dialog kept open, and that settings survive saving and
 * reopening the label.
 */
#include "ui/text_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cstring>
#include <fstream>
#include <functional>

#include "designer_fixture.h"
#include "document/record_fields.h"
#include "document/text_lines.h"
#include "session/label_loading.h"
#include "support/scripted_messages.h"
#include "ui/object_preview.h"
#include "ui/source_tab.h"
#include "ui/texts.h"
#include "variables/date_format.h"

namespace labrix::ui::testing {
namespace {

// Looks up a child by object name and throws instead of returning null, so a renamed control fails
// the test with its name rather than crashing.
template <class Control>
Control& control(QWidget& dialog, const char* name) {
    auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// Radio buttons are found by caption, not object name. The first button with that caption wins.
QRadioButton& radio(QWidget& dialog, const QString& caption) {
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->text() == caption) return *button;
    throw std::runtime_error("no radio button " + caption.toStdString());
}

// Types into a QLineEdit found by object name. The dialog reads the text when OK is pressed.
void type(QWidget& dialog, const char* name, const QString& text) {
    control<QLineEdit>(dialog, name).setText(text);
}

// Writes into the copy grid. Row r holds copy slot r + 1, as the copy and round-trip tests show,
// and the columns are object, first character and count.
void setCell(QWidget& dialog, int row, int column, const QString& text) {
    control<QTableWidget>(dialog, "StringGrid").item(row, column)->setText(text);
}

// A label with two texts, a barcode and a format frame to take from, and a file source.
class TextDialogTest : public DesignerTest {
protected:
    // Objects are inserted in this order, so the dialog lists them as "Textzeile 1", "Textzeile 2"
    // and "Barcode 1", and the frame is frame 1. The copy and link cases depend on the contents
    // "ABCDEF" and "0012345".
    void SetUp() override {
        DesignerTest::SetUp();
        window = &newLabel();
        document::TextObject text = document::firstTextTemplate();
        text.strings.Text = "ABCDEF";
        document::TextObject second = text;
        second.strings.Text = "zweite";
        document::BarcodeObject barcode = document::firstBarcodeTemplate();
        barcode.strings.BarcodeDaten = "0012345";
        document::insertObjects(window->history(),
                                {{document::ObjectKind::Text, text},
                                 {document::ObjectKind::Text, second},
                                 {document::ObjectKind::Barcode, barcode},
                                 {document::ObjectKind::Frame, document::newFormatFrame(5, 5)}});
    }

    // Writes a semicolon-separated file with the header fields name and menge and two rows. The
    // link names the folder, with a trailing slash, as the database and the file as the table.
    void linkFileSource() {
        std::ofstream(global.path() / "artikel.csv") << "name;menge\nA;0042\nB;7\n";
        datasource::DatabaseLink& link = window->document().databaseLink;
        link.databaseName = global.path().string() + "/";
        link.tableOrSql = "artikel.csv";
    }

    // A new text's settings, as the designer starts them.
    static document::TextObject newText() {
        document::TextObject text = document::firstTextTemplate();
        text.layout.XPos = 10.0;
        text.layout.YPos = 20.0;
        return text;
    }

    // The settings OK stores after change set the controls of a dialog on settings; nothing
    // when the dialog closed without storing them.
    std::optional<document::TextObject> stored(const std::function<void(TextDialog&)>& change,
                                               const document::TextObject& settings = newText()) {
        TextDialog dialog(*window, 4, settings);
        change(dialog);
        dialog.accept();
        if (dialog.result() != QDialog::Accepted) return std::nullopt;
        return dialog.settings();
    }

    // Set in SetUp to the label newLabel() made; not owned by the fixture.
    LabelWindow* window = nullptr;
};

TEST_F(TextDialogTest, EachControlWritesItsField) {
    // Built with the same long date format and clock as the dialog, so the date case can compare
    // whole texts.
    const QString today = QString::fromStdString(
        variables::dateContent(variables::kDateLongYear, 0, base::SystemClock().now()));
    const struct {
        const char* what;
        std::function<void(TextDialog&)> set;
        std::function<void(const document::TextObject&)> check;
    } cases[] = {
        {"size, width, spacing, turn and position",
         [](TextDialog& d) {
             // The three lines must be stored with CRLF breaks and counted as 3 lines in Zeilen.
             control<QPlainTextEdit>(d, "TextDaten").setPlainText("a\nb\nc");
             control<QDoubleSpinBox>(d, "SchriftGroesse").setValue(4.25);
             control<QDoubleSpinBox>(d, "Breite").setValue(80.5);
             control<QSpinBox>(d, "Zeilenabstand").setValue(25);
             control<QComboBox>(d, "Drehrichtung").setCurrentIndex(2);
             control<QDoubleSpinBox>(d, "XPos").setValue(12.5);
             control<QDoubleSpinBox>(d, "YPos").setValue(-3.75);
         },
         [](const document::TextObject& t) {
             EXPECT_EQ(t.strings.Text, "a\r\nb\r\nc");
             EXPECT_EQ(t.layout.Zeilen, 3);
             EXPECT_DOUBLE_EQ(t.layout.SchriftGroesse, 4.25);
             EXPECT_DOUBLE_EQ(t.layout.Breite, 80.5);
             EXPECT_EQ(t.layout.Zeilenabstand, 25);
             EXPECT_EQ(t.layout.Drehrichtung, 2);
             EXPECT_DOUBLE_EQ(t.layout.XPos, 12.5);
             EXPECT_DOUBLE_EQ(t.layout.YPos, -3.75);
             // TextBreite is measured by the dialog, so only a lower bound is checked.
             EXPECT_GT(t.layout.TextBreite, 1.0) << "measured";
         }},
        {"an installed face and its bold italic style",
         [](TextDialog& d) {
             control<QPlainTextEdit>(d, "TextDaten").setPlainText("x");
             control<QComboBox>(d, "ComboSchriftArt").setCurrentText("DejaVu Serif");
             control<QComboBox>(d, "ComboSchriftSchnitt").setCurrentText("Bold Italic");
             control<QCheckBox>(d, "Underline").setChecked(true);
         },
         [](const document::TextObject& t) {
             EXPECT_STREQ(t.strings.Schrift.LogFont.lfFaceName, "DejaVu Serif");
             EXPECT_EQ(t.strings.Schrift.FontTyp, 4);
             EXPECT_EQ(t.layout.Fett, 1);
             EXPECT_EQ(t.layout.Kursiv, 1);
             EXPECT_EQ(t.layout.Unterstrichen, 1);
         }},
        {"a counter",
         [](TextDialog& d) {
             control<QPlainTextEdit>(d, "TextDaten").setPlainText("A0099B");
             // The counter fields are typed as text and must come back as integers, with a
             // negative step kept.
             radio(d, "Increment").setChecked(true);
             type(d, "AbZeichen", "2");
             type(d, "ZaehlLaenge", "4");
             type(d, "Schritt", "-1");
             type(d, "AendernAlle", "3");
             control<QCheckBox>(d, "GlobalCheckBox").setChecked(true);
             control<QComboBox>(d, "GlobalComboBox").setCurrentText("Zaehler");
         },
         [](const document::TextObject& t) {
             EXPECT_EQ(t.layout.Daten, 1);
             EXPECT_EQ(t.layout.AbZeichen, 2);
             EXPECT_EQ(t.layout.ZaehlLaenge, 4);
             EXPECT_EQ(t.layout.Schritt, -1);
             EXPECT_EQ(t.layout.AendernAlle, 3);
             EXPECT_EQ(t.layout.Global, 1);
             EXPECT_EQ(t.strings.GlobalName, "Zaehler");
         }},
        {"a value asked for before printing",
         [](TextDialog& d) {
             // Daten values below follow the chosen source: counter 1, asked value 2, date 5,
             // global variable 7.
             control<QPlainTextEdit>(d, "TextDaten").setPlainText("?");
             radio(d, "Benutzer").setChecked(true);
             type(d, "Bezeichnung", "Menge:");
         },
         [](const document::TextObject& t) {
             EXPECT_EQ(t.layout.Daten, 2);
             EXPECT_EQ(t.strings.Bezeichnung, "Menge:");
         }},
        {"today's date",
         [](TextDialog& d) {
             radio(d, "Datum").setChecked(true);
             control<QComboBox>(d, "ComboDatum").setCurrentIndex(1);
         },
         [&today](const document::TextObject& t) {
             EXPECT_EQ(t.layout.Daten, 5);
             EXPECT_EQ(t.layout.Datum, 1);
             EXPECT_EQ(fromCp1252(t.strings.Text), today);
             EXPECT_EQ(t.layout.Zeilen, 1);
         }},
        {"pieces of other objects",
         [](TextDialog& d) {
             radio(d, "Kopieren").setChecked(true);
             // Worked example: row 0 takes Textzeile 1 from character 2, 3 characters, so "ABCDEF"
             // gives "BCD". Row 1 takes Barcode 1 from character 6, 2 characters, so "0012345"
             // gives "45". The text becomes "BCD45".
             setCell(d, 0, 0, "Textzeile 1");
             setCell(d, 0, 1, "2");
             setCell(d, 0, 2, "3");
             setCell(d, 1, 0, "Barcode 1");
             setCell(d, 1, 1, "6");
             setCell(d, 1, 2, "2");
         },
         [](const document::TextObject& t) {
             EXPECT_EQ(t.strings.Verknuepfungen[1].Art, 'T');
             EXPECT_EQ(t.strings.Verknuepfungen[1].Von, 2);
             EXPECT_EQ(t.strings.Verknuepfungen[1].Anzahl, 3);
             EXPECT_EQ(t.strings.Verknuepfungen[2].Art, 'B');
             EXPECT_EQ(t.strings.Text, "BCD45");
         }},
        {"a linked barcode in a value format",
         [](TextDialog& d) {
             radio(d, "Verbinden mit").setChecked(true);
             // Row 0 of the list is the barcode. Slot 11 of Verknuepfungen holds the link, and the
             // text is the barcode content in value format 3.
             control<QListWidget>(d, "FelderListBox").setCurrentRow(0);  // "Barcode 1"
             control<QComboBox>(d, "Feldwert").setCurrentIndex(3);
         },
         [](const document::TextObject& t) {
             EXPECT_EQ(t.strings.Verknuepfungen[11].Art, 'B');
             EXPECT_EQ(t.strings.Verknuepfungen[11].Nummer, 1);
             EXPECT_EQ(t.layout.Feldwert, 3);
             EXPECT_EQ(t.strings.Text, "123,45");
         }},
        {"a global variable, not printed, on every label",
         [](TextDialog& d) {
             radio(d, "Globale Variable").setChecked(true);
             // No variable of this name is read from any file, so the stored text becomes
             // "Fehler". The duplicate box stores 255, not 1.
             control<QComboBox>(d, "GlobalComboBox").setCurrentText("Fehlt");
             control<QCheckBox>(d, "AnzeigenCheckBox").setChecked(true);
             control<QCheckBox>(d, "EtikettenDuplizieren").setChecked(true);
         },
         [](const document::TextObject& t) {
             EXPECT_EQ(t.layout.Daten, 7);
             EXPECT_EQ(t.strings.GlobalName, "Fehlt");
             EXPECT_EQ(t.strings.Text, "Fehler") << "a variable without a file";
             EXPECT_EQ(t.layout.NichtDrucken, 1);
             EXPECT_EQ(t.layout.Duplizieren, 255);
         }},
        {"aligned in a format frame",
         [](TextDialog& d) {
             control<QPlainTextEdit>(d, "TextDaten").setPlainText("x");
             control<QCheckBox>(d, "AusrichtenCheckBox").setChecked(true);
             // Right alignment in frame 1 moves the text so that XPos + TextBreite ends at the
             // frame's right edge, 10 mm, within 0.01.
             radio(d, QStringLiteral("Rechts-B\u00FCndig")).setChecked(true);
         },
         [](const document::TextObject& t) {
             EXPECT_EQ(t.strings.Ausrichten.Ausrichten, 1);
             EXPECT_EQ(t.strings.RahmenNr, 1);
             EXPECT_EQ(t.strings.RahmenArt, 2);
             EXPECT_NEAR(t.layout.XPos + t.layout.TextBreite, 10.0, 0.01) << "frame 5..10 mm";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh dialog on newText(), so no setting leaks between cases.
        const std::optional<document::TextObject> text = stored(c.set);
        ASSERT_TRUE(text);
        c.check(*text);
    }
}

// Round trip: fields set by hand must appear in the controls and come back unchanged from an
// accept without changes.
TEST_F(TextDialogTest, TheControlsShowTheFieldsAndOkStoresThemAgain) {
    document::TextObject text = newText();
    text.strings.Text = "0007";
    text.layout.Daten = 1;
    text.layout.ZaehlLaenge = 2;
    text.layout.AbZeichen = 3;
    text.layout.Schritt = 5;
    text.layout.AendernAlle = 2;
    text.layout.SchriftGroesse = 5.5;
    text.layout.Breite = 90.0;
    text.layout.Zeilenabstand = 15;
    text.layout.Drehrichtung = 3;
    text.layout.Farbe = 0x123456;
    text.layout.Durchgestrichen = 1;
    text.layout.SchriftSchnitt = 2;
    text.layout.Fett = 1;
    text.layout.Feldwert = 6;
    text.strings.FormatString = "0.00";
    // Copy slot 3 shows in grid row 2. Slot 11 is the link slot, and it selects "Textzeile 1" in
    // the list.
    text.strings.Verknuepfungen[3] = {.Art = 'T', .Nummer = 2, .Von = 1, .Anzahl = 4};
    text.strings.Verknuepfungen[11] = {.Art = 'T', .Nummer = 1};

    TextDialog dialog(*window, 4, text);
    // The title carries the object number given to the constructor.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Textdaten eingeben       Textfeld Nr. 4"));
    EXPECT_EQ(control<QPlainTextEdit>(dialog, "TextDaten").toPlainText(), "0007");
    EXPECT_TRUE(radio(dialog, "Increment").isChecked());
    EXPECT_EQ(control<QLineEdit>(dialog, "ZaehlLaenge").text(), "2");
    EXPECT_EQ(control<QComboBox>(dialog, "ComboSchriftArt").currentText(), "Arial");
    // SchriftSchnitt 2 with Fett 1 shows as "Fett" in the style list of a face this system lacks.
    EXPECT_EQ(control<QComboBox>(dialog, "ComboSchriftSchnitt").currentText(), "Fett");
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(dialog, "SchriftGroesse").value(), 5.5);
    EXPECT_EQ(control<QComboBox>(dialog, "Drehrichtung").currentText(),
              QStringLiteral("270\u00B0"));
    EXPECT_TRUE(control<QCheckBox>(dialog, "Strikeout").isChecked());
    EXPECT_EQ(control<QComboBox>(dialog, "Feldwert").currentText(), "Freie Formatierung");
    EXPECT_EQ(control<QTableWidget>(dialog, "StringGrid").item(2, 0)->text(), "Textzeile 2");
    EXPECT_EQ(control<QListWidget>(dialog, "FelderListBox").currentItem()->text(), "Textzeile 1");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const document::TextObject& again = dialog.settings();
    EXPECT_EQ(again.strings.Text, "0007");
    EXPECT_EQ(again.layout.ZaehlLaenge, 2);
    EXPECT_EQ(again.layout.AbZeichen, 3);
    EXPECT_EQ(again.layout.Schritt, 5);
    EXPECT_EQ(again.layout.AendernAlle, 2);
    EXPECT_EQ(again.layout.Drehrichtung, 3);
    EXPECT_EQ(again.layout.Farbe, 0x123456);
    EXPECT_EQ(again.layout.Durchgestrichen, 1);
    EXPECT_EQ(again.layout.SchriftSchnitt, 2);
    EXPECT_EQ(again.layout.Fett, 1);
    EXPECT_EQ(again.layout.Feldwert, 6);
    EXPECT_EQ(again.strings.FormatString, "0.00");
    EXPECT_EQ(again.strings.Verknuepfungen[3].Nummer, 2);
    EXPECT_EQ(again.strings.Verknuepfungen[3].Anzahl, 4);
    // The source is a counter, not a link, yet the link slot must be kept, not cleared.
    EXPECT_EQ(again.strings.Verknuepfungen[11].Art, 'T') << "kept: the source is no link";
}

// Visibility is checked with isVisibleTo against the source tab, so the dialog never needs to be
// shown. The rounds run one after another on the same dialog, so each check also covers switching
// away from the previous source.
TEST_F(TextDialogTest, ControlsFollowTheChosenSourceAndStyle) {
    TextDialog dialog(*window, 4, newText());
    auto& tab = *dialog.findChild<SourceTab*>();
    const auto shown = [&tab](const char* name) {
        return control<QWidget>(tab, name).isVisibleTo(&tab);
    };
    const struct {
        const char* source;
        std::vector<const char*> visible;
        std::vector<const char*> hidden;
        bool contentTab;
    } cases[] = {
        {"Statisch", {}, {"Bezeichnung", "Schritt", "GlobalCheckBox", "Feldwert"}, true},
        {"Increment",
         {"AbZeichen", "ZaehlLaenge", "Schritt", "AendernAlle", "GlobalCheckBox"},
         {"GlobalComboBox", "Bezeichnung"},
         true},
        {"Benutzer", {"Bezeichnung", "GlobalCheckBox"}, {"Schritt"}, true},
        {"Datenbank", {"ComboDatenbank", "Feldwert"}, {"FormatString", "StringGrid"}, true},
        {"Kopieren", {"StringGrid", "Feldwert"}, {"ComboDatenbank"}, false},
        {"Datum", {"ComboDatum", "AddTage"}, {"Feldwert"}, false},
        {"Verbinden mit", {"FelderListBox", "Feldwert"}, {"StringGrid"}, false},
        {"Globale Variable", {"GlobalComboBox"}, {"GlobalCheckBox", "Feldwert"}, false},
    };
    auto& tabs = *dialog.findChild<QTabWidget*>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        radio(dialog, c.source).setChecked(true);
        for (const char* name : c.visible) EXPECT_TRUE(shown(name)) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(shown(name)) << name;
        // Tab 1 is shown only for the first four sources.
        EXPECT_EQ(tabs.isTabVisible(1), c.contentTab);
    }

    radio(dialog, "Datum").setChecked(true);
    // Date format 3 hides the days-to-add field, as the message says.
    control<QComboBox>(dialog, "ComboDatum").setCurrentIndex(3);
    EXPECT_FALSE(shown("AddTage")) << "TIME-Code adds no days";
    radio(dialog, "Benutzer").setChecked(true);
    control<QCheckBox>(dialog, "GlobalCheckBox").setChecked(true);
    EXPECT_TRUE(shown("GlobalComboBox"));
    radio(dialog, "Datenbank").setChecked(true);
    // Only the free format, index 6, shows the format string field.
    control<QComboBox>(dialog, "Feldwert").setCurrentIndex(6);
    EXPECT_TRUE(shown("FormatString"));

    auto& underline = control<QCheckBox>(dialog, "Underline");
    auto& strikeOut = control<QCheckBox>(dialog, "Strikeout");
    // Underline and strike-out exclude each other: checking one clears the other.
    underline.setChecked(true);
    strikeOut.setChecked(true);
    EXPECT_FALSE(underline.isChecked());
    underline.setChecked(true);
    EXPECT_FALSE(strikeOut.isChecked());

    // Manual weight stays disabled while no manual style is chosen. The frame list is enabled only
    // once alignment is checked.
    EXPECT_FALSE(control<QLineEdit>(dialog, "ManuellBold").isEnabled()) << "no manual style";
    auto& align = control<QCheckBox>(dialog, "AusrichtenCheckBox");
    EXPECT_TRUE(align.isEnabled());
    EXPECT_FALSE(control<QComboBox>(dialog, "FormatRahmenCombo").isEnabled());
    align.setChecked(true);
    EXPECT_TRUE(control<QComboBox>(dialog, "FormatRahmenCombo").isEnabled());
}

// The default face Arial is not on the test system. The dialog keeps it, names its substitute and
// offers four German style names. An installed face instead offers its own four style names and
// shows no substitute.
TEST_F(TextDialogTest, AFaceThisSystemLacksStaysWithItsSubstituteShown) {
    TextDialog dialog(*window, 4, newText());
    auto& face = control<QComboBox>(dialog, "ComboSchriftArt");
    auto& style = control<QComboBox>(dialog, "ComboSchriftSchnitt");
    const auto styles = [&style] {
        QStringList items;
        for (int i = 0; i < style.count(); ++i) items << style.itemText(i);
        return items;
    };
    EXPECT_EQ(face.currentText(), "Arial");
    EXPECT_EQ(control<QLabel>(dialog, "Ersatzschrift").text(), "Ersatz: Liberation Sans");
    EXPECT_EQ(styles(), (QStringList{"Standard", "Kursiv", "Fett", "Fett-Kursiv"}));

    face.setCurrentText("Liberation Sans");
    EXPECT_TRUE(control<QLabel>(dialog, "Ersatzschrift").text().isEmpty());
    EXPECT_TRUE(styles().contains("Bold Italic"));
    EXPECT_EQ(styles().size(), 4);
}

// Each case puts "0001" in the text so a content exists, shows the dialog so staying open can be
// seen, and answers the message box. The message quotes the entry as typed, and an empty cell
// gives ''. The stored text stays "", so nothing reached settings().
TEST_F(TextDialogTest, AnEntryThatIsNoWholeNumberIsToldAndStoresNothing) {
    const struct {
        const char* what;
        std::function<void(TextDialog&)> set;
        QString told;
    } cases[] = {
        {"a counter field",
         [](TextDialog& d) {
             radio(d, "Increment").setChecked(true);
             type(d, "Schritt", "x");
         },
         "'x' ist kein g\u00FCltiger Integerwert"},
        {"days to add",
         [](TextDialog& d) {
             radio(d, "Datum").setChecked(true);
             type(d, "AddTage", "1,5");
         },
         "'1,5' ist kein g\u00FCltiger Integerwert"},
        {"a copy slot",
         [](TextDialog& d) {
             radio(d, "Kopieren").setChecked(true);
             setCell(d, 4, 2, "");
         },
         "'' ist kein g\u00FCltiger Integerwert"},
        {"the manual weight", [](TextDialog& d) { type(d, "ManuellBold", "fett"); },
         "'fett' ist kein g\u00FCltiger Integerwert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString told;
        DialogAnswers answers({answerAs<QMessageBox>([&told](QMessageBox& box) {
            told = box.text();
            box.accept();
        })});
        TextDialog dialog(*window, 4, newText());
        control<QPlainTextEdit>(dialog, "TextDaten").setPlainText("0001");
        c.set(dialog);
        dialog.show();
        dialog.accept();
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for a correction";
        EXPECT_EQ(dialog.settings().strings.Text, "") << "nothing stored";
    }
}

// An empty static text is refused, and so is a database field without a linked source. A date is
// accepted with an empty text because its content is made from the date.
TEST_F(TextDialogTest, WithoutAContentOkStoresNothing) {
    EXPECT_FALSE(stored([](TextDialog&) {}));
    EXPECT_FALSE(stored([](TextDialog& d) { radio(d, "Datenbank").setChecked(true); }))
        << "no data source";
    EXPECT_TRUE(stored([](TextDialog& d) { radio(d, "Datum").setChecked(true); }));
}

// The field list offers both header fields of the file, with "menge" second. Format 1 strips
// leading zeros, so the first row's "0042" is stored as "42".
TEST_F(TextDialogTest, ADatabaseFieldOffersTheSourcesFieldsAndReadsOne) {
    linkFileSource();
    const std::optional<document::TextObject> text = stored([](TextDialog& d) {
        auto& field = control<QComboBox>(d, "ComboDatenbank");
        EXPECT_EQ(field.count(), 2);
        EXPECT_EQ(field.itemText(1), "menge");
        radio(d, "Datenbank").setChecked(true);
        field.setCurrentIndex(1);
        control<QComboBox>(d, "Feldwert").setCurrentIndex(1);  // "Text ohne Nullen"
    });
    ASSERT_TRUE(text);
    EXPECT_EQ(text->strings.Datenfeld, "menge");
    EXPECT_EQ(text->strings.Text, "42");
}

// Worked example: red 0x11, green 0x22, blue 0x33 is stored as 0x332211, with red in the lowest
// byte.
TEST_F(TextDialogTest, TheColourComesFromTheColourDialog) {
    DialogAnswers answers({answerAs<QColorDialog>([](QColorDialog& colours) {
        colours.setCurrentColor(QColor(0x11, 0x22, 0x33));
        colours.accept();
    })});
    const std::optional<document::TextObject> text = stored([](TextDialog& d) {
        control<QPlainTextEdit>(d, "TextDaten").setPlainText("x");
        control<QToolButton>(d, "InnenFarbe").click();
    });
    ASSERT_TRUE(text);
    EXPECT_EQ(text->layout.Farbe, 0x332211);
}

// The preview redraws on every change. A quarter turn swaps its sides, so the new width equals the
// old height. The longer text, still turned, grows the height past the old width.
TEST_F(TextDialogTest, ThePreviewDrawsTheTextAsItChanges) {
    TextDialog dialog(*window, 4, newText());
    const ObjectPreview& preview = *dialog.findChild<ObjectPreview*>();
    control<QPlainTextEdit>(dialog, "TextDaten").setPlainText("Muster");
    const QImage plain = preview.picture();
    ASSERT_FALSE(plain.isNull());
    control<QComboBox>(dialog, "Drehrichtung").setCurrentIndex(1);
    EXPECT_EQ(preview.picture().width(), plain.height()) << "turned by a quarter";
    control<QPlainTextEdit>(dialog, "TextDaten").setPlainText("Muster Muster");
    EXPECT_GT(preview.picture().height(), plain.width()) << "a longer text";
}

TEST_F(TextDialogTest, EverySettingSurvivesSavingAndReopeningTheLabel) {
    // The answer fills the dialog that addObject opens for the new text and accepts it. Nearly
    // every control is set, so the file round trip covers each stored field.
    DialogAnswers answers({answerAs<TextDialog>([](TextDialog& d) {
        control<QPlainTextEdit>(d, "TextDaten").setPlainText("A0099B");
        control<QComboBox>(d, "ComboSchriftArt").setCurrentText("DejaVu Serif");
        control<QComboBox>(d, "ComboSchriftSchnitt").setCurrentText("Bold");
        control<QCheckBox>(d, "Strikeout").setChecked(true);
        control<QDoubleSpinBox>(d, "SchriftGroesse").setValue(4.5);
        control<QDoubleSpinBox>(d, "Breite").setValue(85.0);
        control<QSpinBox>(d, "Zeilenabstand").setValue(20);
        control<QComboBox>(d, "Drehrichtung").setCurrentIndex(1);
        radio(d, "Increment").setChecked(true);
        type(d, "AbZeichen", "2");
        type(d, "ZaehlLaenge", "4");
        type(d, "Schritt", "1");
        type(d, "AendernAlle", "2");
        control<QCheckBox>(d, "GlobalCheckBox").setChecked(true);
        control<QComboBox>(d, "GlobalComboBox").setCurrentText("Nummer");
        control<QComboBox>(d, "Feldwert").setCurrentIndex(6);
        type(d, "FormatString", "0.0");
        setCell(d, 0, 0, "Barcode 1");
        setCell(d, 0, 2, "3");
        control<QCheckBox>(d, "AnzeigenCheckBox").setChecked(true);
        control<QCheckBox>(d, "EtikettenDuplizieren").setChecked(true);
        control<QCheckBox>(d, "AusrichtenCheckBox").setChecked(true);
        d.accept();
    })});
    const document::ObjectId id = document::addObject(window->history(), window->editingPorts(),
                                                      document::ObjectKind::Text, 10.0, 20.0);
    ASSERT_NE(id, 0u);
    const document::TextObject made = window->document().text(3);

    const std::filesystem::path path = start.path() / "text.etk";
    ASSERT_TRUE(window->saveAs(path));
    labrix::testing::ScriptedMessages messages;
    const document::TextObject reopened =
        session::loadLabelFile(path, {}, messages, base::SystemClock()).document.text(3);
    // Layout, font and link slots are compared byte by byte, so every field, padding included,
    // must come back from the file as written.
    EXPECT_EQ(std::memcmp(&reopened.layout, &made.layout, sizeof made.layout), 0);
    EXPECT_EQ(
        std::memcmp(&reopened.strings.Schrift, &made.strings.Schrift, sizeof made.strings.Schrift),
        0);
    EXPECT_EQ(std::memcmp(reopened.strings.Verknuepfungen, made.strings.Verknuepfungen,
                          sizeof made.strings.Verknuepfungen),
              0);
    EXPECT_EQ(reopened.strings.Text, "A0099B");
    EXPECT_EQ(reopened.strings.GlobalName, "Nummer");
    EXPECT_EQ(reopened.strings.FormatString, "0.0");
    EXPECT_EQ(reopened.strings.Ausrichten.Ausrichten, 1);

    // Shown again and stored unchanged, but for the two decimals the controls show.
    const std::optional<document::TextObject> again = stored([](TextDialog&) {}, reopened);
    ASSERT_TRUE(again);
    std::vector<std::pair<std::string, std::string>> fields;
    document::visitFields(reopened.layout, [&fields](const char* name, const auto& value) {
        fields.emplace_back(name, "");
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>)
            fields.back().second = QString::number(value, 'f', 2).toStdString();
        else
            fields.back().second = ::testing::PrintToString(value);
    });
    std::size_t field = 0;
    document::visitFields(again->layout, [&](const char* name, const auto& value) {
        SCOPED_TRACE(name);
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>)
            EXPECT_EQ(QString::number(value, 'f', 2).toStdString(), fields[field++].second);
        else
            EXPECT_EQ(::testing::PrintToString(value), fields[field++].second);
    });
    EXPECT_EQ(again->strings.Text, reopened.strings.Text);
}

}  // namespace
}  // namespace labrix::ui::testing
