#pragma once

#include "platform/printers/printer_kind.h"

namespace labrix::platform {

// The queues of the CUPS server: each document is spooled to a file of its own and handed to
// the queue as one job with its copy count, only once it is complete.
class CupsQueues final : public PrinterKind {
public:
    static constexpr std::string_view kDriver = "CUPS";

    std::vector<InstalledPrinter> printers() override;
    std::filesystem::path spoolDirectory() override;
    bool drawsCopies() const override { return false; }
    void deliver(const InstalledPrinter& printer, std::unique_ptr<SpoolFile> file,
                 const FinishedDocument& document) override;
    // The spooler has a copy of each job once it is submitted; nothing waits here.
    void settle() override {}
};

}  // namespace labrix::platform
