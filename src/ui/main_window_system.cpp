// The main window's "System" commands, the program-wide locks and the global directory.

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolBar>

#include "app/program_options.h"
#include "app/setting_access.h"
#include "app/settings_catalog.h"
#include "session/session_settings.h"
#include "ui/global_variables_dialog.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"

namespace labrix::ui {

namespace {

// Qt keeps one accessible interface for each action, made for the first menu that was asked
// about it. The two menus share their actions: their interfaces are dropped, so that each is
// made anew for the menu that shows it, or a screen reader would look for it in the other.
void forgetAccessibleItems(const QMenu& menu) {
    for (QAction* item : menu.actions()) {
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(item))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
        if (item->menu() != nullptr) forgetAccessibleItems(*item->menu());
    }
}

}  // namespace

void MainWindow::connectSystemCommands() {
    connect(actions_.settings, &QAction::triggered, this, &MainWindow::openSettings);
    connect(actions_.password, &QAction::triggered, this,
            [this] { passwordGate_.changeUserPassword(this); });
    connect(actions_.globalVariables, &QAction::triggered, this,
            &MainWindow::manageGlobalVariables);
}

void MainWindow::openSettings() {
    if (!passwordGate_.check(this)) return;
    SettingsDialog dialog(this, {objectsLocked_, savingLocked_,
                                 app::readSetting(settings_, app::kDatabaseAdminProgram)});
    if (dialog.exec() != QDialog::Accepted) return;
    const app::ProgramOptions chosen = dialog.options();
    app::writeProgramOptions(settings_, chosen);
    applyLocks(chosen.objectsLocked, chosen.savingLocked);
}

void MainWindow::manageGlobalVariables() {
    setGlobalDirectory(session::readGlobalDirectoryInForce(settings_, startDirectory_));
    GlobalVariablesDialog dialog(
        this, settings_, context_->settings.globalDirectory,
        [this](const std::filesystem::path& directory) { setGlobalDirectory(directory); });
    dialog.exec();
}

void MainWindow::setGlobalDirectory(const std::filesystem::path& directory) {
    if (context_->settings.globalDirectory == directory) return;
    context_->settings.globalDirectory = directory;
    for (LabelWindow* window : labelWindows()) window->session().setGlobalDirectory(directory);
}

void MainWindow::applyLocks(bool objectsLocked, bool savingLocked) {
    savingLocked_ = savingLocked;
    if (objectsLocked != objectsLocked_) {
        objectsLocked_ = objectsLocked;
        showMenus();
        for (std::size_t i = 0; i < toolbars_.size(); ++i) {
            // The menu keeps which toolbars the user wants once the lock is lifted.
            const QSignalBlocker keepMenuChecks(toolbars_[i]);
            toolbars_[i]->setVisible(!objectsLocked_ && actions_.toolbarToggle(i)->isChecked());
        }
    }
    for (LabelWindow* window : labelWindows()) window->setEditingLocked(objectsLocked_);
    updateCommands();
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    fillFullMenus(*bar, actions_, windowMenu_);
    fullMenus_ = bar->actions();
    bar->clear();
    fillLockedMenus(*bar, actions_);
    lockedMenus_ = bar->actions();
    fixedWindowItems_ = static_cast<int>(windowMenu_->actions().size());
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::rebuildWindowList);
    showMenus();
}

// Both menus live as long as the window; only which one the bar holds changes.
void MainWindow::showMenus() {
    QMenuBar* bar = menuBar();
    bar->clear();
    bar->addActions(objectsLocked_ ? lockedMenus_ : fullMenus_);
    for (QAction* menu : fullMenus_ + lockedMenus_) forgetAccessibleItems(*menu->menu());
}

}  // namespace labrix::ui
