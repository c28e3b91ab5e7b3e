/*
 * Checks setUpPrinter and PrinterSelection against a FakePrinter. One part covers how a
 * SheetFormat's turn, paper choice and size land in the printer's DeviceMode. The other covers how
 * the sheet's stored printer name is matched to an installed printer, whose names and device mode
 * are then written back into the sheet.
 */
#include "print/printer_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "format/fixed_text.h"
#include "print/printer_selection.h"
#include "print_doubles.h"

namespace labrix::print {
namespace {

using testing::FakePrinter;

// ausrichtung and seitengroesse feed Ausrichtung and Seitengroesse; the last three fields are the
// DeviceMode paper code and sizes expected, with sizes in tenths of a millimetre.
struct SetupCase {
    const char* name;
    std::int32_t ausrichtung;
    std::int32_t seitengroesse;
    double width;
    double height;
    std::int32_t paperCode;
    std::int32_t paperWidth;
    std::int32_t paperLength;
};

class PrinterSetup : public ::testing::TestWithParam<SetupCase> {};

// Sizes go in as tenths of a mm with the rest cut off: 70.36 x 36.19 gives 703 x 361. Turns 1 and
// 3 swap width and length. Seitengroesse 2 takes the driver's paper with code 9 and -1 the one
// with code 1, while 7, which the driver lacks, falls back to code 256 with the sheet's own size.
TEST_P(PrinterSetup, WritesTheSheetAsItLiesInThePrinter) {
    const SetupCase& c = GetParam();
    FakePrinter printer;
    format::SheetFormat sheet;
    format::setFixedText(sheet.DruckerName, "Etiketten");
    sheet.Ausrichtung = c.ausrichtung;
    sheet.Seitengroesse = c.seitengroesse;
    sheet.SeitenBreite = c.width;
    sheet.SeitenHoehe = c.height;

    setUpPrinter(sheet, printer);

    const DeviceMode mode = printer.deviceMode();
    // The fields mask and collate 0 are the same in every case; only the paper code and sizes
    // vary.
    EXPECT_EQ(mode.fields, 0x10Eu);
    EXPECT_EQ(mode.paperSize, c.paperCode);
    EXPECT_EQ(mode.paperWidth, c.paperWidth);
    EXPECT_EQ(mode.paperLength, c.paperLength);
    EXPECT_EQ(mode.collate, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterSetup,
    ::testing::Values(SetupCase{"FreeFormat", 0, 0, 100.0, 80.0, 256, 1000, 800},
                      SetupCase{"TurnedOnceExchangesTheSides", 1, 0, 100.0, 80.0, 256, 800, 1000},
                      SetupCase{"TurnedTwiceKeepsThem", 2, 0, 100.0, 80.0, 256, 1000, 800},
                      SetupCase{"TurnedThreeTimes", 3, 0, 100.0, 80.0, 256, 800, 1000},
                      SetupCase{"SecondPaperOfTheDriver", 0, 2, 210.0, 297.0, 9, 2100, 2970},
                      SetupCase{"FirstPaperOfTheDriver", 0, -1, 215.9, 279.4, 1, 2159, 2794},
                      SetupCase{"PaperTheDriverDoesNotList", 0, 7, 70.3, 36.1, 256, 703, 361},
                      SetupCase{"TenthsAreCut", 0, 0, 70.36, 36.19, 256, 703, 361}),
    testing::CaseName<SetupCase>);

// Selecting PDF, index 1 in the fake, overwrites the sheet's stale driver, port and device mode
// with those of the installed printer.
TEST(PrinterSelection, TheSheetsPrinterIsSelectedWithItsOwnNamesAndDeviceMode) {
    FakePrinter printer;
    format::SheetFormat sheet;
    format::setFixedText(sheet.DruckerName, "PDF");
    format::setFixedText(sheet.DruckerTreiber, "alter Treiber");

    setUpPrinter(sheet, printer);

    EXPECT_EQ(printer.selected, 1);
    EXPECT_EQ(format::fixedText(sheet.DruckerTreiber), "Labrix PDF");
    EXPECT_EQ(format::fixedText(sheet.DruckerPort), "pdf:");
    EXPECT_EQ(sheet.DruckerDevMode, 101);
}

// A name the fake does not have is passed to the printer as it stands, while index 0 is selected
// and the sheet takes that printer's name, Etiketten.
TEST(PrinterSelection, APrinterThatIsNotInstalledIsHandedOverUnchanged) {
    FakePrinter printer;
    format::SheetFormat sheet;
    format::setFixedText(sheet.DruckerName, "Fehlt");

    setUpPrinter(sheet, printer);

    EXPECT_EQ(printer.handedOver, (std::vector<std::string>{"Fehlt"}));
    EXPECT_EQ(printer.selected, 0);
    EXPECT_EQ(format::fixedText(sheet.DruckerName), "Etiketten");
}

// selectStoredPrinter replaces an unknown name with the default, here PDF; for a known name it
// selects that printer and copies its driver into the sheet.
TEST(PrinterSelection, ALabelFileSelectsItsPrinterOrTheDefault) {
    FakePrinter printer;
    PrinterSelection selection(printer);
    format::SheetFormat sheet;
    format::setFixedText(sheet.DruckerName, "Fehlt");

    document::selectStoredPrinter(sheet, selection);
    EXPECT_EQ(format::fixedText(sheet.DruckerName), "PDF");

    format::setFixedText(sheet.DruckerName, "Etiketten");
    document::selectStoredPrinter(sheet, selection);
    EXPECT_EQ(printer.selected, 0);
    EXPECT_EQ(format::fixedText(sheet.DruckerTreiber), "ZDesigner");
}

}  // namespace
}  // namespace labrix::print
