#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/message_port.h"
#include "datasource/alias_catalog.h"
#include "datasource/database_link.h"
#include "datasource/record_browser.h"
#include "datasource/definition/source_file_choice.h"

namespace labrix::datasource {

// The source dialog of "Standard" ("AdoFrm"): drives the choice with the user's file and table.
class SourceDialogPort {
public:
    virtual ~SourceDialogPort() = default;
    // Modal; true when closed with OK, after choice.accept() succeeded.
    virtual bool show(SourceFileChoice& choice) = 0;
};

struct AliasChoice {
    std::string alias;
    std::string table;
};

// The alias dialog ("Alias von der BDE festlegen"): aliases and their tables from the catalog.
class AliasDialogPort {
public:
    virtual ~AliasDialogPort() = default;
    // Modal; nothing when cancelled.
    virtual std::optional<AliasChoice> show(const AliasCatalog& aliases) = 0;
};

// The SQL editor of "SQL-Designer". It may append its own model after "/*_FQBMODEL".
class SqlEditorPort {
public:
    virtual ~SqlEditorPort() = default;
    // Modal, starting with sql; source is what the statement will run on. Nothing when cancelled.
    virtual std::optional<std::string> edit(std::string_view sql, const DatabaseLink& source) = 0;
};

// The record browser window.
class RecordBrowserPort {
public:
    virtual ~RecordBrowserPort() = default;
    // Modal over the prepared browser (calling its shown() when it appears); true for OK.
    virtual bool show(RecordBrowser& browser) = 0;
};

struct DefinitionPorts {
    base::MessagePort& messages;
    SourceDialogPort& sourceDialog;
    AliasDialogPort& aliasDialog;
    SqlEditorPort& sqlEditor;
    RecordBrowserPort& browserView;
    const AliasCatalog& aliases;
};

}  // namespace labrix::datasource
