#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "app/form_pos_reg.h"
#include "datasource/alias_catalog.h"
#include "datasource/data_access.h"
#include "datasource/definition/definition_ports.h"
#include "datasource/definition/source_removal.h"
#include "datasource/driver.h"
#include "datasource/odbc/odbc_logins.h"
#include "print/database_window.h"
#include "ui/designer_actions.h"

class QMenu;
class QWidget;

namespace labrix::ui {

class LabelWindow;

// What the database commands work with besides the label window: the program's drivers, the
// logins typed in this run, the aliases and the settings.
struct DatabaseTools {
    const datasource::DriverRegistry& drivers;
    datasource::OdbcLogins& logins;
    const datasource::AliasCatalog& aliases;
    app::TFormPosReg& settings;
};

// The commands of the menu "Datenbank" on the active label window (defining, choosing and
// printing records, removing the source) and "BDE" of the menu "Tools". The record commands are
// enabled while the active label's source is open; "SQL-Designer" when its menu opens.
class DatabaseMenu final : public QObject {
    Q_OBJECT

public:
    DatabaseMenu(const DesignerActions& actions, DatabaseTools tools,
                 std::function<LabelWindow*()> activeLabel, QWidget* window);

    void updateCommands(LabelWindow* active);
    // "SQL-Designer" follows the active label's source; run when "Definieren" opens.
    void updateSqlDesigner();

private:
    using Definition =
        std::function<void(datasource::DatabaseLink&, datasource::DataAccess&,
                           const datasource::DefinitionPorts&, datasource::DatabaseContents&)>;
    void define(const Definition& definition);
    void runPrint(void (*command)(print::DatabaseWindow&));

    const DesignerActions& actions_;
    DatabaseTools tools_;
    std::function<LabelWindow*()> activeLabel_;
    QPointer<QWidget> window_;
    QPointer<QMenu> printMenu_;  // "Datenbank ausdrucken"
};

}  // namespace labrix::ui
