#pragma once

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/administrator_password.h"
#include "app/form_pos_reg.h"
#include "datasource/driver.h"
#include "datasource/odbc/odbc_alias_catalog.h"
#include "datasource/odbc/odbc_logins.h"
#include "format/sheet_format.h"
#include "platform/qt_printer_port.h"
#include "platform/qt_settings_backend.h"
#include "ui/designer_actions.h"
#include "ui/label_window.h"
#include "ui/password_gate.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace labrix::ui {

class DatabaseMenu;

// The designer's main window: the label windows in an MDI area, the menus and toolbars whose
// commands act on the active label window, and the settings kept between runs.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The administrator password is read from administratorPasswordFile at each check.
    explicit MainWindow(
        std::filesystem::path startDirectory,
        std::filesystem::path administratorPasswordFile = app::kAdministratorPasswordFile);
    ~MainWindow() override;

    // Opens every argument that names an existing file as a label, in order; others are skipped.
    void openFromCommandLine(const QStringList& arguments);
    // Opens a label file in a new window; false when it could not be read (the user was told).
    bool openLabelFile(const std::filesystem::path& path);
    // The open dialog for one label, starting in the remembered directory with fileName; the
    // chosen file's directory is remembered. Nothing when cancelled.
    std::optional<std::filesystem::path> chooseLabelFile(const QString& fileName);
    // A new label window on the preset "Standard" (or the working format without one), as "Neu"
    // makes it once its format dialog is confirmed.
    LabelWindow* newLabel();
    LabelWindow* activeLabel() const;
    // The built-in PDF printer always counts, so only a broken printer layer leaves none.
    bool hasPrinter() { return !printers_->printers().empty(); }
    QList<LabelWindow*> labelWindows() const;
    const DesignerActions& actions() const { return actions_; }
    QMdiArea& area() { return *area_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectCommands();
    void restoreStartValues();
    void saveStartValues();
    LabelWindow* addLabelWindow(document::LabelDocument document, const QString& title);
    // "Neu": the format dialog on the preset "Standard" or the working format; OK makes the
    // confirmed sheet the working format and opens a label on it.
    void newLabelFromFormatDialog();
    void takeStandardFormat();
    LabelWindow* labelWindowOfWorkingFormat();
    void openWithDialog();
    bool save(LabelWindow& window);
    bool saveWithDialog(LabelWindow& window);
    // Asks whether a changed label is to be saved; false when the user keeps it open.
    bool mayClose(LabelWindow& window);
    void copy();
    void cut();
    void pasteAtViewOrigin();
    void tile(Qt::Orientation direction);
    void setInsertMode(InsertMode mode);
    void setRulersShown(bool shown);
    void stepZoom(bool larger);
    void updateCommands();
    void rebuildWindowList();
    void about();

    // The "System" commands, the locks and the global directory (main_window_system.cpp).
    void connectSystemCommands();
    void openSettings();
    void manageGlobalVariables();
    // Every label window and later label use the directory from now on.
    void setGlobalDirectory(const std::filesystem::path& directory);
    // Switches menus, toolbars and editing to the locks at once.
    void applyLocks(bool objectsLocked, bool savingLocked);
    // The full menu, and the reduced one used while objects are locked.
    void createMenus();
    void showMenus();

    platform::QtSettingsBackend settingsBackend_;
    app::TFormPosReg settings_;
    PasswordGate passwordGate_;
    std::filesystem::path startDirectory_;
    std::filesystem::path lastOpenDirectory_;
    bool objectsLocked_ = false;
    bool savingLocked_ = false;
    std::unique_ptr<platform::QtPrinterPort> printers_;
    datasource::OdbcLogins logins_;  // typed in this run; the drivers and aliases log in with them
    datasource::DriverRegistry drivers_;
    datasource::OdbcAliasCatalog aliases_{&logins_};
    std::unique_ptr<DesignerContext> context_;
    format::SheetFormat workingFormat_;

    QMdiArea* area_;
    DesignerActions actions_;
    std::array<QToolBar*, 5> toolbars_{};
    QList<QAction*> fullMenus_;
    QList<QAction*> lockedMenus_;
    QMenu* windowMenu_ = nullptr;
    DatabaseMenu* databaseMenu_ = nullptr;
    int fixedWindowItems_ = 0;
};

}  // namespace labrix::ui
