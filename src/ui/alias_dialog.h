#pragma once

#include <QDialog>

#include "datasource/alias_catalog.h"
#include "datasource/definition/definition_ports.h"
#include "datasource/odbc/odbc_logins.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace labrix::ui {

// The alias dialog ("Alias von der BDE festlegen"): the list "Alias" holds the aliases (the
// ODBC data source names), clicking one lists its tables in "Tabelle", clicking a table copies
// it into the input "Tabelle". A user name and password may be typed for the data source and
// tried with "Verbindung testen"; they are kept for this run of the program only
// (datasource::OdbcLogins), never in the label or the settings.
class AliasDialog final : public QDialog {
    Q_OBJECT

public:
    AliasDialog(const datasource::AliasCatalog& aliases, datasource::OdbcLogins& logins,
                QWidget* parent);

    // After OK: the chosen alias and the table typed or clicked.
    datasource::AliasChoice choice() const;

protected:
    void accept() override;

private:
    QString alias() const;
    datasource::OdbcLogin typedLogin() const;
    void listTables();
    void testConnection();

    const datasource::AliasCatalog& aliases_;
    datasource::OdbcLogins& logins_;
    QListWidget* aliasList_;
    QListWidget* tableList_;
    QLineEdit* table_;
    QLineEdit* user_;
    QLineEdit* password_;
    QPushButton* test_;
};

}  // namespace labrix::ui
