#pragma once

#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

class QTableWidget;

namespace labrix::ui {

// The format dialog's tab "Etikettengruppe": the further label files printed with this label,
// each with the number of labels, as the user typed it.
class LabelGroupTab final : public QWidget {
    Q_OBJECT

public:
    // "Hinzufügen" opens its file dialog in startDirectory.
    LabelGroupTab(std::filesystem::path startDirectory, QWidget* parent = nullptr);

    // Lines "file=count" (code page 1252).
    void setLines(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;

private:
    void addLabel();
    void removeSelected();
    void appendRow(const QString& file, const QString& count);

    std::filesystem::path startDirectory_;
    QTableWidget* grid_;
};

}  // namespace labrix::ui
