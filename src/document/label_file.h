#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/clock.h"
#include "base/message_port.h"
#include "document/label_document.h"
#include "document/label_file_printer.h"

namespace labrix::document {

inline constexpr std::string_view kLabelFileMagic = "ZORB";

// What loading a label needs from outside the document.
struct LabelLoadContext {
    base::MessagePort& messages;
    const base::Clock& clock;                    // "now" for the contents whose source is "Datum"
    PrinterSelectionPort* printers = nullptr;    // null keeps the printer names as stored
    std::filesystem::path globalDirectory;       // holds "Datenbank.ini"; empty: none
    // Opens the data source named by the loaded link (called only when it names a database).
    // Whatever it throws is swallowed: the label then loads without an open source.
    std::function<void(LabelDocument&)> openDataSource;
};

// The name a label is saved under: ".etk" appended unless the name ends in ".ETK" in any case.
std::filesystem::path labelFileTarget(const std::filesystem::path& path);

// The label file of a document, version 6.
std::string labelFileBytes(const LabelDocument& document);

// Saves the document under labelFileTarget(path). The whole file is written beside the target
// and renamed over it, so when anything fails the old file stays as it was and the error
// "Speichern nicht möglich!" is shown (and why, when given, tells the system's reason). On
// success the document's fileName becomes the target.
bool saveLabel(LabelDocument& document, const std::filesystem::path& path, base::MessagePort& messages,
               std::error_code* why = nullptr);

// Reads the label file at path into a new, empty document and sets its fileName. A missing
// file gives false without a message; everything else as loadLabelBytes.
bool loadLabel(LabelDocument& document, const std::filesystem::path& path, const LabelLoadContext& context);

// Reads the bytes of a label file (versions 0 to 6) into a new, empty document. A file that
// does not start with "ZORB" gives "Keine gültige Etikettendatei!"; a file that is cut short or
// states what a document cannot hold gives "Laden nicht möglich!". Both return false and leave
// the document half filled, for the caller to discard.
bool loadLabelBytes(LabelDocument& document, std::string_view bytes, const LabelLoadContext& context);

}  // namespace labrix::document
