/*
 * Runs the built-in PDF printer. Each delivered spool file waits with a file stem taken from its
 * title. settle runs when called directly or once enough files wait. It syncs the disk once and
 * then names each waiting file in the order it came, numbering on from the last number used.
 */
#include "platform/printers/pdf_directory_printer.h"

#include <system_error>

#include "base/cp1252.h"

namespace labrix::platform {

namespace {

// A file name made of the document title: no directory separators or control characters.
std::string fileStemOf(std::string_view title) {
    // At most 100 bytes of the title are converted. Each slash, backslash or control byte in the
    // result becomes an underscore, e.g. "A/B" gives "A_B".
    std::string stem = base::cp1252ToUtf8(title.substr(0, 100));
    for (char& c : stem)
        if (c == '/' || c == '\\' || (static_cast<unsigned char>(c) < 0x20)) c = '_';
    // An empty stem, or one starting with a dot, gets Labrix in front, so the file is neither
    // nameless nor hidden.
    if (stem.empty() || stem.front() == '.') stem.insert(0, "Labrix");
    return stem;
}

}  // namespace

std::vector<InstalledPrinter> PdfDirectoryPrinter::printers() {
    InstalledPrinter printer;
    printer.name = {std::string(kName), std::string(kDriver), std::string(kPort)};
    printer.papers = pdfPrinterPapers();
    printer.defaultPaper = QPageSize(QPageSize::A4);
    printer.resolution = kResolution;
    printer.kind = this;
    return {printer};
}

std::filesystem::path PdfDirectoryPrinter::spoolDirectory() {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error)
        throw print::PrinterError("cannot create " + directory_.string() + ": " + error.message());
    return directory_;
}

void PdfDirectoryPrinter::deliver(const InstalledPrinter&, std::unique_ptr<SpoolFile> file,
                                  const FinishedDocument& document) {
    waiting_.push_back({std::move(file), fileStemOf(document.title)});
    // Reaching the limit settles at once, so a long print never holds more than kDocumentsPerFlush
    // unnamed files.
    if (waiting_.size() >= kDocumentsPerFlush) settle();
}

void PdfDirectoryPrinter::settle() {
    if (waiting_.empty()) return;
    // Files not named by now are discarded, also after a failure.
    std::vector<WaitingFile> files = std::move(waiting_);
    // A moved-from vector is left in an unspecified state, so it is cleared explicitly before new
    // files arrive.
    waiting_.clear();
    // A single sync, made through the first file, serves the whole batch before any file is named.
    files.front().file->syncFileSystem();
    for (WaitingFile& waiting : files) {
        const PlacedFile placed =
            placeNewFile(*waiting.file, directory_, waiting.stem, nextFileNumber_);
        // The next file starts after the number placeNewFile returned, not after the one it was
        // asked for.
        nextFileNumber_ = placed.number + 1;
    }
}

}  // namespace labrix::platform
