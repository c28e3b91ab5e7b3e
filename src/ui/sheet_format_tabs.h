#pragma once

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

#include "format/format_inputs.h"
#include "format/page_size_list.h"
#include "format/sheet_format.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace labrix::ui {

class SheetPreviewBox;

// The format dialog's tabs "Etikett" and "Seite": an input for each length and count of the
// sheet, the page-size list, "Einstellung von Etikett", the orientation, the red message of each
// tab and its preview. They show a record and report what the user changed; the dialog applies
// the rules and shows the record again.
class SheetFormatTabs final : public QObject {
    Q_OBJECT

public:
    explicit SheetFormatTabs(QTabWidget& tabs);

    void show(const format::SheetFormat& sheet, const format::PageSizeList& papers,
              const QString& message);

    QDoubleSpinBox& input(format::FormatInput input) const;

signals:
    void inputEdited(format::FormatInput input, double value);
    void pageSizeChosen(int index);
    void pageFollowsLabelsChosen(bool on);
    void orientationChosen(int orientation);

private:
    QWidget* labelTab();
    QWidget* pageTab();
    QDoubleSpinBox* addInput(format::FormatInput input);
    // A tab: its inputs on the left above its red message, the preview on the right.
    QWidget* tabPage(QWidget* inputs, const char* previewName);
    void showPageSizes(const format::SheetFormat& sheet, const format::PageSizeList& papers);

    std::vector<std::pair<format::FormatInput, QDoubleSpinBox*>> inputs_;
    QComboBox* pageSizes_ = nullptr;
    QCheckBox* pageFollowsLabels_ = nullptr;
    QComboBox* orientation_ = nullptr;
    std::vector<QLabel*> messages_;
    std::vector<SheetPreviewBox*> previews_;
};

}  // namespace labrix::ui
