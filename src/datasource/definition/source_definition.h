#pragma once

#include "datasource/data_access.h"
#include "datasource/database_link.h"
#include "datasource/definition/definition_ports.h"
#include "datasource/definition/source_removal.h"

namespace labrix::datasource {

// "Standard": a source from a chosen file. Asks before replacing a source; after the source
// dialog the chosen table is opened ("Fehler in der Datenbank!" when it cannot be) and shown in
// the record browser. OK stores the link with print mode 0; Cancel or an error empties the
// link's database and table and leaves the source closed.
void defineFromFile(DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports);

// "Über Alias": a table of an alias. Cancelling the alias dialog, or a table that cannot be
// opened, keeps the source as it was (without a message). The browser's OK stores alias, table
// and kind 255; its Cancel closes the source and keeps the link.
void defineFromAlias(DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports);

// "SQL-Designer": SQL on the link's database, for Firebird or Interbase aliases (kind 251),
// Access files (kind 225) and SQLite files (kind 250); other kinds do nothing. A confirmed
// statement that cannot be opened shows the definition error and removes the source.
void defineBySql(DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports,
                 DatabaseContents& contents);

// Whether "SQL-Designer" is enabled: the source is open and its kind takes SQL.
bool sqlDesignerEnabled(const DatabaseLink& link, const DataAccess& access,
                        const AliasCatalog& aliases);

}  // namespace labrix::datasource
