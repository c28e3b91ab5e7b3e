#pragma once

#include <string_view>

#include "print/print_window.h"

namespace labrix::print {

// The window's printer documents, begun, ended and aborted with the window's tally kept: which
// labels reached the printer, which were discarded, and the first failure's reason.

// Begins a document titled with the window caption. A printer that refuses it throws.
void beginPrinterDocument(PrintWindow& window, int copies);
// Hands the open document to the printer; its labels count as printed. A failure discards the
// document and throws.
void endPrinterDocument(PrintWindow& window);
// Discards the open document, if any, for the reason given.
void abortPrinterDocument(PrintWindow& window, std::string_view reason) noexcept;
// Makes the ended documents reach the printer, at the end of a print; a failure is kept in the
// tally.
void settlePrinterDocuments(PrintWindow& window) noexcept;

}  // namespace labrix::print
