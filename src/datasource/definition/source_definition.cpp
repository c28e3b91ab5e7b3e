/*
 * Carries out the three ways of defining a label's data source and decides whether the SQL
 * designer is enabled. Each define function builds or edits a candidate DatabaseLink through a
 * modal port and opens it on access.source. It writes the candidate into the caller's link only
 * after the open succeeded, and for file and alias sources only after the record browser was
 * confirmed. Before the browser is prepared, its memory is rebuilt from the new source's field
 * names.
 */
#include "datasource/definition/source_definition.h"

#include "datasource/source_messages.h"

namespace labrix::datasource {

namespace {

bool keepsExistingSource(const DatabaseLink& link, base::MessagePort& messages) {
    // Only asks when the link already names a database; true means the user cancelled and the
    // caller keeps everything.
    return !link.databaseName.empty() &&
           messages.show(base::MessageKind::Warning, kSourceExistsQuestion,
                         base::Buttons::OkCancel) == base::Answer::Cancel;
}

// Fills the browser from the newly opened source (searching by its second field) and shows it.
bool browseNewSource(SourceKind kind, DataAccess& access, const DefinitionPorts& ports) {
    // The memory must be rebuilt before prepare(), which is given it.
    access.browserMemory = memoryForNewSource(access.source.dataSet()->fieldNames());
    access.browser.prepare(kind, access.browserMemory);
    return ports.browserView.show(access.browser);
}

bool isFirebirdAlias(const DatabaseLink& link, const AliasCatalog& aliases) {
    if (link.databaseName.empty()) return false;
    // The driver name comes from the catalog entry for the alias; the match is case-sensitive.
    const std::string driver = aliases.driverName(link.databaseName);
    return driver.find("Firebird") != std::string::npos ||
           driver.find("Interbase") != std::string::npos;
}

// The SQL kind a source of this kind turns into, if SQL can be written on it.
std::optional<SourceKind> sqlKindFor(const DatabaseLink& link, const AliasCatalog& aliases) {
    // Access and SQLite tables map to their SQL kinds, so a table source turns into SQL on the
    // same database; alias and ODBC sources only do so for Firebird or Interbase drivers.
    switch (sourceKindOf(link.sourceKind)) {
        case SourceKind::AliasTable:
        case SourceKind::OdbcSql:
            if (isFirebirdAlias(link, aliases)) return SourceKind::OdbcSql;
            return std::nullopt;
        case SourceKind::AccessTable:
        case SourceKind::AccessSql: return SourceKind::AccessSql;
        case SourceKind::SqliteTable:
        case SourceKind::SqliteSql: return SourceKind::SqliteSql;
        default: return std::nullopt;
    }
}

}  // namespace

void defineFromFile(DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports) {
    if (keepsExistingSource(link, ports.messages)) return;
    // Marks are cleared even if the dialog is then cancelled.
    access.browser.clearMarks();
    SourceFileChoice choice(access.source.drivers(), ports.messages);
    if (!ports.sourceDialog.show(choice)) return;
    const DatabaseLink& chosen = choice.chosen();
    bool confirmed = false;
    // A DataSourceError thrown while opening or while filling the browser lands in the same
    // handler.
    try {
        access.source.open(chosen);
        confirmed = browseNewSource(sourceKindOf(chosen.sourceKind), access, ports);
    } catch (const DataSourceError&) {
        ports.messages.show(base::MessageKind::Error, kSourceError, base::Buttons::Ok);
    }
    // Both an error and the browser's Cancel end here; the old link is emptied because the user
    // already agreed to replace it.
    if (!confirmed) {
        link.databaseName.clear();
        link.tableOrSql.clear();
        access.source.close();
        return;
    }
    // The print settings belong to the previous source, so they are reset along with the new
    // names.
    link.sourceKind = chosen.sourceKind;
    link.databaseName = chosen.databaseName;
    link.tableOrSql = chosen.tableOrSql;
    link.Druckart = 0;
    link.MengeDefinieren.clear();
    link.AbSatzDrucken.clear();
    link.AnzahlSaetze.clear();
    link.DatenAutomatisch = false;
}

void defineFromAlias(DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports) {
    if (keepsExistingSource(link, ports.messages)) return;
    access.browser.clearMarks();
    const auto choice = ports.aliasDialog.show(ports.aliases);
    // An empty alias or table is treated like Cancel.
    if (!choice || choice->alias.empty() || choice->table.empty()) return;
    DatabaseLink chosen;
    chosen.databaseName = choice->alias;
    chosen.tableOrSql = choice->table;
    chosen.sourceKind = storedKind(SourceKind::AliasTable);
    try {
        access.source.open(chosen);
    } catch (const DataSourceError&) {
        return;
    }
    // Unlike defineFromFile, a Cancel here leaves the caller's link as it was.
    if (!browseNewSource(SourceKind::AliasTable, access, ports)) {
        access.source.close();
        return;
    }
    link.databaseName = chosen.databaseName;
    link.sourceKind = chosen.sourceKind;
    link.tableOrSql = chosen.tableOrSql;
}

void defineBySql(DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports,
                 DatabaseContents& contents) {
    const auto sqlKind = sqlKindFor(link, ports.aliases);
    if (!sqlKind) return;
    DatabaseLink target = link;
    target.sourceKind = storedKind(*sqlKind);
    // The editor starts with the stored statement only when the link is already SQL of that kind;
    // an Access table (SQL kind AccessSql, stored kind AccessTable) starts with empty SQL.
    const bool editsStoredSql = sourceKindOf(link.sourceKind) == *sqlKind;
    target.tableOrSql = editsStoredSql ? link.tableOrSql : std::string();
    // target is passed so the editor knows the database and the SQL kind it writes.
    const auto sql = ports.sqlEditor.edit(target.tableOrSql, target);
    if (!sql) return;
    target.tableOrSql = *sql;
    try {
        access.source.open(target);
    } catch (const DataSourceError&) {
        ports.messages.show(base::MessageKind::Error, kSqlDefinitionError, base::Buttons::Ok);
        // A failing statement removes the whole source, which also makes the label's database
        // contents static.
        removeLink(link, access, contents);
        return;
    }
    // databaseName needs no copy: target was copied from link.
    link.sourceKind = target.sourceKind;
    link.tableOrSql = target.tableOrSql;
}

bool sqlDesignerEnabled(const DatabaseLink& link, const DataAccess& access,
                        const AliasCatalog& aliases) {
    if (!access.source.isOpen()) return false;
    switch (sourceKindOf(link.sourceKind)) {
        // Alias tables take SQL only for Firebird or Interbase drivers.
        case SourceKind::AliasTable: return isFirebirdAlias(link, aliases);
        case SourceKind::AccessSql:
        case SourceKind::OdbcSql:
        case SourceKind::AccessTable:
        case SourceKind::SqliteTable:
        case SourceKind::SqliteSql: return true;
        default: return false;
    }
}

}  // namespace labrix::datasource
