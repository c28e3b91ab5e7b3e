/*
 * Shows a variables::VariableEntry as a scrolling grid of caption labels and line edits: one grid
 * line per row, plus one per sub-row under the open row. rebuild regenerates every cell from the
 * entry and keeps lines_, captions_ and fields_ parallel by index. Each edit passes through the
 * entry's rule in typed. Mouse presses caught by eventFilter post clickedLine, which closes or
 * opens a composite row and rebuilds. accept rebuilds and refocuses when the entry refuses its
 * values. The window place is restored on show and saved on done.
 */
#include "ui/variable_entry_form.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "app/form_pos_reg.h"
#include "app/settings_catalog.h"
#include "platform/qt_settings_backend.h"
#include "ui/main_window_place.h"
#include "ui/object_flag_boxes.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// A dynamic property holding each cell's index into lines_; eventFilter reads it to learn which
// line was clicked.
constexpr const char* kLineProperty = "entryLine";
constexpr int kCaptionColumnWidth = 120;
constexpr int kFirstLineRow = 1;  // below the header row
// Cap, in pixels, on the minimum height of the scroll area.
constexpr int kLargestGridHeight = 480;

// The form keeps its place between runs.
void placeForm(QWidget& form, bool save) {
    // Each call opens its own settings backend, so the form keeps no settings store between
    // restoring and saving.
    platform::QtSettingsBackend backend;
    app::TFormPosReg settings(backend);
    if (save) {
        saveWindowPlace(form, app::kVariableEntryFormName, settings);
    } else {
        restoreWindowPlace(form, app::kVariableEntryFormName, settings);
    }
}

// The accessible name is the plain text, without the bold markup.
QLabel* headerCell(const QString& text, QWidget* parent) {
    auto* cell = new QLabel(QStringLiteral("<b>%1</b>").arg(text), parent);
    cell->setAccessibleName(text);
    return cell;
}

}  // namespace

VariableEntryForm::VariableEntryForm(variables::VariableEntry& entry, QWidget* parent)
    : QDialog(parent), entry_(entry), messages_(this) {
    setWindowTitle(QStringLiteral("Variable Daten eingeben"));
    // The name is built from its data and size, so it needs no terminating null.
    setObjectName(QString::fromLatin1(app::kVariableEntryFormName.data(),
                                      static_cast<qsizetype>(app::kVariableEntryFormName.size())));

    auto* cells = new QWidget;
    cells->setObjectName(QStringLiteral("StringGrid"));
    cells->setAccessibleName(QStringLiteral("Variable Daten"));
    grid_ = new QGridLayout(cells);
    grid_->setColumnMinimumWidth(0, kCaptionColumnWidth);
    grid_->setColumnStretch(1, 1);
    grid_->addWidget(headerCell(QStringLiteral("Bezeichnung"), cells), 0, 0);
    grid_->addWidget(headerCell(QStringLiteral("Daten"), cells), 0, 1);
    grid_->setAlignment(Qt::AlignTop);
    scrolling_ = new QScrollArea(this);
    scrolling_->setWidget(cells);
    scrolling_->setWidgetResizable(true);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(scrolling_, 1);
    whole->addWidget(okCancelButtons(*this));
    // The grid is filled before sizeHint is taken, so the starting height fits the lines; the
    // starting width is 420.
    rebuild();
    resize(420, sizeHint().height());
}

int VariableEntryForm::lineCount() const {
    return static_cast<int>(lines_.size());
}

QLabel* VariableEntryForm::captionOf(int line) const {
    return line >= 0 && line < lineCount() ? captions_[static_cast<std::size_t>(line)] : nullptr;
}

QLineEdit* VariableEntryForm::valueField(int line) const {
    return line >= 0 && line < lineCount() ? fields_[static_cast<std::size_t>(line)] : nullptr;
}

void VariableEntryForm::rebuild() {
    // The old cells may be the ones whose event is being handled: they go once it is done.
    for (std::vector<QWidget*> old : {std::vector<QWidget*>(captions_.begin(), captions_.end()),
                                      std::vector<QWidget*>(fields_.begin(), fields_.end())}) {
        for (QWidget* cell : old) {
            grid_->removeWidget(cell);
            cell->hide();
            cell->deleteLater();
        }
    }
    captions_.clear();
    fields_.clear();
    lines_.clear();
    // Example: rows A, B and C, with B open and holding two sub-rows, give the lines (0), (1),
    // (1,0), (1,1), (2).
    for (std::size_t row = 0; row < entry_.rows().size(); ++row) {
        lines_.push_back({row, std::nullopt});
        if (entry_.openRow() != row) continue;
        for (std::size_t sub = 0; sub < entry_.subRows().size(); ++sub)
            lines_.push_back({row, sub});
    }
    QWidget* cells = grid_->parentWidget();
    for (int at = 0; at < lineCount(); ++at) {
        const Line& line = lines_[static_cast<std::size_t>(at)];
        const variables::EntryRow& row = entry_.rows()[line.row];
        const variables::SubRow* sub = line.subRow ? &entry_.subRows()[*line.subRow] : nullptr;
        // Captions and values are held as Windows-1252 and converted for display; the trimmed
        // caption later names the field for assistive tools.
        const QString caption = fromCp1252(sub ? sub->caption : row.caption);
        auto* captionCell = new QLabel(caption, cells);
        // Sub-row captions get a yellow background so they stand apart from the row lines.
        if (sub) {
            captionCell->setAutoFillBackground(true);
            QPalette yellow = captionCell->palette();
            yellow.setColor(QPalette::Window, Qt::yellow);
            captionCell->setPalette(yellow);
        }
        QLineEdit* field =
            newValueField(line, caption.trimmed(), sub ? sub->value : row.value, cells);
        // The caption becomes the field's buddy, so a mnemonic in the caption moves the focus to
        // the field.
        captionCell->setBuddy(field);
        grid_->addWidget(captionCell, kFirstLineRow + at, 0);
        grid_->addWidget(field, kFirstLineRow + at, 1);
        for (QWidget* cell : {static_cast<QWidget*>(captionCell), static_cast<QWidget*>(field)}) {
            cell->setProperty(kLineProperty, at);
            // Every cell sends its key and mouse presses to eventFilter, which finds the line
            // through kLineProperty.
            cell->installEventFilter(this);
            cell->show();  // at once, so that the focus can go to it
        }
        captions_.push_back(captionCell);
        fields_.push_back(field);
    }
    grid_->activate();
    // As high as the rows, up to a limit; the rest scrolls.
    scrolling_->setMinimumHeight(
        std::min(kLargestGridHeight, cells->sizeHint().height() + 2 * scrolling_->frameWidth()));
    // Opened sub-rows make the form taller.
    if (isVisible()) resize(width(), std::max(height(), sizeHint().height()));
}

// The own field of a composite row is read-only and gets no edit handler; clicks on it go through
// eventFilter. Every other field sends each edit to typed. The lambda captures the Line by value,
// so it stays valid after lines_ is cleared.
QLineEdit* VariableEntryForm::newValueField(const Line& line, const QString& caption,
                                            const std::string& value, QWidget* parent) {
    auto* field = new QLineEdit(fromCp1252(value), parent);
    field->setAccessibleName(caption.isEmpty() ? QStringLiteral("Daten") : caption);
    if (!line.subRow && variables::isCompositeRow(entry_.rows()[line.row])) {
        // Composite values are edited in their sub-rows; the field only opens them.
        field->setObjectName(QStringLiteral("EditFeld"));
        field->setReadOnly(true);
        return field;
    }
    connect(field, &QLineEdit::textEdited, this, [this, line, field] { typed(line, *field); });
    return field;
}

// The rule gets the text and whether the last key was Delete or Backspace, and returns the value
// it keeps. The flag is cleared after one use. The field is rewritten only when the kept value
// differs, so an accepted keystroke leaves the cursor where it is.
void VariableEntryForm::typed(const Line& line, QLineEdit& field) {
    const std::string value = toCp1252(field.text());
    const std::string& ruled =
        line.subRow ? entry_.typeSubRowValue(*line.subRow, value, deletingKey_, messages_)
                    : entry_.typeValue(line.row, value, deletingKey_, messages_);
    deletingKey_ = false;
    if (ruled != value) field.setText(fromCp1252(ruled));
}

bool VariableEntryForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A KeyPress comes before the edit it causes, so the flag is set by the time typed reads
        // it. The key event is always passed on.
        deletingKey_ = key == Qt::Key_Delete || key == Qt::Key_Backspace;
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress) return false;
    const QVariant property = watched->property(kLineProperty);
    const int at = property.isValid() ? property.toInt() : -1;
    if (at < 0 || at >= lineCount()) return false;
    const Line line = lines_[static_cast<std::size_t>(at)];
    const std::optional<std::size_t> open = entry_.openRow();
    // A click is handled when a row is open and the click falls on another row or on the open
    // row's own line, or when no row is open and the clicked row is composite. Example: with row 1
    // open, a click on (1,0) passes through, while a click on row 1 or row 2 is handled.
    const bool outsideOpenRow = open && (line.row != *open || !line.subRow);
    if (!outsideOpenRow && (open || !variables::isCompositeRow(entry_.rows()[line.row])))
        return false;
    // The grid is rebuilt after the click, not under the cell that takes it.
    QMetaObject::invokeMethod(
        this, [this, line] { clickedLine(line); }, Qt::QueuedConnection);
    // Returning true keeps the press from reaching the cell.
    return true;
}

// If a row is open and fails its checks on closing, the focus goes to the line the entry names,
// and nothing is rebuilt. Otherwise a composite row other than the one just closed is opened, so a
// click on the open row's own line only closes it.
void VariableEntryForm::clickedLine(Line line) {
    const std::optional<std::size_t> wasOpen = entry_.openRow();
    if (wasOpen && !entry_.close(messages_)) {
        focusLine(lineOf(entry_.focus()));
        return;
    }
    const bool opens = variables::isCompositeRow(entry_.rows()[line.row]) && line.row != wasOpen;
    if (opens) entry_.open(line.row, messages_);
    rebuild();
    focusLine(lineOf({line.row, opens ? std::optional<std::size_t>(0) : std::nullopt}));
}

// Looks first for the exact row and sub-row, then for the row's own line, and otherwise gives -1,
// which focusLine ignores. Example: a focus on a sub-row that is not shown lands on its row.
int VariableEntryForm::lineOf(const variables::EntryFocus& focus) const {
    const auto found = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.row == focus.row && line.subRow == focus.subRow;
    });
    if (found != lines_.end()) return static_cast<int>(found - lines_.begin());
    const auto row = std::find_if(lines_.begin(), lines_.end(),
                                  [&](const Line& line) { return line.row == focus.row; });
    return row != lines_.end() ? static_cast<int>(row - lines_.begin()) : -1;
}

void VariableEntryForm::focusLine(int line) {
    QLineEdit* field = valueField(line);
    if (field == nullptr) return;
    field->setFocus();
    // Puts the cursor at the end of the text without selecting it.
    field->end(false);
}

void VariableEntryForm::accept() {
    if (!entry_.accept(messages_)) {
        // The grid is rebuilt from the entry's current state before the focus goes to the line the
        // entry names.
        rebuild();
        focusLine(lineOf(entry_.focus()));
        return;
    }
    QDialog::accept();
}

void VariableEntryForm::done(int result) {
    // done runs for OK and Cancel alike, so the form's place is saved either way.
    placeForm(*this, true);
    QDialog::done(result);
}

void VariableEntryForm::showEvent(QShowEvent* event) {
    placeForm(*this, false);
    QDialog::showEvent(event);
    // With no lines, focusLine(0) finds no field and does nothing.
    focusLine(0);
}

bool EntryFormWindow::show(variables::VariableEntry& entry) {
    // The form lives on the stack for one modal run; the result is true only when it closed
    // through accept.
    VariableEntryForm form(entry, parent_);
    return form.exec() == QDialog::Accepted;
}

}  // namespace labrix::ui
