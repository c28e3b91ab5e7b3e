/*
 * Answers the settings dialogs' questions about the label's data source by running each one as a
 * job of the session and waiting for its result. Each job opens the source for the link copied
 * from the document when the call is made, so the job never reads the owner's document itself.
 */
#include "print/whole_number.h"
#include "session/label_session.h"

namespace labrix::session {

std::vector<std::string> LabelSession::dataFieldNames() {
    return jobs_
        .submit([this, link = document_.databaseLink] {
            const datasource::DataSet* records = source(link).dataSet();
            return records ? records->fieldNames() : std::vector<std::string>{};
        })
        .get();
}

std::optional<std::string> LabelSession::fieldAtPrintStart(const std::string& field) {
    return jobs_
        .submit([this, link = document_.databaseLink, field]() -> std::optional<std::string> {
            datasource::DataSet* records = source(link).dataSet();
            if (!records) return std::nullopt;
            try {
                // With a record range the print starts at "Ab Satz:" (not a number: the first).
                if (link.Druckart != 0) {
                    records->first();
                    const std::int32_t first =
                        print::parseWholeNumber(link.AbSatzDrucken).value_or(0);
                    // Example: "Ab Satz:" of 5 moves 4 records on from the first, to the fifth; 0,
                    // 1 or text that is no number stays at the first.
                    if (first >= 2) records->moveBy(first - 1);
                }
                return records->fieldText(field);
            } catch (const datasource::DataSourceError&) {
                return std::nullopt;
            }
        })
        .get();
}

}  // namespace labrix::session
