/*
 * Drives QtPrinterPort with its built-in PDF printer, the last entry of printers, which writes
 * each document as a numbered file into an output directory; the files are then read back with
 * pdftotext and pdfinfo. SetUp selects that printer and gives it a 100 mm by 50 mm label mode, and
 * the tests draw through beginDocument, canvas, newPage and endDocument or abortDocument. Ended
 * documents are finished on a writer thread and reach the directory only when settleDocuments is
 * called or a flush of kDocumentsPerFlush documents happens, so tests settle before they look.
 * Further tests cover the device-mode handle, orientation, copies, refused call orders and
 * failures of the writer.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThread>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "base/file_io.h"
#include "platform/headless_gui.h"
#include "platform/qt_print_papers.h"
#include "platform/qt_print_pdf_document.h"
#include "platform/qt_print_spool_file.h"
#include "platform/qt_printer_port.h"
#include "support/command_output.h"
#include "support/file_size_limit.h"
#include "support/temporary_directory.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;
using testing::commandOutput;
using testing::shellQuote;

// A label of 100 mm x 50 mm as the print job sets it up.
print::DeviceMode labelMode(std::int32_t collate = 0) {
    print::DeviceMode mode;
    mode.fields = 0x10E;
    mode.paperSize = format::kUserDefinedPaperCode;
    mode.paperWidth = 1000;
    mode.paperLength = 500;
    // Paper width and length are in tenths of a millimetre; collate 0 is the uncollated order.
    mode.collate = collate;
    return mode;
}

void writeWord(render::Canvas& canvas, render::Point origin, std::string_view word) {
    render::LogFont font;
    font.height = 100;  // 1/6 inch at 600 dpi
    canvas.selectFont(font);
    // The origin is in device pixels, so at the printer's 600 dpi {600, 300} comes out of wordsOf
    // as 72 and 36 points.
    canvas.textOut(origin, word);
}

std::vector<fs::path> filesIn(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
    // Sorting puts the zero-padded numbered names in creation order, because directory_iterator
    // gives no order.
    std::sort(files.begin(), files.end());
    return files;
}

// The words of a PDF, page by page, with their boxes in points ("word x y" per line).
std::string wordsOf(const fs::path& pdf) {
    // With -bbox, pdftotext prints HTML with one page element per page and one word element per
    // word, giving its box; "-" sends this to standard output.
    const auto html = commandOutput("pdftotext -bbox " + shellQuote(pdf.string()) + " -");
    // A failed command gives a text that no expected value equals, so the failing comparison shows
    // it.
    if (!html) return "unreadable";
    std::string words;
    static const std::regex word(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)<)re");
    for (auto it = std::sregex_iterator(html->begin(), html->end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (match[0].str() == "<page ") {
            words += "|";
            continue;
        }
        words += match[3].str() + " " + std::to_string(std::lround(std::stod(match[1]))) + " " +
                 std::to_string(std::lround(std::stod(match[2]))) + ";";
    }
    return words;
}

class QtPrinterPdfTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    void SetUp() override {
        const std::vector<print::PrinterName> names = port.printers();
        // The PDF printer is always last in the list, as the next test checks, so the last index
        // selects it.
        port.selectIndex(static_cast<int>(names.size()) - 1);
        port.setDeviceMode(labelMode());
    }

    labrix::testing::TemporaryDirectory temporary;
    fs::path output = temporary.path() / "pdf";
    QtPrinterPort port{output};
};

TEST_F(QtPrinterPdfTest, TheBuiltInPrinterComesLastWithItsPapersAndTheUserDefinedSize) {
    const std::vector<print::PrinterName> names = port.printers();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), (print::PrinterName{"Labrix PDF", "Labrix PDF", "PDF:"}));
    const auto papers = port.papers("Labrix PDF", "PDF:");
    ASSERT_TRUE(papers);
    const auto a4 = std::find_if(papers->begin(), papers->end(),
                                 [](const format::Paper& paper) { return paper.code == 9; });
    ASSERT_NE(a4, papers->end());
    EXPECT_EQ(a4->widthTenthMm, 2100);
    EXPECT_EQ(a4->heightTenthMm, 2970);
    EXPECT_EQ(papers->back().code, format::kUserDefinedPaperCode);
    // A printer that is not installed gives an empty optional rather than an empty list.
    EXPECT_FALSE(port.papers("no such printer", ""));
}

TEST_F(QtPrinterPdfTest, DeviceModeStaysWithItsHandleAndAFreshHandleGivesTheDefault) {
    const document::PrinterIdentity identity = port.printer();
    EXPECT_NE(identity.deviceMode, 0);
    port.setPrinter(identity);
    // Passing back the identity with its nonzero deviceMode handle restores the label mode stored
    // under that handle.
    EXPECT_EQ(port.deviceMode(), labelMode());
    EXPECT_EQ(port.capability(format::DeviceCapability::LOGPIXELSX), 600);
    // 100 mm at 600 dpi is 100 / 25.4 * 600 = 2362.2 pixels, and 50 mm is 1181.1 pixels.
    EXPECT_EQ(port.capability(format::DeviceCapability::PHYSICALWIDTH), 2362);  // 100 mm
    EXPECT_EQ(port.capability(format::DeviceCapability::PHYSICALHEIGHT), 1181);  // 50 mm

    document::PrinterIdentity fresh = identity;
    // Handle 0 carries no stored mode, so the printer's default A4 applies; 210 mm at 600 dpi is
    // 4961 pixels.
    fresh.deviceMode = 0;
    port.setPrinter(fresh);
    EXPECT_EQ(port.deviceMode().paperSize, 9);  // A4
    EXPECT_EQ(port.capability(format::DeviceCapability::PHYSICALWIDTH), 4961);

    const int before = port.selectedIndex();
    // An identity that names no installed printer leaves the selection where it was, without
    // throwing.
    port.setPrinter({"not installed", "x", "y", 0});
    EXPECT_EQ(port.selectedIndex(), before);
}

TEST_F(QtPrinterPdfTest, LandscapeTurnsThePage) {
    print::DeviceMode mode = labelMode();
    // The orientation is added to the field mask together with its value; landscape swaps the
    // physical width and height.
    mode.fields |= print::kModeOrientation;
    mode.orientation = print::kLandscape;
    port.setDeviceMode(mode);
    EXPECT_EQ(port.capability(format::DeviceCapability::PHYSICALWIDTH), 1181);
    EXPECT_EQ(port.capability(format::DeviceCapability::PHYSICALHEIGHT), 2362);
}

TEST_F(QtPrinterPdfTest, EachDocumentIsANewFileAndNoEarlierFileIsReplaced) {
    fs::create_directories(output);
    // A file already holds number 1, so the port moves on to the next free number: the two
    // documents become 000002 and 000003, and the existing file keeps its content.
    ASSERT_TRUE(base::writeFileAtomically(output / "Etikett_000001.pdf", "kept"));
    for (const char* word : {"first", "second"}) {
        port.beginDocument("Etikett", 1);
        writeWord(port.canvas(), {600, 300}, word);
        port.endDocument();
        EXPECT_FALSE(port.inDocument());
    }
    port.settleDocuments();
    const std::vector<fs::path> files = filesIn(output);
    ASSERT_EQ(files.size(), 3u);  // no spool file left behind
    EXPECT_EQ(base::readWholeFile(files[0]), "kept");
    EXPECT_EQ(files[1].filename(), "Etikett_000002.pdf");
    EXPECT_EQ(wordsOf(files[1]), "|first 72 36;");
    EXPECT_EQ(wordsOf(files[2]), "|second 72 36;");
}

TEST_F(QtPrinterPdfTest, TextStandsWhereItWasDrawnOnAPageOfTheDeviceModeSize) {
    port.beginDocument("Lage", 1);
    writeWord(port.canvas(), {1200, 600}, "Zwei");  // 2 inch, 1 inch
    port.endDocument();
    port.settleDocuments();
    const fs::path file = output / "Lage_000001.pdf";
    // The device pixels 1200 and 600 become 144 and 72 points.
    EXPECT_EQ(wordsOf(file), "|Zwei 144 72;");
    const auto info = commandOutput("pdfinfo " + shellQuote(file.string()));
    ASSERT_TRUE(info);
    // 100 mm times 72 / 25.4 points per millimetre is 283.465 points, and 50 mm is 141.732 points.
    EXPECT_NE(info->find("283.465 x 141.732 pts"), std::string::npos) << *info;  // 100 x 50 mm
}

struct CopiesCase {
    const char* name;
    std::int32_t collate;
    // The expected wordsOf text: one "|" per output page, followed by the words on that page.
    std::string pages;
};

class QtPrinterPdfCopiesTest : public QtPrinterPdfTest,
                               public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(QtPrinterPdfCopiesTest, ThePdfPrinterDrawsItsCopiesInTheDeviceModeOrder) {
    port.setDeviceMode(labelMode(GetParam().collate));
    port.beginDocument("Kopien", 3);
    writeWord(port.canvas(), {600, 300}, "A");
    port.newPage();
    writeWord(port.canvas(), {1200, 300}, "B");
    port.endDocument();
    port.settleDocuments();
    // Three copies of two pages give six pages: collated repeats A, B three times, and uncollated
    // prints each page three times before the next one.
    EXPECT_EQ(wordsOf(output / "Kopien_000001.pdf"), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Order, QtPrinterPdfCopiesTest,
    ::testing::Values(
        CopiesCase{"Collated", 1, "|A 72 36;|B 144 36;|A 72 36;|B 144 36;|A 72 36;|B 144 36;"},
        CopiesCase{"Uncollated", 0, "|A 72 36;|A 72 36;|A 72 36;|B 144 36;|B 144 36;|B 144 36;"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(QtPrinterPdfTest, AnAbortedDocumentLeavesNoFile) {
    port.beginDocument("Abbruch", 2);
    writeWord(port.canvas(), {600, 300}, "weg");
    port.abortDocument();
    EXPECT_FALSE(port.inDocument());
    port.abortDocument();  // nothing open: nothing to do
    {
        // A second port on the same directory is destroyed at the end of the block while its
        // document is still open; this must leave no file either.
        QtPrinterPort closing(output);
        closing.selectIndex(static_cast<int>(closing.printers().size()) - 1);
        closing.beginDocument("Abbruch", 1);
        writeWord(closing.canvas(), {600, 300}, "weg");
    }
    EXPECT_TRUE(filesIn(output).empty());
}

// Ended documents wait unnamed for one flush to disk: a process that dies before leaves no
// file, a settled print shows every file, and a long print shows them in groups.
TEST_F(QtPrinterPdfTest, EndedDocumentsAppearOnlyOnceFlushedToDisk) {
    // The documents are never drawn on, yet each still becomes a one-page file, as the final check
    // of "|" shows.
    const auto endDocuments = [](QtPrinterPort& printer, std::size_t count) {
        for (std::size_t n = 0; n < count; ++n) {
            printer.beginDocument("Stapel", 1);
            printer.endDocument();
        }
    };
    // The forked child works on its own copy of the port: it ends three documents and is then
    // killed by SIGKILL, so no flush or destructor runs, and the directory must stay empty.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        endDocuments(port, 3);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(filesIn(output).empty());

    endDocuments(port, 3);
    // In this process the three ended documents also stay unwritten until settleDocuments.
    EXPECT_TRUE(filesIn(output).empty());
    port.settleDocuments();
    EXPECT_EQ(filesIn(output).size(), 3u);

    // Ending kDocumentsPerFlush more documents flushes them all without a settle; the child's
    // numbers were never taken here, so these files are numbered 4 to 3 + kDocumentsPerFlush, and
    // the last one is 000067.
    endDocuments(port, PdfDirectoryPrinter::kDocumentsPerFlush);
    EXPECT_EQ(filesIn(output).size(), 3u + PdfDirectoryPrinter::kDocumentsPerFlush);
    const std::vector<fs::path> files = filesIn(output);
    EXPECT_EQ(files.back().filename(), "Stapel_000067.pdf");
    EXPECT_EQ(wordsOf(files.back()), "|");
}

TEST_F(QtPrinterPdfTest, DocumentCallsOutOfOrderAreRefused) {
    // Without an open document, endDocument, newPage and canvas all throw PrinterError; a second
    // beginDocument while one is open throws too, and abortDocument then closes the open one.
    EXPECT_THROW(port.endDocument(), print::PrinterError);
    EXPECT_THROW(port.newPage(), print::PrinterError);
    EXPECT_THROW(port.canvas(), print::PrinterError);
    port.beginDocument("Doppelt", 1);
    EXPECT_THROW(port.beginDocument("Doppelt", 1), print::PrinterError);
    port.abortDocument();
}

TEST_F(QtPrinterPdfTest, AnUnwritableDirectoryFailsAtBeginAndLeavesNoDocument) {
    ASSERT_TRUE(base::writeFileAtomically(temporary.path() / "file", "x"));
    // A regular file stands where a directory of the output path would have to be, so the
    // directory can never be created.
    QtPrinterPort blocked(temporary.path() / "file" / "pdf");
    blocked.selectIndex(static_cast<int>(blocked.printers().size()) - 1);
    EXPECT_THROW(blocked.beginDocument("x", 1), print::PrinterError);
    EXPECT_FALSE(blocked.inDocument());
}

// The port finishes ended documents on a writer thread while the next one is drawn: its files
// are the bytes of the same documents finished where they were drawn, in the order they ended.
TEST_F(QtPrinterPdfTest, DocumentsFinishedBehindThePrintGiveTheBytesOfDocumentsFinishedInline) {
    const std::vector<std::vector<std::string>> pagesOfDocuments = {
        {"Eins"}, {"Zwei", "Drei"}, {}, {"Vier"}, {"Eins"}, {"Sechs", "Sieben", "Acht"}};
    const auto draw = [](PdfPrintDocument& pdf, const std::vector<std::string>& pages) {
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0) pdf.newPage();
            writeWord(pdf.canvas(), {600, 300}, pages[page]);
        }
    };
    for (const std::vector<std::string>& pages : pagesOfDocuments) {
        port.beginDocument("Gleich", 1);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0) port.newPage();
            writeWord(port.canvas(), {600, 300}, pages[page]);
        }
        port.endDocument();
    }
    port.settleDocuments();

    const std::vector<fs::path> files = filesIn(output);
    ASSERT_EQ(files.size(), pagesOfDocuments.size());
    // Rebuilds the page size that the port derives from labelMode, with A4 as the fallback, so
    // that a PdfPrintDocument drawn on this thread matches the port's documents.
    const QPageSize page = pageSizeOf(labelMode(), pdfPrinterPapers(), QPageSize(QPageSize::A4));
    for (std::size_t n = 0; n < files.size(); ++n) {
        SpoolFile inlineFile(temporary.path(), "inline");
        PdfPrintDocument pdf(inlineFile, page, PdfDirectoryPrinter::kResolution, "Gleich");
        draw(pdf, pagesOfDocuments[n]);
        // Each reference document goes into a fresh spool file and is ended with endDrawing before
        // finish; since files are sorted by number, equality with files[n] also checks that the
        // numbers follow the order in which documents ended.
        pdf.endDrawing();
        pdf.finish();
        EXPECT_EQ(base::readWholeFile(files[n]), base::readWholeFile(inlineFile.path()))
            << files[n];
    }
}

// A document the writer cannot write comes back as the printer's failure by a later call and
// leaves no file, not even a partial one; the documents ended before it still get theirs.
TEST_F(QtPrinterPdfTest, AFailureBehindThePrintComesBackByALaterCallAndLeavesNoPartialFile) {
    port.beginDocument("Voll", 1);
    port.endDocument();  // a page without text: a small file
    std::string failure;
    std::size_t lost = 0;
    {
        // Files of a few kilobytes: too little for one with a font.
        const labrix::testing::FileSizeLimit fullDisk(2048);
        port.beginDocument("Voll", 1);
        writeWord(port.canvas(), {600, 300}, "Schrift");
        port.endDocument();
        try {
            // At the latest when the writer has no room left, it is seen to have failed.
            for (std::size_t n = 0; n <= print::kDocumentsFinishedBehind; ++n) {
                port.beginDocument("Voll", 1);
                port.endDocument();
            }
        } catch (const print::LostDocumentsError& error) {
            failure = error.what();
            lost = error.documents();
        }
    }
    EXPECT_NE(failure.find("File too large"), std::string::npos) << failure;
    EXPECT_GE(lost, 1u);
    // At least the document that failed is lost, and never more than can wait behind the print.
    EXPECT_LE(lost, print::kDocumentsFinishedBehind);
    EXPECT_FALSE(port.inDocument());
    port.settleDocuments();
    // Only the first document, which has no font, is kept; the failing document and those queued
    // after it leave nothing behind.
    EXPECT_EQ(filesIn(output), std::vector<fs::path>{output / "Voll_000001.pdf"});
}

// Each label of the designer prints on a thread of its own, which ends with the label: a
// later print on another thread embeds the same font again, not through the ended thread's.
TEST_F(QtPrinterPdfTest, PrintsOnAThreadAfterTheThreadOfAnEarlierPrintEnded) {
    for (const char* word : {"Erster", "Zweiter"}) {
        // Each print runs on a std::thread that is joined before the next one starts, so the first
        // thread has ended when the second one draws.
        std::thread([this, word] {
            QThread::currentThread();  // a thread Qt knows, as one that posts events is
            port.beginDocument(word, 1);
            writeWord(port.canvas(), {100, 100}, word);
            port.endDocument();
        }).join();
    }
    port.settleDocuments();
    const std::vector<fs::path> files = filesIn(output);
    ASSERT_EQ(files.size(), 2u);
    // Only the word and its trailing space are compared, not its position.
    EXPECT_EQ(wordsOf(files[1]).substr(0, 9), "|Zweiter ");
}

}  // namespace
}  // namespace labrix::platform
