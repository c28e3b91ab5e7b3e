#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/message_port.h"
#include "datasource/driver.h"
#include "datasource/linked_source.h"
#include "document/edit_history.h"
#include "document/label_document.h"
#include "evaluation/evaluation_context.h"
#include "print/automatic_printing.h"
#include "print/database_window.h"
#include "print/print_tally.h"
#include "print/print_window.h"
#include "session/job_queue.h"
#include "session/session_settings.h"

namespace labrix::session {

// What whoever shows a label lends its session: messages, the printer, drawing and measuring
// through the renderer, and the window's parts that printing talks to.
struct SessionPorts {
    base::MessagePort& messages;
    print::PrinterPort& printer;
    print::ObjectDrawing& drawing;
    variables::ObjectMeasurer& measurer;
    print::WindowPort& window;
    print::AutoPrintTimer& timer;
    print::PrintDialogPort& dialog;
    print::RecordBrowserWindow& browser;
};

// One open label: the document with its edit history, its printer, its data source as the
// designer opens it on load, and the tally of its prints. A print works on a copy of the
// document, so that no record value or measurement of a print run shows in a view or reaches
// the saved file; only what must last comes back: the counters' next values and the printer
// that automatic printing chose. Prints are the session's jobs: one at a time, in the order
// they were asked for. Call the session from the thread that owns its document.
class LabelSession {
public:
    LabelSession(document::LabelDocument document, const SessionSettings& settings,
                 SessionPorts ports, const datasource::DriverRegistry& drivers);
    LabelSession(const LabelSession&) = delete;
    LabelSession& operator=(const LabelSession&) = delete;

    document::LabelDocument& document() { return document_; }
    document::EditHistory& history() { return history_; }
    // What the last print of this session asked for and printed.
    print::PrintTally& tally() { return tally_; }
    const SessionSettings& settings() const { return settings_; }

    // Opens the label's data source as the designer does when it loads a label (a failure leaves
    // it closed); whether it is open.
    bool openDataSource();

    // For the settings dialogs: the field names of the label's data source (empty when it does
    // not open), and the named field of the record a database print starts at (the first, or
    // "Ab Satz:" of the record range); nothing without such a field or record.
    std::vector<std::string> dataFieldNames();
    std::optional<std::string> fieldAtPrintStart(const std::string& field);

    // Prints quantity labels from the 0-based start position, turned; returns the start
    // position for the next print.
    std::int32_t printLabels(std::int32_t quantity, std::int32_t start, std::int32_t turn);
    // Prints the records of the data source from the start position; quantity, when not 0, for
    // every record.
    void printDatabase(std::int32_t start, std::int32_t quantity, std::int32_t turn);
    // One tick of automatic printing.
    print::AutomaticPrint automaticPrintTick(print::FileSystemPort& files,
                                             print::PendingRename& rename,
                                             print::DataFileWatch& watch);

private:
    // The document being printed, with the window and data source around it.
    struct PrintRun;
    // Runs the print as the session's next job on a copy of the document; keeps what lasts and
    // returns the printed copy.
    document::LabelDocument runPrint(const std::function<void(PrintRun&)>& print);

    // The data source of the link, opened on the first print as loading a label opens it. A
    // job opens it from its copy of the document, never reading the owner's.
    datasource::LinkedSource& source(const datasource::DatabaseLink& link);
    // Takes back from the printed copy what outlasts the print.
    void keepWhatLasts(const document::LabelDocument& printed);

    document::LabelDocument document_;
    SessionSettings settings_;
    SessionPorts ports_;
    document::EditHistory history_;
    print::PrintTally tally_;
    datasource::LinkedSource source_;
    bool sourceOpened_ = false;
    print::RecordChoice choice_;
    JobQueue jobs_;  // last: its thread ends before what its jobs use
};

}  // namespace labrix::session
