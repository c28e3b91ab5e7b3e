/*
 * Lets the user edit an SQL statement for a database link and try it before accepting. The
 * statement is converted from code page 1252 on entry and back in sql(); "Testen" passes that text
 * with the link and the drivers to previewSql, fills the table with at most kPreviewRows records,
 * and reports below either the record count or the error text.
 */
#include "ui/sql_editor_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "datasource/definition/sql_preview.h"
#include "ui/texts.h"

namespace labrix::ui {

// The link is held as a member of its own, while drivers_ is held by reference, so the registry
// must outlive the dialog.
SqlEditorDialog::SqlEditorDialog(std::string_view sql, const datasource::DatabaseLink& source,
                                 const datasource::DriverRegistry& drivers, QWidget* parent)
    : QDialog(parent), source_(source), drivers_(drivers) {
    setWindowTitle(QStringLiteral("SQL-Designer"));
    resize(640, 480);
    auto* database =
        new QLabel(QStringLiteral("Datenbank: ") + fromCp1252(source.databaseName), this);
    database->setAccessibleName(QStringLiteral("Datenbank"));
    auto* caption = new QLabel(QStringLiteral("SQL-Anweisung:"), this);
    text_ = new QPlainTextEdit(fromCp1252(sql), this);
    text_->setAccessibleName(QStringLiteral("SQL-Anweisung"));
    // A fixed-pitch font keeps the statement's columns aligned.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    caption->setBuddy(text_);

    auto* test = new QPushButton(QStringLiteral("Testen"), this);
    test->setAccessibleName(test->text());
    preview_ = new QTableWidget(this);
    preview_->setAccessibleName(QStringLiteral("Ergebnis"));
    // The preview only shows results; its cells cannot be edited.
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->horizontalHeader()->setAccessibleName(QStringLiteral("Felder"));
    preview_->verticalHeader()->setAccessibleName(QStringLiteral("Zeilen"));
    outcome_ = new QLabel(this);
    outcome_->setAccessibleName(QStringLiteral("Testergebnis"));
    outcome_->setWordWrap(true);
    // The outcome text can be selected so an error message can be copied.
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setAccessibleName(QStringLiteral("OK"));
    cancel->setAccessibleName(QStringLiteral("Abbrechen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(database);
    layout->addWidget(caption);
    // The statement gets twice the spare height that the preview gets.
    layout->addWidget(text_, 2);
    layout->addWidget(test, 0, Qt::AlignLeft);
    layout->addWidget(preview_, 1);
    layout->addWidget(outcome_);
    layout->addWidget(buttons);

    connect(test, &QPushButton::clicked, this, &SqlEditorDialog::test);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::string SqlEditorDialog::sql() const {
    return toCp1252(text_->toPlainText());
}

// The table is emptied first, so a failed run leaves no old records beside its error message.
void SqlEditorDialog::test() {
    preview_->clear();
    preview_->setRowCount(0);
    preview_->setColumnCount(0);
    datasource::SqlPreview records;
    try {
        // Only DataSourceError is caught here; any other exception leaves this method.
        records = datasource::previewSql(source_, sql(), drivers_, kPreviewRows);
    } catch (const datasource::DataSourceError& error) {
        outcome_->setText(QStringLiteral("Die Anweisung kann nicht ausgef\u00FChrt werden:\n") +
                          fromCp1252(error.what()));
        return;
    }
    QStringList headers;
    for (const std::string& field : records.fields) headers << fromCp1252(field);
    preview_->setColumnCount(static_cast<int>(headers.size()));
    preview_->setHorizontalHeaderLabels(headers);
    preview_->setRowCount(static_cast<int>(records.rows.size()));
    // A record with fewer values than there are fields leaves its remaining cells empty.
    for (int row = 0; row < preview_->rowCount(); ++row) {
        const std::vector<std::string>& values = records.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(values.size()); ++column)
            preview_->setItem(
                row, column,
                new QTableWidgetItem(fromCp1252(values[static_cast<std::size_t>(column)])));
    }
    // Fewer rows than the limit means the whole result was shown: 7 rows read "7 Datensätze",
    // while exactly 20 read "Die ersten 20 Datensätze".
    outcome_->setText(records.rows.size() < static_cast<std::size_t>(kPreviewRows)
                          ? QStringLiteral("%1 Datens\u00E4tze").arg(records.rows.size())
                          : QStringLiteral("Die ersten %1 Datens\u00E4tze").arg(kPreviewRows));
}

}  // namespace labrix::ui
