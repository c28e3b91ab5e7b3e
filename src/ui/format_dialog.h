#pragma once

#include <QDialog>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "datasource/database_link.h"
#include "format/format_inputs.h"
#include "format/label_stock_catalogue.h"
#include "format/page_size_list.h"
#include "format/sheet_format.h"
#include "print/printer_port.h"
#include "ui/message_boxes.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace labrix::ui {

class DatabasePrintTab;
class LabelGroupTab;
class LabelStockTab;
class SheetFormatTabs;

// What the format dialog edits and works with.
struct FormatDialogSetup {
    format::SheetFormat sheet;
    print::PrinterPort& printer;  // its papers fill the page-size list
    std::filesystem::path presetDirectory;
    std::filesystem::path labelDirectory;  // where the label group's file dialog starts
    const format::LabelStockCatalogue& catalogue;
    // The label's data source and label group; none while a new label is prepared.
    std::optional<datasource::DatabaseLink> link;
    std::vector<std::string> fieldNames;  // of the data source, for the quantity field
    std::optional<std::vector<std::string>> labelGroup;
};

// "Etiketten-Format": the sheet format of a label with its presets, the printer it is meant for,
// the print settings of its data source and its label group, and the label stock of the makers
// to take a sheet from. It works on copies; OK stores the sheet as the preset "Standard" and
// leaves the values for the caller to take, Cancel leaves everything as it was.
class FormatDialog final : public QDialog {
    Q_OBJECT

public:
    explicit FormatDialog(FormatDialogSetup setup, QWidget* parent = nullptr);
    ~FormatDialog() override;

    // The values as the dialog holds them; after OK, as the caller takes them.
    const format::SheetFormat& sheet() const { return sheet_; }
    const std::optional<datasource::DatabaseLink>& link() const { return link_; }
    const std::optional<std::vector<std::string>>& labelGroup() const { return labelGroup_; }

    void accept() override;

private:
    QWidget* presetRow();
    QWidget* printerRow();
    void listPresets();
    void loadPreset(int index);
    void savePreset();
    void removePreset();
    void choosePrinter();
    void showPrinterProperties();
    void readPapers();
    void inputEdited(format::FormatInput input, double value);
    void pageSizeChosen(int index);
    void pageFollowsLabelsChosen(bool on);
    void orientationChosen(int orientation);
    void productChosen(const format::LabelStock& product);
    // Shows the record in every control and preview.
    void showSheet();

    format::SheetFormat sheet_;
    print::PrinterPort& printer_;
    std::filesystem::path presetDirectory_;
    std::optional<datasource::DatabaseLink> link_;
    std::optional<std::vector<std::string>> labelGroup_;
    format::PageSizeList papers_;
    QString pageMessage_;
    MessageBoxes messages_;

    QComboBox* presets_ = nullptr;
    QLabel* printerCaption_ = nullptr;
    QLineEdit* remark_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    SheetFormatTabs* sheetTabs_ = nullptr;
    DatabasePrintTab* databaseTab_ = nullptr;
    LabelGroupTab* groupTab_ = nullptr;
    LabelStockTab* stockTab_ = nullptr;
};

}  // namespace labrix::ui
