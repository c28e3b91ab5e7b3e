#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "datasource/database_link.h"
#include "format/sheet_format.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace labrix::ui {

class SheetPreviewBox;

// The format dialog's tab "Datenbank": how the records of the label's data source are printed
// (print mode, quantity or the field that holds it, first record, number of records, automatic
// printing), with the sheet's preview.
class DatabasePrintTab final : public QWidget {
    Q_OBJECT

public:
    explicit DatabasePrintTab(QWidget* parent = nullptr);

    // Shows the link's print settings; a label without a source (or none at all, for a new
    // label) shows "Keine Datenbank definiert!" and nothing to set.
    void showLink(const std::optional<datasource::DatabaseLink>& link,
                  const std::vector<std::string>& fieldNames);
    // The print settings as set here; the link's source stays as it was.
    void storeInto(datasource::DatabaseLink& link) const;
    void showSheet(const format::SheetFormat& sheet);

private:
    void showMode(int mode);

    QLabel* databaseText_;
    QGroupBox* printMode_;
    QButtonGroup* modes_;
    QWidget* settings_;
    QLineEdit* quantity_;
    QComboBox* quantityField_;
    QLineEdit* firstRecord_;
    QLineEdit* recordCount_;
    QCheckBox* automatic_;
    SheetPreviewBox* preview_;
};

}  // namespace labrix::ui
