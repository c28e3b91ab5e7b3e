#pragma once

#include <filesystem>

#include "platform/printers/printer_kind.h"

namespace labrix::platform {

// The built-in printer that always exists, so the program never lacks a printer: it writes
// each document as one file "<title>_<number>.pdf" into its directory, which appears only once
// the file is complete; an existing file is never replaced. It draws its copies itself.
class PdfDirectoryPrinter final : public PrinterKind {
public:
    // Device name of the built-in printer; no CUPS queue can be called so (no spaces there).
    static constexpr std::string_view kName = "Labrix PDF";
    static constexpr std::string_view kDriver = "Labrix PDF";
    static constexpr std::string_view kPort = "PDF:";
    static constexpr int kResolution = 600;

    // The directory is created when the first file is written into it.
    explicit PdfDirectoryPrinter(std::filesystem::path directory)
        : directory_(std::move(directory)) {}

    const std::filesystem::path& directory() const { return directory_; }

    std::vector<InstalledPrinter> printers() override;
    std::filesystem::path spoolDirectory() override;
    bool drawsCopies() const override { return true; }
    void deliver(const InstalledPrinter& printer, SpoolFile& file,
                 const FinishedDocument& document) override;

private:
    std::filesystem::path directory_;
    unsigned nextFileNumber_ = 1;
};

}  // namespace labrix::platform
