/*
 * Connects the database and tool actions to the active label window and keeps their enabled state
 * in step with it. Each definition action hands a lambda to define, which builds the ports from
 * the window and runs the lambda through the session's defineSource. Each print action hands a
 * print command to runPrint. After either one, updateCommands runs again for the label that is
 * active then. The SQL action is enabled only when its menu is about to show.
 */
#include "ui/database_menu.h"

#include <QMenu>

#include "datasource/definition/source_definition.h"
#include "datasource/definition/source_removal.h"
#include "print/database_commands.h"
#include "ui/database_admin.h"
#include "ui/definition_dialogs.h"
#include "ui/label_window.h"
#include "ui/print_with_progress.h"

namespace labrix::ui {

namespace {

// The menu that holds the action, if a menu bar shows it.
QMenu* menuOf(const QAction* action) {
    // associatedObjects also lists toolbars; the first QMenu found is returned, or null when the
    // action is in no menu.
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    return nullptr;
}

}  // namespace

DatabaseMenu::DatabaseMenu(const DesignerActions& actions, DatabaseTools tools,
                           std::function<LabelWindow*()> activeLabel, QWidget* window)
    : QObject(window),
      actions_(actions),
      tools_(tools),
      activeLabel_(std::move(activeLabel)),
      window_(window),
      printMenu_(menuOf(actions.printFromPageStart)) {
    const DesignerActions& a = actions_;
    using datasource::DataAccess;
    using datasource::DatabaseContents;
    using datasource::DatabaseLink;
    using datasource::DefinitionPorts;
    connect(a.defineStandard, &QAction::triggered, this, [this] {
        define([](DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports,
                  DatabaseContents&) { datasource::defineFromFile(link, access, ports); });
    });
    connect(a.defineAlias, &QAction::triggered, this, [this] {
        define([](DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports,
                  DatabaseContents&) { datasource::defineFromAlias(link, access, ports); });
    });
    connect(a.defineSql, &QAction::triggered, this, [this] {
        define([](DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports,
                  DatabaseContents& contents) {
            datasource::defineBySql(link, access, ports, contents);
        });
    });
    connect(a.removeDatabase, &QAction::triggered, this, [this] {
        define([](DatabaseLink& link, DataAccess& access, const DefinitionPorts& ports,
                  DatabaseContents& contents) {
            datasource::removeSourceAsked(link, access, contents, ports.messages);
        });
    });
    connect(a.chooseRecords, &QAction::triggered, this,
            [this] { runPrint(print::printChosenRecordsCommand); });
    connect(a.printFromPageStart, &QAction::triggered, this,
            [this] { runPrint(print::printDatabaseFromPageStart); });
    connect(a.printFromChosenLabel, &QAction::triggered, this,
            [this] { runPrint(print::printDatabaseFromChosenLabel); });
    connect(a.databaseAdmin, &QAction::triggered, this,
            [this] { startDatabaseAdmin(tools_.settings, window_); });
    // Same rule: the menu's aboutToShow is connected only if defineSql is already placed in a
    // menu.
    if (QMenu* definitions = menuOf(a.defineSql))
        connect(definitions, &QMenu::aboutToShow, this, &DatabaseMenu::updateSqlDesigner);
}

void DatabaseMenu::updateCommands(LabelWindow* active) {
    const DesignerActions& a = actions_;
    a.defineStandard->setEnabled(active != nullptr);
    a.defineAlias->setEnabled(active != nullptr);
    // Needs no label, so it is enabled whatever is active.
    a.databaseAdmin->setEnabled(true);
    const bool open = active != nullptr && active->session().dataSourceOpen();
    for (QAction* command :
         {a.chooseRecords, a.printFromPageStart, a.printFromChosenLabel, a.removeDatabase})
        command->setEnabled(open);
    // The submenu itself is disabled with its entries, so it cannot be opened while no source is
    // open.
    if (printMenu_ != nullptr) printMenu_->menuAction()->setEnabled(open);
    // Without a label this disables the SQL action; enabling it is left to updateSqlDesigner when
    // the menu opens.
    if (active == nullptr) a.defineSql->setEnabled(false);
}

void DatabaseMenu::updateSqlDesigner() {
    LabelWindow* active = activeLabel_();
    actions_.defineSql->setEnabled(active != nullptr &&
                                   active->session().sqlDesignerEnabled(tools_.aliases));
}

void DatabaseMenu::define(const Definition& definition) {
    LabelWindow* window = activeLabel_();
    if (window == nullptr) return;
    // One object serves as the source, alias and SQL dialog port; it and ports live only until
    // define returns.
    DefinitionDialogs dialogs(window, tools_.drivers, tools_.logins);
    const datasource::DefinitionPorts ports{
        window->messages(), dialogs, dialogs, dialogs, window->recordBrowser(), tools_.aliases};
    window->session().defineSource(
        [&](datasource::DatabaseLink& link, datasource::DataAccess& access,
            datasource::DatabaseContents& contents) { definition(link, access, ports, contents); });
    // The active label is read again rather than reusing window, and the menu is refreshed because
    // the definition may have opened or removed the source.
    updateCommands(activeLabel_());
}

void DatabaseMenu::runPrint(void (*command)(print::DatabaseWindow&)) {
    LabelWindow* window = activeLabel_();
    if (window == nullptr) return;
    printWithProgress(*window, command);
    // Refreshed after printing in the same way as after a definition.
    updateCommands(activeLabel_());
}

}  // namespace labrix::ui
