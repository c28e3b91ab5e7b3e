#include "session/label_session.h"

#include "document/edits.h"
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
}

datasource::LinkedSource& LabelSession::source(const datasource::DatabaseLink& link) {
    if (!sourceOpened_) source_.openLink(link);
    sourceOpened_ = true;
    return source_;
}

bool LabelSession::openDataSource() {
    // The source belongs to the job thread, like everything a print touches.
    return jobs_.submit([this, link = document_.databaseLink] { return source(link).isOpen(); })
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

void LabelSession::keepWhatLasts(const document::LabelDocument& printed) {
    for (const document::ObjectRef& ref : printed.order)
        if (variables::isSteppedCounter(printed, ref))
            history_.keepCounterValue(printed.idOf(ref), document::objectContent(printed, ref));
}

document::LabelDocument LabelSession::runPrint(const std::function<void(PrintRun&)>& print) {
    // The copy is taken here, on the thread that owns the document, and what lasts comes back
    // here too; only the print itself runs as a job.
    document::LabelDocument printed =
        jobs_.submit([this, copy = document_, &print]() mutable {
                 PrintRun run(*this, std::move(copy));
                 print(run);
                 return std::move(run.copy);
             })
            .get();
    keepWhatLasts(printed);
    return printed;
}

std::int32_t LabelSession::printLabels(std::int32_t quantity, std::int32_t start,
                                       std::int32_t turn) {
    std::int32_t next = start;
    runPrint([&](PrintRun& run) {
        next = print::printLabelsAt(run.window, quantity, start, turn);
    });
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
    // an edit; the print then runs on a copy, as every print does.
    const std::optional<variables::VariableEntry> entry =
        variables::askVariableEntry(document_, form);
    if (!entry) return;
    const variables::EvaluationContext context{ports_.measurer, document_.pixelsPerInch,
                                               settings_.globalDirectory};
    history_.run(document::kContentCaption, [&](document::LabelDocument& document) {
        variables::writeEntryBack(document, *entry, context);
    });
    runPrint([&](PrintRun& run) {
        print::WindowPrinting printing(run.database);
        variables::printEnteredLabel(run.copy, quantity, printing, run.window.evaluation);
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
