/*
 * Tests how the page-size list is built from a printer's papers. pageSizeList asks a PaperSource
 * for the papers of the format's device and port, puts "Freies Format" first and then every driver
 * paper in the driver's order. A failing driver is reported as an error through the message sink.
 * fixedPaper maps a list index to a paper only for driver papers that are not user-defined.
 */
#include <gtest/gtest.h>

#include "format/fixed_text.h"
#include "format/page_size_list.h"
#include "support/scripted_messages.h"

namespace labrix::format {
namespace {

// Records the device and port it was asked for and returns the preset answer; an answer left empty
// acts as a failing driver.
class FakePaperSource final : public PaperSource {
public:
    std::optional<std::vector<Paper>> answer;
    std::string askedDevice, askedPort;

    std::optional<std::vector<Paper>> papers(std::string_view device, std::string_view port) override {
        askedDevice = device;
        askedPort = port;
        return answer;
    }
};

SheetFormat onPrinter(const char* device, const char* port) {
    SheetFormat f;
    setFixedText(f.DruckerName, device);
    setFixedText(f.DruckerPort, port);
    return f;
}

TEST(PageSizeList, FreeFormatThenEveryPaperOfTheDriver) {
    FakePaperSource source;
    source.answer = {{{"A4", 9, 2100, 2970}, {"A5", 11, 1480, 2100}, {"Letter", 1, 2159, 2794}}};
    testing::ScriptedMessages messages;
    const PageSizeList list = pageSizeList(onPrinter("Etiketten", "usb://1"), source, messages);
    EXPECT_EQ(source.askedDevice, "Etiketten");
    EXPECT_EQ(source.askedPort, "usb://1");
    EXPECT_EQ(list.names(), (std::vector<std::string>{"Freies Format", "A4", "A5", "Letter"}));
    ASSERT_NE(list.fixedPaper(3), nullptr);
    EXPECT_EQ(list.fixedPaper(3)->name, "Letter");
    // Index 0 is the free format and 4 lies past the last paper, so neither of them, nor -1,
    // yields a paper.
    for (const int outside : {-1, 0, 4}) EXPECT_EQ(list.fixedPaper(outside), nullptr) << outside;
    EXPECT_TRUE(messages.shown.empty());
}

TEST(PageSizeList, UserDefinedPaperFixesNothing) {
    // Built straight from papers, the list counts the free-format entry plus the one paper, and
    // the user-defined code leaves index 1 unfixed.
    const PageSizeList list({{"Benutzerdefiniert", kUserDefinedPaperCode, 500, 300}});
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.fixedPaper(1), nullptr);
}

TEST(PageSizeList, FailingDriverIsReportedAndLeavesFreeFormatAlone) {
    FakePaperSource source;
    testing::ScriptedMessages messages;
    const PageSizeList list = pageSizeList(onPrinter("Kaputt", "lpt"), source, messages);
    EXPECT_EQ(list.names(), std::vector<std::string>{"Freies Format"});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, base::MessageKind::Error);
    EXPECT_EQ(messages.shown[0].text, "Probleme beim Druckertreiber");
}

TEST(PrinterCaption, DeviceAnPort) {
    EXPECT_EQ(printerCaption(onPrinter("Zebra", "LPT1:")), "Zebra an LPT1:");
}

}  // namespace
}  // namespace labrix::format
