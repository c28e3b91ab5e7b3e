#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "document/label_file_printer.h"
#include "format/paper_source.h"
#include "format/printer_properties.h"
#include "canvas/canvas.h"

namespace labrix::print {

// A failure of the printing system (driver, spooler, output file). A print job that meets one
// aborts its open document, so nothing half-printed stays queued.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A printer may finish ended documents behind the print while the next one is drawn, at most
// this many at a time.
inline constexpr std::size_t kDocumentsFinishedBehind = 3;

// A failure while finishing documents behind the print, thrown by the call after it: the last
// documents ended before that call never reached the printer.
class LostDocumentsError : public PrinterError {
public:
    LostDocumentsError(const std::string& reason, std::size_t documents)
        : PrinterError(reason), documents_(documents) {}
    // How many of the last ended documents are lost, at most kDocumentsFinishedBehind.
    std::size_t documents() const { return documents_; }

private:
    std::size_t documents_;
};

// One installed printer as the system lists it (code page 1252).
struct PrinterName {
    std::string device;
    std::string driver;
    std::string port;
    friend bool operator==(const PrinterName&, const PrinterName&) = default;
};

// Bits of DeviceMode::fields: which members the driver is asked to apply.
inline constexpr std::uint32_t kModeOrientation = 0x0001;
inline constexpr std::uint32_t kModePaperSize = 0x0002;
inline constexpr std::uint32_t kModePaperLength = 0x0004;
inline constexpr std::uint32_t kModePaperWidth = 0x0008;
inline constexpr std::uint32_t kModeCopies = 0x0100;
inline constexpr std::uint32_t kModeCollate = 0x8000;

inline constexpr std::int32_t kPortrait = 1;
inline constexpr std::int32_t kLandscape = 2;

// The device mode of the selected printer: the paper and how the copies come out. Lengths in
// tenths of a millimetre as the paper lies in the printer (width across the feed). paperLength
// and paperWidth give the page size when paperSize is format::kUserDefinedPaperCode.
struct DeviceMode {
    std::uint32_t fields = 0;
    std::int32_t orientation = kPortrait;
    std::int32_t paperSize = 0;
    std::int32_t paperLength = 0;
    std::int32_t paperWidth = 0;
    std::int32_t copies = 1;
    std::int32_t collate = 0;  // 1: each copy complete before the next
    friend bool operator==(const DeviceMode&, const DeviceMode&) = default;
};

// The printer object of a label window: the installed printers, the selected one with its device
// mode, and the printer documents sent to it. Every begun document is one job of the printing
// system. Failures throw PrinterError.
//
// The papers (format::PaperSource) are those of the named printer, whichever is selected.
class PrinterPort : public format::PaperSource {
public:
    // Reads the system's printer list again; the order is the one selectedIndex counts in.
    virtual std::vector<PrinterName> printers() = 0;
    // Position of the selected printer in that list; -1 when none is installed.
    virtual int selectedIndex() const = 0;
    // Throws std::out_of_range outside the list.
    virtual void selectIndex(int index) = 0;
    // The system's default printer; -1 when none is installed.
    virtual int defaultIndex() const = 0;

    // The selected printer with the run-time handle of its device mode (the sheet format's
    // DruckerDevMode).
    virtual document::PrinterIdentity printer() const = 0;
    // Hands device, driver, port and a device mode handle to the printer object. Handle 0, or
    // one this object did not give out, means the printer's own default mode. A device that is
    // not installed leaves the selection as it is.
    virtual void setPrinter(const document::PrinterIdentity& printer) = 0;

    // The device mode the selected printer prints with.
    virtual DeviceMode deviceMode() const = 0;
    virtual void setDeviceMode(const DeviceMode& mode) = 0;

    // A device capability of the selected printer (LOGPIXELSX, PHYSICALWIDTH, ...).
    virtual int capability(format::DeviceCapability index) const = 0;
    int pixelsPerInchX() const { return capability(format::DeviceCapability::LOGPIXELSX); }

    // Starts a job on the selected printer with its device mode, of this many copies (collated
    // as the device mode says), and opens its first page.
    virtual void beginDocument(std::string_view title, int copies) = 0;
    // Ends the current page and opens the next one of the same document.
    virtual void newPage() = 0;
    // Ends the last page and hands the job to the printing system, or to a writer that finishes
    // it behind the print; a failure there is thrown as a LostDocumentsError by the next
    // beginDocument, endDocument or settleDocuments.
    virtual void endDocument() = 0;
    // Discards the open document; no part of it is printed. Does nothing without one.
    virtual void abortDocument() noexcept = 0;
    // Makes every document ended so far reach its printer: a printer may keep ended documents
    // back to hand them on together. Each print calls it once at its end, also after a failure:
    // the documents ended before the failure still reach their printer.
    virtual void settleDocuments() = 0;
    // Whether a document is begun and neither ended nor aborted.
    virtual bool inDocument() const = 0;

    // The current page while a document is open: device pixels at the printer's resolution,
    // origin at the top-left corner of the paper as it lies in the printer.
    virtual render::Canvas& canvas() = 0;
};

}  // namespace labrix::print
