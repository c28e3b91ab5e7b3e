/*
 * Covers the steps a load takes after the bytes are read: date contents rebuilt from the date
 * settings, the stored printer matched against a PrinterSelectionPort, the data-source name
 * redirected by a Datenbank.ini in the global directory and then opened, label-group lines split,
 * and the stored resolution brought into the zoom range. Each test writes a document with
 * labelFileBytes and reads it back through a LabelLoadContext whose ports and directories it sets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <unistd.h>

#include "format/fixed_text.h"
#include "label_file_test_support.h"

namespace labrix::document {
namespace {

namespace fs = std::filesystem;
using testing::LoadEnvironment;
using testing::ref;

// Writes saved to bytes and loads them into a new document, so every test sees what a load makes
// of a written file.
LabelDocument loaded(const LabelDocument& saved, const LabelLoadContext& context) {
    LabelDocument document;
    EXPECT_TRUE(loadLabelBytes(document, labelFileBytes(saved), context));
    return document;
}

TEST(LabelFileLoad, DateContentsShowTheDayOfLoading) {
    // Now is 13 December 2026, 14:35:07.
    const struct {
        std::int32_t datum, addTage;
        const char* content;
    } cases[] = {
        {0, 0, "13.12.26"}, {1, 19, "01.01.2027"}, {2, 0, "MLF"}, {3, 5, "N8"}, {4, 0, "gespeichert"},
    };
    LabelDocument saved;
    for (const auto& c : cases) {
        TextObject text = firstTextTemplate();
        // Under Daten 5 the date settings take effect. The next test shows that with Daten 1 they
        // are cleared.
        text.layout.Daten = 5;
        text.layout.Datum = c.datum;
        text.layout.AddTage = c.addTage;
        // Stored as 3, but each date text loads with one row, as checked below.
        text.layout.Zeilen = 3;
        text.strings.Text = "gespeichert";
        saved.texts.push_back(text);
        BarcodeObject barcode = firstBarcodeTemplate();
        barcode.layout.Daten = 5;
        barcode.layout.Datum = c.datum;
        barcode.layout.AddTage = c.addTage;
        barcode.strings.BarcodeDaten = "gespeichert";
        saved.barcodes.push_back(barcode);
        // Pairs text i with barcode i in the order. For example, with an empty order the count 0
        // gives text 1, then 1/2+1 gives barcode 1, and in the next pass 2 and 3 give text 2 and
        // barcode 2.
        saved.order.push_back(ref(ObjectKind::Text, saved.orderCount() / 2 + 1));
        saved.order.push_back(ref(ObjectKind::Barcode, saved.orderCount() / 2 + 1));
    }
    LoadEnvironment environment;
    const LabelDocument document = loaded(saved, environment.context());
    // Text i and barcode i were both built from cases[i - 1].
    for (std::int32_t i = 1; i <= 5; ++i) {
        const auto& c = cases[i - 1];
        EXPECT_EQ(document.text(i).strings.Text, c.content) << c.datum;
        EXPECT_EQ(document.text(i).layout.Zeilen, 1);
        EXPECT_EQ(document.barcode(i).strings.BarcodeDaten, c.content) << c.datum;
    }
}

TEST(LabelFileLoad, DateSettingsOfOtherSourcesAreCleared) {
    LabelDocument saved;
    TextObject text = firstTextTemplate();
    text.layout.Daten = 1;
    text.layout.Datum = 2;
    text.layout.AddTage = 7;
    text.layout.Zeilen = 3;
    text.strings.Text = "0001";
    saved.texts.push_back(text);
    saved.order = {ref(ObjectKind::Text, 1)};
    LoadEnvironment environment;
    const LabelDocument document = loaded(saved, environment.context());
    const TextObject& read = document.text(1);
    EXPECT_EQ(read.layout.Datum, 0);
    EXPECT_EQ(read.layout.AddTage, 0);
    // Date settings are cleared, but the row count and the stored text are kept as they were.
    EXPECT_EQ(read.layout.Zeilen, 3);
    EXPECT_EQ(read.strings.Text, "0001");
}

// Only "Zebra" counts as installed, and "PDF" stands for the default. apply records the stored
// identity it receives and returns the selected device with a fixed driver suffix, port and mode.
class FakePrinters final : public PrinterSelectionPort {
public:
    bool isInstalled(std::string_view device) const override { return installed.count(std::string(device)) > 0; }
    void select(std::string_view device) override { selected = device; }
    void selectDefault() override { selected = "PDF"; }
    PrinterIdentity apply(const PrinterIdentity& stored) override {
        handedOver = stored;
        return {selected, selected + " driver", "cups", 77};
    }

    std::set<std::string> installed{"Zebra"};
    std::string selected;
    PrinterIdentity handedOver;
};

TEST(LabelFileLoad, StoredPrinterIsSelectedWhenInstalledElseTheDefault) {
    const struct {
        const char* stored;
        const char* selected;
    } cases[] = {{"Zebra", "Zebra"}, {"zebra", "PDF"}, {"", "PDF"}};
    for (const auto& c : cases) {
        LabelDocument saved;
        format::setFixedText(saved.sheetFormat.DruckerName, c.stored);
        format::setFixedText(saved.sheetFormat.DruckerPort, "USB001");
        FakePrinters printers;
        LoadEnvironment environment;
        LabelLoadContext context = environment.context();
        context.printers = &printers;
        const LabelDocument document = loaded(saved, context);
        // apply receives the stored name and port unchanged, whichever printer was selected.
        EXPECT_EQ(printers.handedOver.device, c.stored);
        EXPECT_EQ(printers.handedOver.port, "USB001");
        // The document takes the name, driver, port and mode that apply returned, replacing the
        // stored ones.
        EXPECT_EQ(format::fixedText(document.sheetFormat.DruckerName), c.selected);
        EXPECT_EQ(format::fixedText(document.sheetFormat.DruckerTreiber), std::string(c.selected) + " driver");
        EXPECT_EQ(format::fixedText(document.sheetFormat.DruckerPort), "cups");
        EXPECT_EQ(document.sheetFormat.DruckerDevMode, 77);
    }
}

// The context sets no printer port, so no printer step runs and the stored name survives.
TEST(LabelFileLoad, WithoutPrinterPortTheStoredNamesStay) {
    LabelDocument saved;
    format::setFixedText(saved.sheetFormat.DruckerName, "Zebra");
    LoadEnvironment environment;
    EXPECT_EQ(format::fixedText(loaded(saved, environment.context()).sheetFormat.DruckerName), "Zebra");
}

class LabelFileDataSource : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's directory.
        globalDirectory = fs::temp_directory_path() / ("labrix-global-" + std::to_string(::getpid()));
        fs::create_directories(globalDirectory);
    }
    void TearDown() override { fs::remove_all(globalDirectory); }

    void writeOverride(std::string_view content) {
        // Binary mode writes the line breaks exactly as each case gives them.
        std::ofstream(globalDirectory / "Datenbank.ini", std::ios::binary) << content;
    }

    LabelDocument loadedWithSource(std::string databaseName) {
        LabelDocument saved;
        saved.databaseLink.databaseName = std::move(databaseName);
        saved.databaseLink.tableOrSql = "Artikel";
        LabelLoadContext context = environment.context();
        context.globalDirectory = globalDirectory;
        // Records the name it was asked to open, which is the one left after any redirect, and
        // throws when failToOpen is set.
        context.openDataSource = [this](LabelDocument& document) {
            opened.push_back(document.databaseLink.databaseName);
            if (failToOpen) throw std::runtime_error("no such database");
        };
        return loaded(saved, context);
    }

    fs::path globalDirectory;
    LoadEnvironment environment;
    std::vector<std::string> opened;
    bool failToOpen = false;
};

TEST_F(LabelFileDataSource, FirstLineOfTheOverrideFileRedirectsLabelsWithASource) {
    const struct {
        const char* file;  // nullptr: no file
        const char* stored;
        const char* expected;
    } cases[] = {
        {nullptr, "C:\\Daten\\", "C:\\Daten\\"},
        {"D:\\Zentral\\Lager.mdb\r\nzweite Zeile\r\n", "C:\\Daten\\", "D:\\Zentral\\Lager.mdb"},
        {"D:\\Zentral\\", "C:\\Daten\\", "D:\\Zentral\\"},
        {"", "C:\\Daten\\", "C:\\Daten\\"},
        {"\r\nD:\\Zentral\\", "C:\\Daten\\", "C:\\Daten\\"},
        {"D:\\Zentral\\", "", ""},
    };
    // Removes the previous case's file first, so a case with no file really has none.
    for (const auto& c : cases) {
        fs::remove(globalDirectory / "Datenbank.ini");
        if (c.file != nullptr) writeOverride(c.file);
        EXPECT_EQ(loadedWithSource(c.stored).databaseLink.databaseName, c.expected) << c.stored;
    }
}

TEST_F(LabelFileDataSource, SourceIsOpenedOnlyWhenNamedAndItsErrorsAreSwallowed) {
    // A label with no data-source name never calls openDataSource.
    loadedWithSource("");
    EXPECT_TRUE(opened.empty());
    failToOpen = true;
    const LabelDocument document = loadedWithSource("C:\\Daten\\");
    EXPECT_EQ(opened, std::vector<std::string>{"C:\\Daten\\"});
    EXPECT_EQ(document.databaseLink.tableOrSql, "Artikel");
    // The open error shows no message and does not stop the load, which keeps the stored table.
    EXPECT_TRUE(environment.messages.shown.empty());
}

TEST(LabelFileLoad, LabelGroupLinesEndAtAnyLineBreak) {
    // Mixes a bare \n with \r\n, and the blank line between them must load as an empty entry.
    const std::string group = "a.etk=1\nb.etk=2\r\n\r\nc.etk=3";
    std::string file = testing::labelFileHead(6, testing::currentSheetBlock(), {});
    base::ByteWriter out(file);
    // A 'D' record whose seventh header field carries the group's length in bytes, followed by the
    // group text.
    writeRecordHeader({'D', {0, 0, 0, 0, 0, 0, static_cast<std::int32_t>(group.size()), 0, 0, 0}}, out);
    out.put(group);
    LoadEnvironment environment;
    LabelDocument document;
    ASSERT_TRUE(loadLabelBytes(document, file, environment.context()));
    EXPECT_EQ(document.labelGroup, (std::vector<std::string>{"a.etk=1", "b.etk=2", "", "c.etk=3"}));
}

// The stored resolution is only the window's zoom: one beyond every zoom would make drawing and
// exporting the label impossible, so it loads as the nearest zoom's.
TEST(LabelFileLoad, TheStoredResolutionIsBroughtIntoTheRangeOfTheZoom) {
    const struct {
        std::int32_t stored;
        std::int32_t pixelsPerInch;
    } cases[] = {{120, 120}, {917624, 480}, {1, 36}, {240, 240}};
    for (const auto& c : cases) {
        LoadEnvironment environment;
        LabelDocument document;
        ASSERT_TRUE(loadLabelBytes(
            document, testing::labelFileHead(6, testing::currentSheetBlock(), {}, c.stored),
            environment.context()));
        EXPECT_EQ(document.pixelsPerInch, c.pixelsPerInch) << c.stored;
    }
}

}  // namespace
}  // namespace labrix::document
