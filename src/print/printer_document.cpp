#include "print/printer_document.h"

#include <exception>
#include <string>

#include "print/print_cancel.h"

namespace labrix::print {

namespace {

// Documents the printer lost behind the print were counted as delivered when they ended.
void takeBackLostDocuments(PrintTally& tally, const std::exception& error) noexcept {
    if (const auto* lost = dynamic_cast<const LostDocumentsError*>(&error))
        tally.deliveredDocumentsLost(lost->documents());
}

}  // namespace

void beginPrinterDocument(PrintWindow& window, int copies) {
    try {
        window.printer.beginDocument(window.window.caption(), copies);
    } catch (const std::exception& error) {
        window.tally.fail(error.what());
        takeBackLostDocuments(window.tally, error);
        throw;
    }
    window.tally.begin(copies);
}

void endPrinterDocument(PrintWindow& window) {
    try {
        window.printer.endDocument();
    } catch (const std::exception& error) {
        window.tally.fail(error.what());
        takeBackLostDocuments(window.tally, error);
        window.printer.abortDocument();  // nothing to do when the printer discarded it itself
        window.tally.documentDiscarded();
        throw;
    }
    window.tally.documentDelivered();
    if (window.cancel != nullptr) window.cancel->noteDelivered(window.document);
}

void abortPrinterDocument(PrintWindow& window, std::string_view reason) noexcept {
    try {
        window.tally.fail(std::string(reason));
    } catch (...) {
        // Without memory for the reason the document is still discarded.
    }
    if (!window.printer.inDocument()) return;
    window.printer.abortDocument();
    window.tally.documentDiscarded();
}

void settlePrinterDocuments(PrintWindow& window) noexcept {
    try {
        window.printer.settleDocuments();
    } catch (const std::exception& error) {
        takeBackLostDocuments(window.tally, error);
        abortPrinterDocument(window, error.what());
    }
}

}  // namespace labrix::print
