#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/message_port.h"
#include "datasource/alias_catalog.h"
#include "datasource/data_access.h"
#include "datasource/definition/source_removal.h"
#include "datasource/driver.h"
#include "datasource/linked_source.h"
#include "document/edit_history.h"
#include "document/label_document.h"
#include "evaluation/evaluation_context.h"
#include "evaluation/variable_print.h"
#include "print/automatic_printing.h"
#include "print/database_window.h"
#include "print/print_cancel.h"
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

// What a print does with the label window around the session's copy of the document: print
// labels, print the data source's records, print with variables typed in.
using PrintProcedure = std::function<void(print::DatabaseWindow&)>;

// How whoever starts a print follows it: cancel, when given, stops it from any thread; ended,
// when given, is called on the job's thread once the print is over, so that its owner can
// finish it without waiting on a thread of its own.
struct PrintFollowing {
    print::PrintCancel* cancel = nullptr;
    std::function<void()> ended;
};

// A command that defines the label's data source or removes it, as the menu "Datenbank" runs
// them: it works on a copy of the link, the label window's data access and the document's
// database contents.
using SourceDefinition = std::function<void(datasource::DatabaseLink&, datasource::DataAccess&,
                                            datasource::DatabaseContents&)>;

// One open label: the document with its edit history, its printer, its data source as the
// designer opens it on load, and the tally of its prints. A print works on a copy of the
// document, so that no record value or measurement of a print run shows in a view or reaches
// the saved file; only what must last comes back: the counters' next values and the printer
// that automatic printing chose. Prints are the session's jobs: one at a time, in the order
// they were asked for. Call the session from the thread that owns its document.
//
// A print's dialogs and messages are asked for on the job's thread: a caller whose ports answer
// on its own thread must keep that thread's events running while it prints, so it starts the
// print, and finishes it once told that it ended. The other prints wait on the calling thread.
class LabelSession : private document::ChangeListener {
public:
    LabelSession(document::LabelDocument document, const SessionSettings& settings,
                 SessionPorts ports, const datasource::DriverRegistry& drivers);
    ~LabelSession() override;
    LabelSession(const LabelSession&) = delete;
    LabelSession& operator=(const LabelSession&) = delete;

    document::LabelDocument& document() { return document_; }
    document::EditHistory& history() { return history_; }
    // What the last print of this session asked for and printed.
    print::PrintTally& tally() { return tally_; }
    const SessionSettings& settings() const { return settings_; }
    // The global directory for every print from now on.
    void setGlobalDirectory(std::filesystem::path directory);

    // Opens the label's data source as the designer does when it loads a label (a failure leaves
    // it closed); whether it is open. An edit or undo that names another source opens that one.
    bool openDataSource();
    // The field names of the label's data source, opened as openDataSource opens it; empty
    // when it has none or it does not open.
    std::vector<std::string> sourceFieldNames();
    // The field's value where a settings dialog reads it: at the first record to print when the
    // label prints all its records (`Druckart` other than 0), else at the current record.
    // Nothing when the source is closed or has no such field or record.
    std::optional<std::string> sourceFieldValue(const std::string& field);
    // Whether the data source is open as the last job left it: what enables the record commands.
    bool dataSourceOpen() const { return sourceOpen_; }

    // The source commands of the menu run on the caller's thread while the session's jobs
    // wait, because they ask the user through the caller's windows (the definition dialogs).
    // A definition or removal of the data source. What it leaves in the link, with the contents
    // it made static, becomes one undoable edit of the document.
    void defineSource(const SourceDefinition& definition);
    // Whether "SQL-Designer" can write SQL on the open source.
    bool sqlDesignerEnabled(const datasource::AliasCatalog& aliases);

    // A print started as the session's job; finishPrint takes it back.
    class StartedPrint;
    // Starts the print as the session's next job, on a copy of the document, and returns at
    // once. The tally's listener hears of its progress on the job's thread.
    StartedPrint startPrint(PrintProcedure print, PrintFollowing following = {});
    // On the owner's thread: waits until the print is over, takes back what outlasts it (the
    // counters' next values; a printer chosen in the print dialog, as one edit of the label)
    // and returns the printed copy. What the print threw is thrown here.
    document::LabelDocument finishPrint(StartedPrint& print);

    // Prints quantity labels from the 0-based start position, turned; returns the start
    // position for the next print.
    std::int32_t printLabels(std::int32_t quantity, std::int32_t start, std::int32_t turn);
    // Prints the records of the data source from the start position; quantity, when not 0, for
    // every record.
    void printDatabase(std::int32_t start, std::int32_t quantity, std::int32_t turn);
    // The variable print: the form asks for the values of the objects with source "Benutzer",
    // which become their contents as one edit (and their global variables where set); then the
    // label prints as variablePrint does: quantity labels without dialog, with the print dialog
    // when quantity is 0. Cancelling the form changes and prints nothing.
    void variablePrint(std::int32_t quantity, variables::VariableEntryWindow& form);
    // The variable print's first half, on the owner's thread: the form and the edit. Returns the
    // print that follows, for the caller to start; nothing when the form was cancelled.
    std::optional<PrintProcedure> askVariables(std::int32_t quantity,
                                               variables::VariableEntryWindow& form);
    // The form alone: its values become the contents as one edit. False when it was cancelled.
    bool enterVariables(variables::VariableEntryWindow& form);
    // One tick of automatic printing.
    print::AutomaticPrint automaticPrintTick(print::FileSystemPort& files,
                                             print::PendingRename& rename,
                                             print::DataFileWatch& watch);

private:
    // The document being printed, with the window and data source around it.
    struct PrintRun;
    // The printed copy, and the printer chosen in the print dialog if it was asked.
    struct Printed {
        document::LabelDocument copy;
        std::optional<document::PrinterIdentity> chosenPrinter;
    };
    // Runs the print as the session's next job and finishes it.
    document::LabelDocument runPrint(PrintProcedure print);

    // The data source of the link, opened as loading a label opens it when the source open now
    // is not the link's. A job opens it from its copy of the document, never reading the
    // owner's.
    datasource::LinkedSource& source(const datasource::DatabaseLink& link);
    void noteSourceState() { sourceOpen_ = source_.isOpen(); }
    void documentChanged(const document::LabelDocument& document,
                         const document::DocumentChange& change) override;
    // Takes back from the printed copy what outlasts the print.
    void keepWhatLasts(const Printed& printed);

    document::LabelDocument document_;
    SessionSettings settings_;
    SessionPorts ports_;
    document::EditHistory history_;
    print::PrintTally tally_;
    datasource::LinkedSource source_;
    std::optional<datasource::DatabaseLink> openedFor_;  // the link source_ was opened for
    std::atomic<bool> sourceOpen_ = false;
    print::RecordChoice choice_;
    JobQueue jobs_;  // last: its thread ends before what its jobs use
};

class LabelSession::StartedPrint {
public:
    StartedPrint() = default;
    // Whether it still awaits finishPrint.
    bool valid() const { return printed_.valid(); }

private:
    friend class LabelSession;
    explicit StartedPrint(std::future<Printed> printed) : printed_(std::move(printed)) {}
    std::future<Printed> printed_;
};

}  // namespace labrix::session
