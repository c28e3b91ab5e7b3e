#pragma once

#include <QPointer>
#include <QWidget>

#include "datasource/definition/definition_ports.h"
#include "datasource/driver.h"
#include "datasource/odbc/odbc_logins.h"

namespace labrix::ui {

// The dialogs the definition commands of the menu "Datenbank" ask through, modal over a label
// window: the source dialog of "Standard", the alias dialog and the SQL editor.
class DefinitionDialogs final : public datasource::SourceDialogPort,
                                public datasource::AliasDialogPort,
                                public datasource::SqlEditorPort {
public:
    DefinitionDialogs(QWidget* parent, const datasource::DriverRegistry& drivers,
                      datasource::OdbcLogins& logins)
        : parent_(parent), drivers_(drivers), logins_(logins) {}

    bool show(datasource::SourceFileChoice& choice) override;
    std::optional<datasource::AliasChoice> show(const datasource::AliasCatalog& aliases) override;
    std::optional<std::string> edit(std::string_view sql,
                                    const datasource::DatabaseLink& source) override;

private:
    QPointer<QWidget> parent_;
    const datasource::DriverRegistry& drivers_;
    datasource::OdbcLogins& logins_;
};

}  // namespace labrix::ui
