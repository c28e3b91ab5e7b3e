#include "session/label_session.h"

#include "print/database_printing.h"
#include "print/label_printing.h"

namespace labrix::session {

LabelSession::LabelSession(document::LabelDocument document, const SessionSettings& settings,
                           SessionPorts ports, const datasource::DriverRegistry& drivers)
    : document_(std::move(document)),
      settings_(settings),
      ports_(ports),
      history_(document_),
      printWindow_{document_,
                   ports.printer,
                   ports.drawing,
                   ports.window,
                   ports.messages,
                   variables::EvaluationContext{ports.measurer, ports.repaint,
                                                settings.globalDirectory},
                   tally_},
      source_(drivers) {
    document_.separatorChar = settings.separatorChar;
}

print::DatabaseWindow& LabelSession::databaseWindow() {
    if (!databaseWindow_) {
        source_.openLink(document_.databaseLink);
        databaseWindow_ = std::make_unique<print::DatabaseWindow>(print::DatabaseWindow{
            printWindow_, source_, ports_.timer, ports_.dialog, ports_.browser, choice_});
    }
    return *databaseWindow_;
}

std::int32_t LabelSession::printLabels(std::int32_t quantity, std::int32_t start,
                                       std::int32_t turn) {
    return print::PrintLabelsAt(printWindow_, quantity, start, turn);
}

void LabelSession::printDatabase(std::int32_t start, std::int32_t quantity, std::int32_t turn) {
    document_.printTurn = turn;
    print::PrintDatabaseRecords(databaseWindow(), start, false, quantity);
}

print::AutomaticPrint LabelSession::automaticPrintTick(print::FileSystemPort& files,
                                                       print::PendingRename& rename,
                                                       print::DataFileWatch& watch) {
    return print::AutomaticPrintTick(databaseWindow(), files, rename, watch);
}

}  // namespace labrix::session
