#include "session/label_session.h"

#include "evaluation/counter_protocol.h"
#include "evaluation/object_content.h"
#include "print/database_printing.h"
#include "print/label_printing.h"

namespace labrix::session {

struct LabelSession::PrintRun {
    document::LabelDocument copy;
    print::PrintWindow window;
    print::DatabaseWindow database;

    explicit PrintRun(LabelSession& session)
        : copy(session.document_),
          window{copy,
                 session.ports_.printer,
                 session.ports_.drawing,
                 session.ports_.window,
                 session.ports_.messages,
                 variables::EvaluationContext{session.ports_.measurer,
                                              session.settings_.globalDirectory},
                 session.tally_},
          database{window,
                   session.source(),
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

datasource::LinkedSource& LabelSession::source() {
    if (!sourceOpened_) source_.openLink(document_.databaseLink);
    sourceOpened_ = true;
    return source_;
}

void LabelSession::keepWhatLasts(const document::LabelDocument& printed) {
    for (const document::ObjectRef& ref : printed.order)
        if (variables::IsSteppedCounter(printed, ref))
            history_.keepCounterValue(printed.idOf(ref), variables::ObjectContent(printed, ref));
}

std::int32_t LabelSession::printLabels(std::int32_t quantity, std::int32_t start,
                                       std::int32_t turn) {
    PrintRun run(*this);
    const std::int32_t next = print::PrintLabelsAt(run.window, quantity, start, turn);
    keepWhatLasts(run.copy);
    return next;
}

void LabelSession::printDatabase(std::int32_t start, std::int32_t quantity, std::int32_t turn) {
    PrintRun run(*this);
    run.copy.printTurn = turn;
    print::PrintDatabaseRecords(run.database, start, false, quantity);
    keepWhatLasts(run.copy);
}

print::AutomaticPrint LabelSession::automaticPrintTick(print::FileSystemPort& files,
                                                       print::PendingRename& rename,
                                                       print::DataFileWatch& watch) {
    PrintRun run(*this);
    print::AutomaticPrint done = print::AutomaticPrintTick(run.database, files, rename, watch);
    keepWhatLasts(run.copy);
    // The printer of the last description file stays the label's.
    document_.sheetFormat = run.copy.sheetFormat;
    return done;
}

}  // namespace labrix::session
