#include "session/label_session.h"

#include "datasource/definition/source_definition.h"
#include "document/edits.h"
#include "document/source_edit.h"
#include "evaluation/counter_protocol.h"
#include "evaluation/object_content.h"
#include "print/database_commands.h"
#include "print/database_printing.h"
#include "print/label_printing.h"
#include "print/printer_document.h"
#include "print/printer_selection.h"
#include "print/whole_number.h"

namespace labrix::session {

namespace {

// The print dialog as a print of the session asks it: the printer chosen there is the label's
// from then on, also when the dialog was cancelled.
class PrinterChoosingDialog final : public print::PrintDialogPort {
public:
    explicit PrinterChoosingDialog(print::PrintDialogPort& dialog) : dialog_(dialog) {}

    std::optional<print::PrintDialogAnswer> ask(const print::PrintDialogRequest& request,
                                                format::SheetFormat& sheet) override {
        std::optional<print::PrintDialogAnswer> answer = dialog_.ask(request, sheet);
        chosen = print::sheetPrinter(sheet);
        return answer;
    }

    std::optional<document::PrinterIdentity> chosen;

private:
    print::PrintDialogPort& dialog_;
};

bool samePrinter(const document::PrinterIdentity& a, const document::PrinterIdentity& b) {
    return a.device == b.device && a.driver == b.driver && a.port == b.port &&
           a.deviceMode == b.deviceMode;
}

}  // namespace

struct LabelSession::PrintRun {
    document::LabelDocument copy;
    PrinterChoosingDialog dialog;
    print::DatabaseWindow window;

    PrintRun(LabelSession& session, document::LabelDocument printed, print::PrintCancel* cancel)
        : copy(std::move(printed)),
          dialog(session.ports_.dialog),
          window{print::PrintWindow{
                     copy, session.ports_.printer, session.ports_.drawing, session.ports_.window,
                     session.ports_.messages,
                     // Texts are measured at the resolution of the view the
                     // label was saved with, the one its window opens at.
                     variables::EvaluationContext{session.ports_.measurer, copy.pixelsPerInch,
                                                  session.settings_.globalDirectory},
                     session.tally_, print::PrintOrder{}, cancel},
                 session.source(copy.databaseLink),
                 session.ports_.timer,
                 dialog,
                 session.ports_.browser,
                 session.choice_} {
        session.tally_.restart();
    }
    // However the print ends, what it handed to the printer reaches it.
    ~PrintRun() { print::settlePrinterDocuments(window.print); }
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;
};

LabelSession::LabelSession(document::LabelDocument document, const SessionSettings& settings,
                           SessionPorts ports, const datasource::DriverRegistry& drivers)
    : document_(std::move(document)),
      settings_(settings),
      ports_(ports),
      history_(document_),
      source_(drivers) {
    document_.separatorChar = settings.separatorChar;
    history_.addListener(*this);
}

void LabelSession::setGlobalDirectory(std::filesystem::path directory) {
    // A job reads the settings: the change waits its turn among them.
    jobs_.submit([this, &directory] { settings_.globalDirectory = std::move(directory); }).get();
}

LabelSession::~LabelSession() {
    history_.removeListener(*this);
}

namespace {

// Whether both links name the same table or statement of the same database.
bool namesSameSource(const datasource::DatabaseLink& a, const datasource::DatabaseLink& b) {
    return a.sourceKind == b.sourceKind && a.databaseName == b.databaseName &&
           a.tableOrSql == b.tableOrSql;
}

// Notes whether the definition removed the source's contents, for the edit to carry out.
class ContentsToMakeStatic final : public datasource::DatabaseContents {
public:
    void makeStatic() override { requested = true; }
    bool requested = false;
};

}  // namespace

datasource::LinkedSource& LabelSession::source(const datasource::DatabaseLink& link) {
    if (!openedFor_ || !namesSameSource(*openedFor_, link)) {
        source_.openLink(link);
        openedFor_ = link;
    }
    return source_;
}

bool LabelSession::openDataSource() {
    // The source belongs to the job thread, like everything a print touches.
    return jobs_
        .submit([this, link = document_.databaseLink] {
            source(link);
            noteSourceState();
            return source_.isOpen();
        })
        .get();
}

std::vector<std::string> LabelSession::sourceFieldNames() {
    return jobs_
        .submit([this, link = document_.databaseLink] {
            const datasource::DataSet* data = source(link).dataSet();
            return data ? data->fieldNames() : std::vector<std::string>{};
        })
        .get();
}

std::optional<std::string> LabelSession::sourceFieldValue(const std::string& field) {
    return jobs_
        .submit([this, link = document_.databaseLink, &field] {
            datasource::DataSet* data = source(link).dataSet();
            if (!data) return std::optional<std::string>{};
            try {
                if (link.Druckart != 0) {
                    data->first();
                    const std::int32_t first =
                        print::parseWholeNumber(link.AbSatzDrucken).value_or(0);
                    if (first > 1) data->moveBy(first - 1);
                }
                return data->fieldText(field);
            } catch (const datasource::DataSourceError&) {
                return std::optional<std::string>{};  // a source that broke underneath
            }
        })
        .get();
}

// Held work looks after the source itself (and opening it now would wait for ever).
void LabelSession::documentChanged(const document::LabelDocument&,
                                   const document::DocumentChange& change) {
    if (change.linkChanged && !jobs_.isHeld()) openDataSource();
}

void LabelSession::defineSource(const SourceDefinition& definition) {
    datasource::DatabaseLink link = document_.databaseLink;
    ContentsToMakeStatic contents;
    jobs_.whileHeld([&] {
        const datasource::DatabaseLink before = link;
        datasource::DataAccess access(source(link), choice_.memory);
        definition(link, access, contents);
        // The browser's marks belong to the records they were made on.
        if (!namesSameSource(before, link)) choice_.chosen.clear();
        openedFor_ = link;
        noteSourceState();
    });
    document::changeDataSource(history_, link, contents.requested);
}

bool LabelSession::sqlDesignerEnabled(const datasource::AliasCatalog& aliases) {
    return jobs_.whileHeld([&] {
        const datasource::DatabaseLink& link = document_.databaseLink;
        const datasource::DataAccess access(source(link), choice_.memory);
        return datasource::sqlDesignerEnabled(link, access, aliases);
    });
}

void LabelSession::keepWhatLasts(const Printed& printed) {
    for (const document::ObjectRef& ref : printed.copy.order)
        if (variables::isSteppedCounter(printed.copy, ref))
            history_.keepCounterValue(printed.copy.idOf(ref),
                                      document::objectContent(printed.copy, ref));
    if (printed.chosenPrinter &&
        !samePrinter(*printed.chosenPrinter, print::sheetPrinter(document_.sheetFormat))) {
        format::SheetFormat sheet = document_.sheetFormat;
        print::setSheetPrinter(sheet, *printed.chosenPrinter);
        document::changeSheetFormat(history_, sheet);
    }
}

LabelSession::StartedPrint LabelSession::startPrint(PrintProcedure print,
                                                    PrintFollowing following) {
    // The copy is taken here, on the thread that owns the document; only the print itself runs
    // as a job.
    return StartedPrint(jobs_.submit([this, copy = document_, print = std::move(print),
                                      following = std::move(following)]() mutable -> Printed {
        // Told however the print ends, also by an exception.
        struct EndNotice {
            const std::function<void()>& ended;
            ~EndNotice() {
                if (ended) ended();
            }
        } notice{following.ended};
        PrintRun run(*this, std::move(copy), following.cancel);
        print(run.window);
        noteSourceState();
        return {std::move(run.copy), run.dialog.chosen};
    }));
}

document::LabelDocument LabelSession::finishPrint(StartedPrint& print) {
    Printed printed = print.printed_.get();
    keepWhatLasts(printed);
    return std::move(printed.copy);
}

document::LabelDocument LabelSession::runPrint(PrintProcedure print) {
    StartedPrint started = startPrint(std::move(print));
    return finishPrint(started);
}

std::int32_t LabelSession::printLabels(std::int32_t quantity, std::int32_t start,
                                       std::int32_t turn) {
    std::int32_t next = start;
    runPrint([&](print::DatabaseWindow& window) {
        next = print::printLabelsAt(window.print, quantity, start, turn);
    });
    return next;
}

void LabelSession::printDatabase(std::int32_t start, std::int32_t quantity, std::int32_t turn) {
    runPrint([&](print::DatabaseWindow& window) {
        window.print.order.turn = turn;
        print::printDatabaseRecords(window, start, false, quantity);
    });
}

void LabelSession::variablePrint(std::int32_t quantity, variables::VariableEntryWindow& form) {
    if (std::optional<PrintProcedure> print = askVariables(quantity, form))
        runPrint(std::move(*print));
}

std::optional<PrintProcedure> LabelSession::askVariables(std::int32_t quantity,
                                                         variables::VariableEntryWindow& form) {
    // The form is shown here, on the thread that owns the document, and its values come in as
    // an edit. The print then runs on a copy, as every print does.
    if (!enterVariables(form)) return std::nullopt;
    return [quantity](print::DatabaseWindow& window) {
        print::WindowPrinting printing(window);
        variables::printEnteredLabel(window.print.document, quantity, printing,
                                     window.print.evaluation);
    };
}

bool LabelSession::enterVariables(variables::VariableEntryWindow& form) {
    const std::optional<variables::VariableEntry> entry =
        variables::askVariableEntry(document_, form);
    if (!entry) return false;
    const variables::EvaluationContext context{ports_.measurer, document_.pixelsPerInch,
                                               settings_.globalDirectory};
    history_.run(document::kContentCaption, [&](document::LabelDocument& document) {
        variables::writeEntryBack(document, *entry, context);
    });
    return true;
}

print::AutomaticPrint LabelSession::automaticPrintTick(print::FileSystemPort& files,
                                                       print::PendingRename& rename,
                                                       print::DataFileWatch& watch) {
    print::AutomaticPrint done{};
    const document::LabelDocument printed = runPrint([&](print::DatabaseWindow& window) {
        done = print::automaticPrintTick(window, files, rename, watch);
    });
    // The printer of the last description file stays the label's.
    document_.sheetFormat = printed.sheetFormat;
    return done;
}

}  // namespace labrix::session
