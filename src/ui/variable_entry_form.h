#pragma once

#include <QDialog>

#include <cstddef>
#include <optional>
#include <vector>

#include "evaluation/variable_print.h"
#include "ui/message_boxes.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace labrix::ui {

// "Variable Daten eingeben": a grid with a row for each object with the source "Benutzer", its
// caption and its value; every cell is a control of its own, so assistive tools reach each
// value by its caption. Every key in a value goes through the row's rule at once; a composite
// barcode row (UCC/EAN-128, add-on types) shows its value in a field that opens it into sub-rows on
// a click, and a click outside them closes it again when they pass their checks. OK closes the form
// only when the entry accepts its values.
class VariableEntryForm final : public QDialog {
    Q_OBJECT

public:
    VariableEntryForm(variables::VariableEntry& entry, QWidget* parent = nullptr);

    // The caption and the value field of a line of the grid (a row, or a sub-row below the open
    // row).
    QLabel* captionOf(int line) const;
    QLineEdit* valueField(int line) const;
    int lineCount() const;

    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A line of the grid: a row, or a sub-row of the open row.
    struct Line {
        std::size_t row = 0;
        std::optional<std::size_t> subRow;
    };

    void rebuild();
    QLineEdit* newValueField(const Line& line, const QString& caption, const std::string& value,
                             QWidget* parent);
    // A value was typed: the row's rule may give it back changed.
    void typed(const Line& line, QLineEdit& field);
    // A click on a line: closes the open row when the click lies outside its sub-rows, and opens
    // a composite row.
    void clickedLine(Line line);
    int lineOf(const variables::EntryFocus& focus) const;
    void focusLine(int line);

    variables::VariableEntry& entry_;
    MessageBoxes messages_;
    QScrollArea* scrolling_;
    QGridLayout* grid_;
    std::vector<Line> lines_;
    std::vector<QLabel*> captions_;
    std::vector<QLineEdit*> fields_;
    bool deletingKey_ = false;
};

// The form as the variable print asks through it, shown modally over the parent.
class EntryFormWindow final : public variables::VariableEntryWindow {
public:
    explicit EntryFormWindow(QWidget* parent) : parent_(parent) {}
    bool show(variables::VariableEntry& entry) override;

private:
    QWidget* parent_;
};

}  // namespace labrix::ui
