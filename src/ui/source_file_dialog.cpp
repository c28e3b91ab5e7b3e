/*
 * Lets the user pick a database file and one of its tables, working on a SourceFileChoice owned by
 * the caller. Browsing hands the file to choice_.chooseFile, lists choice_.tables() and shows the
 * separator and code page detected for text tables. OK passes the selected row, or none, to
 * choice_.accept and closes only if that accepts it. The dialog keeps no record of its own: the
 * table list and the text-format rows are rebuilt from choice_ each time.
 */
#include "ui/source_file_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "datasource/source_messages.h"
#include "datasource/text/text_driver.h"
#include "ui/file_filters.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// Any separator other than comma or tab is shown as "Semikolon", including unexpected ones.
QString separatorName(char separator) {
    switch (separator) {
        case ',': return QStringLiteral("Komma");
        case '\t': return QStringLiteral("Tabulator");
        default: return QStringLiteral("Semikolon");
    }
}

}  // namespace

SourceFileDialog::SourceFileDialog(datasource::SourceFileChoice& choice, QWidget* parent)
    : QDialog(parent), choice_(choice) {
    setWindowTitle(QStringLiteral("AdoFrm"));
    setObjectName(QStringLiteral("AdoFrm"));

    auto* tablesCaption = new QLabel(QStringLiteral("Tabelle ausw\u00E4hlen:"), this);
    tables_ = new QListWidget(this);
    tables_->setAccessibleName(tablesCaption->text());
    tablesCaption->setBuddy(tables_);

    auto* databaseCaption = new QLabel(QStringLiteral("Datenbank:"), this);
    database_ = new QLineEdit(this);
    // Read-only, so the path changes only through browse, which keeps choice_ and the shown path
    // in step.
    database_->setReadOnly(true);
    database_->setAccessibleName(databaseCaption->text());
    databaseCaption->setBuddy(database_);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setAccessibleName(QStringLiteral("Datenbank w\u00E4hlen"));

    separator_ = new QLabel(this);
    separator_->setAccessibleName(QStringLiteral("Trennzeichen"));
    codePage_ = new QLabel(this);
    codePage_->setAccessibleName(QStringLiteral("Zeichensatz"));
    textFormat_ = new QFormLayout;
    textFormat_->addRow(QStringLiteral("Trennzeichen:"), separator_);
    textFormat_->addRow(QStringLiteral("Zeichensatz:"), codePage_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setAccessibleName(QStringLiteral("OK"));
    cancel->setAccessibleName(QStringLiteral("Abbrechen"));

    auto* databaseRow = new QHBoxLayout;
    databaseRow->addWidget(database_, 1);
    databaseRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tablesCaption);
    layout->addWidget(tables_, 1);
    layout->addWidget(databaseCaption);
    layout->addLayout(databaseRow);
    layout->addLayout(textFormat_);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &SourceFileDialog::browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once at the start so that the text-format rows match whatever choice_ already holds;
    // they are hidden when it names no text table.
    showTextFormat();
}

void SourceFileDialog::browse() {
    // The file dialog opens in the folder of the current file, or in its default place when no
    // file is chosen yet.
    const QString start =
        database_->text().isEmpty() ? QString() : QFileInfo(database_->text()).absolutePath();
    QFileDialog dialog(this, QStringLiteral("Datenbank \u00F6ffnen"), start,
                       nameFilters(datasource::kSourceFileFilter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // HideNameFilterDetails shows the filter names without their patterns.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        takeFile(dialog.selectedFiles().front());
}

void SourceFileDialog::takeFile(const QString& path) {
    // The path goes to choice_ as Windows-1252 bytes before the list is rebuilt from its tables.
    choice_.chooseFile(toCp1252(path));
    database_->setText(path);
    // Clearing first drops the previous file's tables, so no row from an earlier file can stay
    // selected.
    tables_->clear();
    for (const std::string& table : choice_.tables()) tables_->addItem(fromCp1252(table));
    showTextFormat();
}

// The separator and code page are found in the file, not chosen: the label file has no place
// for them, so the file is read the same way wherever the label is opened.
void SourceFileDialog::showTextFormat() {
    datasource::DatabaseLink file = choice_.chosen();
    // The format is read for the file's first table, since the user may not have selected one yet.
    if (!choice_.tables().empty()) file.tableOrSql = choice_.tables().front();
    const std::optional<datasource::TextFormat> format = datasource::textTableFormat(file);
    separator_->setText(format ? separatorName(format->separator) : QString());
    codePage_->setText(
        format ? (format->utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"))
               : QString());
    // setRowVisible hides the caption and the value of each row together when the file is not a
    // text table.
    for (QLabel* label : {separator_, codePage_})
        textFormat_->setRowVisible(label, format.has_value());
}

void SourceFileDialog::accept() {
    const int row = tables_->currentRow();
    // A current row can exist without a selection, so the item's selected state is checked too;
    // without it, accept receives no index.
    const bool selected = row >= 0 && tables_->item(row)->isSelected();
    // If choice_.accept refuses, the dialog stays open with the user's choice intact.
    if (choice_.accept(selected ? std::optional<std::size_t>(static_cast<std::size_t>(row))
                                : std::nullopt))
        QDialog::accept();
}

}  // namespace labrix::ui
