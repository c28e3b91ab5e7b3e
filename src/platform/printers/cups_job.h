#pragma once

#include <filesystem>
#include <string>

namespace labrix::platform {

// How a finished document is to be printed by a CUPS queue.
struct CupsJobRequest {
    std::string queue;  // UTF-8
    std::string title;  // UTF-8
    int copies = 1;
    bool collate = false;
    std::string media;  // a paper name of the queue, or "Custom.<w>x<h>mm"
};

// Hands a complete PDF file to the queue as one job and returns the job's id. Throws
// print::PrinterError with the printing system's reason when the queue refuses it.
int submitCupsJob(const CupsJobRequest& request, const std::filesystem::path& pdfFile);

}  // namespace labrix::platform
