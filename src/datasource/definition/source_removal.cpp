/*
 * Clears a label's data source. removeLink() resets every link field and turns the document's
 * database contents static, and removeSourceAsked() asks for confirmation before calling it.
 */
#include "datasource/definition/source_removal.h"

#include "datasource/source_messages.h"

namespace labrix::datasource {

void removeLink(DatabaseLink& link, DataAccess& access, DatabaseContents& contents) {
    // The data set is closed before the link that named it is emptied.
    access.source.close();
    link.databaseName.clear();
    link.tableOrSql.clear();
    link.MengeDefinieren.clear();
    link.AbSatzDrucken.clear();
    link.AnzahlSaetze.clear();
    link.sourceKind = 0;
    link.Druckart = 0;
    link.DatenAutomatisch = false;
    contents.makeStatic();
}

bool removeSourceAsked(DatabaseLink& link, DataAccess& access, DatabaseContents& contents,
                       base::MessagePort& messages) {
    // Any answer other than Cancel counts as consent.
    if (messages.show(base::MessageKind::Warning, kRemoveSourceQuestion, base::Buttons::OkCancel) ==
        base::Answer::Cancel)
        return false;
    removeLink(link, access, contents);
    return true;
}

}  // namespace labrix::datasource
