/*
 * Builds the CUPS option list from a job request and submits one PDF file to the named queue on
 * the default server. A refusal becomes a PrinterError carrying the server's reason.
 */
#include "platform/printers/cups_job.h"

#include <cups/cups.h>

#include <string>

#include "print/printer_port.h"

namespace labrix::platform {

int submitCupsJob(const CupsJobRequest& request, const std::filesystem::path& pdfFile) {
    cups_option_t* options = nullptr;
    int count = 0;
    const std::string copies = std::to_string(request.copies);
    count = cupsAddOption("copies", copies.c_str(), count, &options);
    count = cupsAddOption("collate", request.collate ? "true" : "false", count, &options);
    count = cupsAddOption("multiple-document-handling",
                          request.collate ? "separate-documents-collated-copies"
                                          : "separate-documents-uncollated-copies",
                          count, &options);
    // With no media option the paper is left to the queue's own default.
    if (!request.media.empty())
        count = cupsAddOption("media", request.media.c_str(), count, &options);
    // The pages are drawn at their exact size; the queue must not scale them.
    count = cupsAddOption("fit-to-page", "false", count, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, request.queue.c_str(), pdfFile.c_str(),
                                   request.title.c_str(), count, options);
    // The options are freed before the result is checked, so they are released on the throwing
    // path too.
    cupsFreeOptions(count, options);
    // cupsPrintFile2 returns 0 when no job was created; cupsLastErrorString then holds the reason.
    if (job == 0)
        throw print::PrinterError("printer " + request.queue +
                                  " refused the job: " + cupsLastErrorString());
    return job;
}

}  // namespace labrix::platform
