/*
 * Checks that every push button, tool button, line edit, combo box, item view and plain text edit
 * in each database dialog has an accessible name, because the other UI tests find controls by that
 * name. Each dialog is built by a factory over minimal collaborators: standard drivers, scripted
 * messages and settings held in memory. The dialog is then searched for children of each of those
 * classes whose accessible name is empty. Their class names are collected, so one failure lists
 * every unnamed control of that dialog.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

#include "app/memory_settings_backend.h"
#include "datasource/standard_drivers.h"
#include "designer_fixture.h"
#include "support/scripted_messages.h"
#include "ui/alias_dialog.h"
#include "ui/database_admin.h"
#include "ui/record_browser_dialog.h"
#include "ui/source_file_dialog.h"
#include "ui/sql_editor_dialog.h"

namespace labrix::ui::testing {
namespace {

// An alias catalog that lists the single alias "Lager" and returns no tables and no driver for any
// alias, which is enough for AliasDialog to build its controls.
class NoAliases final : public datasource::AliasCatalog {
public:
    std::vector<std::string> aliasNames() const override { return {"Lager"}; }
    std::vector<std::string> tableNames(const std::string&) const override { return {}; }
    std::string driverName(const std::string&) const override { return {}; }
};

// Appends the class name of each child of the given class whose accessible name is empty. Nothing
// is appended when every such child is named.
template <class Control>
void expectNamed(const QWidget& dialog, QStringList& unnamed) {
    for (const Control* control : dialog.findChildren<Control*>())
        if (control->accessibleName().isEmpty())
            unnamed << QString::fromLatin1(control->metaObject()->className());
}

// Every control of the database dialogs is found by its German name.
TEST(DatabaseDialogs, EveryControlHasAnAccessibleName) {
    // A QApplication must exist before any widget is created.
    ensureApplication();
    const datasource::DriverRegistry drivers = datasource::standardDrivers();
    datasource::LinkedSource source(drivers);
    datasource::RecordBrowser browser(source);
    labrix::testing::ScriptedMessages messages;
    datasource::SourceFileChoice choice(drivers, messages);
    const NoAliases aliases;
    datasource::OdbcLogins logins;
    app::MemorySettingsBackend backend;
    app::TFormPosReg settings(backend);

    // The list holds factories rather than finished dialogs, so each dialog is created, checked
    // and destroyed in turn inside the loop.
    const std::vector<std::function<std::unique_ptr<QDialog>()>> dialogs = {
        [&] { return std::make_unique<RecordBrowserDialog>(browser, nullptr); },
        [&] { return std::make_unique<SourceFileDialog>(choice, nullptr); },
        [&] { return std::make_unique<AliasDialog>(aliases, logins, nullptr); },
        [&] {
            return std::make_unique<SqlEditorDialog>("SELECT 1", datasource::DatabaseLink{},
                                                     drivers, nullptr);
        },
        [&] { return std::make_unique<ProgramNotFoundDialog>(QString(), settings, nullptr); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        // The window title tells which dialog a failure belongs to.
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        QStringList unnamed;
        expectNamed<QPushButton>(*dialog, unnamed);
        expectNamed<QToolButton>(*dialog, unnamed);
        expectNamed<QLineEdit>(*dialog, unnamed);
        expectNamed<QComboBox>(*dialog, unnamed);
        expectNamed<QAbstractItemView>(*dialog, unnamed);
        expectNamed<QPlainTextEdit>(*dialog, unnamed);
        // On failure, the message lists the unnamed class names separated by spaces.
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
    }
}

}  // namespace
}  // namespace labrix::ui::testing
