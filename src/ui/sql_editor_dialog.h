#pragma once

#include <QDialog>

#include <string>
#include <string_view>

#include "datasource/database_link.h"
#include "datasource/driver.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace labrix::ui {

// The SQL editor of "SQL-Designer": the statement as text, with any model after
// "/*_FQBMODEL" kept as it stands. "Testen" runs the statement on the source and shows its first
// records, or why it cannot be run.
class SqlEditorDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPreviewRows = 20;

    SqlEditorDialog(std::string_view sql, const datasource::DatabaseLink& source,
                    const datasource::DriverRegistry& drivers, QWidget* parent);

    // The text as edited (code page 1252).
    std::string sql() const;
    void test();

private:
    datasource::DatabaseLink source_;
    const datasource::DriverRegistry& drivers_;
    QPlainTextEdit* text_;
    QTableWidget* preview_;
    QLabel* outcome_;
};

}  // namespace labrix::ui
