#include "session/label_session.h"

#include "datasource/definition/source_definition.h"
#include "document/edits.h"
#include "document/source_edit.h"
#include "evaluation/counter_protocol.h"
#include "evaluation/object_content.h"
#include "print/database_commands.h"
#include "print/database_printing.h"
#include "print/label_printing.h"
#include "print/whole_number.h"

namespace labrix::session {

struct LabelSession::PrintRun {
    document::LabelDocument copy;
    print::PrintWindow window;
    print::DatabaseWindow database;

    PrintRun(LabelSession& session, document::LabelDocument printed)
        : copy(std::move(printed)),
          window{copy, session.ports_.printer, session.ports_.drawing, session.ports_.window,
                 session.ports_.messages,
                 // Texts are measured at the resolution of the view the label was saved with,
                 // the one its window opens at.
                 variables::EvaluationContext{session.ports_.measurer, copy.pixelsPerInch,
                                              session.settings_.globalDirectory},
                 session.tally_},
          database{window,
                   session.source(copy.databaseLink),
                   session.ports_.timer,
                   session.ports_.dialog,
                   session.ports_.browser,
                   session.choice_} {
        session.tally_.restart();
    }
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

void LabelSession::runDatabaseCommand(const std::function<void(print::DatabaseWindow&)>& command) {
    document::LabelDocument printed = jobs_.whileHeld([&] {
        PrintRun run(*this, document_);
        command(run.database);
        noteSourceState();
        return std::move(run.copy);
    });
    keepWhatLasts(printed);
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

void LabelSession::keepWhatLasts(const document::LabelDocument& printed) {
    for (const document::ObjectRef& ref : printed.order)
        if (variables::isSteppedCounter(printed, ref))
            history_.keepCounterValue(printed.idOf(ref), document::objectContent(printed, ref));
}

document::LabelDocument LabelSession::runPrint(const std::function<void(PrintRun&)>& print) {
    // The copy is taken here, on the thread that owns the document, and what lasts comes back
    // here too; only the print itself runs as a job.
    document::LabelDocument printed = jobs_
                                          .submit([this, copy = document_, &print]() mutable {
                                              PrintRun run(*this, std::move(copy));
                                              print(run);
                                              noteSourceState();
                                              return std::move(run.copy);
                                          })
                                          .get();
    keepWhatLasts(printed);
    return printed;
}

std::int32_t LabelSession::printLabels(std::int32_t quantity, std::int32_t start,
                                       std::int32_t turn) {
    std::int32_t next = start;
    runPrint(
        [&](PrintRun& run) { next = print::printLabelsAt(run.window, quantity, start, turn); });
    return next;
}

void LabelSession::printDatabase(std::int32_t start, std::int32_t quantity, std::int32_t turn) {
    runPrint([&](PrintRun& run) {
        run.window.order.turn = turn;
        print::printDatabaseRecords(run.database, start, false, quantity);
    });
}

void LabelSession::variablePrint(std::int32_t quantity, variables::VariableEntryWindow& form) {
    // The form is shown here, on the thread that owns the document, and its values come in as
    // an edit. The print then runs on a copy, as every print does; it may ask through the print
    // dialog and the record browser, so it runs as the database commands do.
    const std::optional<variables::VariableEntry> entry =
        variables::askVariableEntry(document_, form);
    if (!entry) return;
    const variables::EvaluationContext context{ports_.measurer, document_.pixelsPerInch,
                                               settings_.globalDirectory};
    history_.run(document::kContentCaption, [&](document::LabelDocument& document) {
        variables::writeEntryBack(document, *entry, context);
    });
    runDatabaseCommand([&](print::DatabaseWindow& window) {
        print::WindowPrinting printing(window);
        variables::printEnteredLabel(window.print.document, quantity, printing,
                                     window.print.evaluation);
    });
}

print::AutomaticPrint LabelSession::automaticPrintTick(print::FileSystemPort& files,
                                                       print::PendingRename& rename,
                                                       print::DataFileWatch& watch) {
    print::AutomaticPrint done{};
    const document::LabelDocument printed = runPrint([&](PrintRun& run) {
        done = print::automaticPrintTick(run.database, files, rename, watch);
    });
    // The printer of the last description file stays the label's.
    document_.sheetFormat = printed.sheetFormat;
    return done;
}

}  // namespace labrix::session
