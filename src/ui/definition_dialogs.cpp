/*
 * Implements the three definition dialog ports by running each dialog modally over the stored
 * parent. A cancelled dialog becomes false or an empty optional. The alias choice and the SQL text
 * are read from their dialogs only after OK.
 */
#include "ui/definition_dialogs.h"

#include "ui/alias_dialog.h"
#include "ui/source_file_dialog.h"
#include "ui/sql_editor_dialog.h"

namespace labrix::ui {

bool DefinitionDialogs::show(datasource::SourceFileChoice& choice) {
    SourceFileDialog dialog(choice, parent_);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<datasource::AliasChoice> DefinitionDialogs::show(
    const datasource::AliasCatalog& aliases) {
    AliasDialog dialog(aliases, logins_, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

std::optional<std::string> DefinitionDialogs::edit(std::string_view sql,
                                                   const datasource::DatabaseLink& source) {
    SqlEditorDialog dialog(sql, source, drivers_, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.sql();
}

}  // namespace labrix::ui
