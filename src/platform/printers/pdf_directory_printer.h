#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/printers/printer_kind.h"

namespace labrix::platform {

// The built-in printer that always exists, so the program never lacks a printer: it writes
// each document as one file "<title>_<number>.pdf" into its directory, which appears only once
// the file is complete and on disk; an existing file is never replaced. It draws its copies
// itself. Finished documents wait unnamed until settle, or until kDocumentsPerFlush of them
// wait, and are then flushed to disk together and named in their order: one wait for the disk
// per print rather than one per sheet.
class PdfDirectoryPrinter final : public PrinterKind {
public:
    // Device name of the built-in printer; no CUPS queue can be called so (no spaces there).
    static constexpr std::string_view kName = "Labrix PDF";
    static constexpr std::string_view kDriver = "Labrix PDF";
    static constexpr std::string_view kPort = "PDF:";
    static constexpr int kResolution = 600;
    // Bounds the open files and the files a long print keeps back.
    static constexpr std::size_t kDocumentsPerFlush = 64;

    // The directory is created when the first file is written into it.
    explicit PdfDirectoryPrinter(std::filesystem::path directory)
        : directory_(std::move(directory)) {}

    const std::filesystem::path& directory() const { return directory_; }

    std::vector<InstalledPrinter> printers() override;
    std::filesystem::path spoolDirectory() override;
    bool drawsCopies() const override { return true; }
    void deliver(const InstalledPrinter& printer, std::unique_ptr<SpoolFile> file,
                 const FinishedDocument& document) override;
    void settle() override;

private:
    struct WaitingFile {
        std::unique_ptr<SpoolFile> file;
        std::string stem;
    };

    std::filesystem::path directory_;
    std::vector<WaitingFile> waiting_;
    unsigned nextFileNumber_ = 1;
};

}  // namespace labrix::platform
