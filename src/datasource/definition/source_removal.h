#pragma once

#include "base/message_port.h"
#include "datasource/data_access.h"
#include "datasource/database_link.h"

namespace labrix::datasource {

// The document's side of removing a source: every text and barcode whose source is "Datenbank"
// becomes "Statisch" and keeps its last content.
class DatabaseContents {
public:
    virtual ~DatabaseContents() = default;
    virtual void makeStatic() = 0;
};

// Removes the source without asking: closes the data set, empties the link (names, texts, kind
// and print mode 0, automatic printing off) and makes the database contents static.
void removeLink(DatabaseLink& link, DataAccess& access, DatabaseContents& contents);

// "Datenbank entfernen": asks first; Cancel keeps everything. True when removed.
bool removeSourceAsked(DatabaseLink& link, DataAccess& access, DatabaseContents& contents,
                       base::MessagePort& messages);

}  // namespace labrix::datasource
