/*
 * Builds and runs the alias dialog. The alias list is filled once from the catalog; choosing an
 * alias relists its tables and enables the connection test, and clicking a table copies it into
 * the table input. Text passes between Qt and the catalog and login store as CP1252. A login that
 * connects in the test, or one typed in when OK is pressed, is handed to the login store under the
 * alias name, and choice() reads the alias and the trimmed table input afterwards.
 */
#include "ui/alias_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "datasource/odbc/odbc_alias_catalog.h"
#include "ui/message_boxes.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// Puts the caption in row 0 and its list in row 1 of the given grid column; the caption is the
// list's buddy and its accessible name.
QListWidget* captionedList(QWidget* parent, QGridLayout* grid, int column, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    auto* list = new QListWidget(parent);
    list->setAccessibleName(caption);
    label->setBuddy(list);
    grid->addWidget(label, 0, column);
    grid->addWidget(list, 1, column);
    return list;
}

}  // namespace

AliasDialog::AliasDialog(const datasource::AliasCatalog& aliases, datasource::OdbcLogins& logins,
                         QWidget* parent)
    : QDialog(parent), aliases_(aliases), logins_(logins) {
    setWindowTitle(QStringLiteral("Alias von der BDE festlegen"));
    auto* grid = new QGridLayout(this);
    aliasList_ = captionedList(this, grid, 0, QStringLiteral("Alias"));
    tableList_ = captionedList(this, grid, 1, QStringLiteral("Tabelle"));
    for (const std::string& name : aliases.aliasNames()) aliasList_->addItem(fromCp1252(name));

    table_ = new QLineEdit(this);
    table_->setAccessibleName(QStringLiteral("Tabelle"));
    user_ = new QLineEdit(this);
    user_->setAccessibleName(QStringLiteral("Benutzer"));
    password_ = new QLineEdit(this);
    password_->setAccessibleName(QStringLiteral("Passwort"));
    password_->setEchoMode(QLineEdit::Password);
    test_ = new QPushButton(QStringLiteral("Verbindung testen"), this);
    test_->setAccessibleName(test_->text());
    // Stays disabled until an alias is current, since the test needs a name to connect to.
    test_->setEnabled(false);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Tabelle:"), table_);
    fields->addRow(QStringLiteral("Benutzer:"), user_);
    fields->addRow(QStringLiteral("Passwort:"), password_);
    fields->addRow(QString(), test_);
    grid->addLayout(fields, 2, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setAccessibleName(QStringLiteral("OK"));
    cancel->setAccessibleName(QStringLiteral("Abbrechen"));
    grid->addWidget(buttons, 3, 0, 1, 2);

    // Each change of the current alias refreshes the test button and the table list.
    connect(aliasList_, &QListWidget::currentRowChanged, this, [this] {
        test_->setEnabled(!alias().isEmpty());
        listTables();
    });
    connect(tableList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { table_->setText(item->text()); });
    connect(test_, &QPushButton::clicked, this, &AliasDialog::testConnection);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString AliasDialog::alias() const {
    const QListWidgetItem* item = aliasList_->currentItem();
    // Empty when no alias is current; every caller treats that as no choice.
    return item != nullptr ? item->text() : QString();
}

datasource::OdbcLogin AliasDialog::typedLogin() const {
    return {toCp1252(user_->text()), toCp1252(password_->text())};
}

void AliasDialog::listTables() {
    tableList_->clear();
    if (alias().isEmpty()) return;
    for (const std::string& table : aliases_.tableNames(toCp1252(alias())))
        tableList_->addItem(fromCp1252(table));
}

// A login that connects is kept for this run at once, so that the tables it may see are listed.
void AliasDialog::testConnection() {
    const std::string name = toCp1252(alias());
    const datasource::OdbcLogin login = typedLogin();
    MessageBoxes messages(this);
    // A problem text means the connection failed: the login is then not kept and the tables are
    // not listed again.
    if (const std::optional<std::string> problem = datasource::odbcConnectionProblem(name, login)) {
        messages.show(base::MessageKind::Error,
                      "Keine Verbindung zu \"" + name + "\":\n" + *problem, base::Buttons::Ok);
        return;
    }
    logins_.remember(name, login);
    listTables();
    messages.show(base::MessageKind::Information,
                  "Die Verbindung zu \"" + name + "\" wurde hergestellt.", base::Buttons::Ok);
}

// A login typed in goes with the chosen data source for the rest of this run.
void AliasDialog::accept() {
    const datasource::OdbcLogin login = typedLogin();
    // An empty user together with an empty password is not kept, so it never replaces a login
    // remembered earlier for that alias.
    if (!alias().isEmpty() && (!login.user.empty() || !login.password.empty()))
        logins_.remember(toCp1252(alias()), login);
    QDialog::accept();
}

datasource::AliasChoice AliasDialog::choice() const {
    // Spaces around the typed table name are dropped; the alias itself is not trimmed.
    return {toCp1252(alias()), toCp1252(table_->text().trimmed())};
}

}  // namespace labrix::ui
