#include "ui/variable_entry_form.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/form_pos_reg.h"
#include "platform/qt_settings_backend.h"
#include "ui/main_window_place.h"
#include "ui/object_flag_boxes.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

constexpr const char* kFormName = "FrmUser";
constexpr const char* kLineProperty = "entryLine";
constexpr int kCaptionColumnWidth = 120;
constexpr int kLargestGridHeight = 480;

// The form keeps its place between runs.
void placeForm(QWidget& form, bool save) {
    platform::QtSettingsBackend backend;
    app::TFormPosReg settings(backend);
    if (save) {
        saveWindowPlace(form, kFormName, settings);
    } else {
        restoreWindowPlace(form, kFormName, settings);
    }
}

}  // namespace

VariableEntryForm::VariableEntryForm(variables::VariableEntry& entry, QWidget* parent)
    : QDialog(parent), entry_(entry), messages_(this) {
    setWindowTitle(QStringLiteral("Variable Daten eingeben"));
    setObjectName(QString::fromLatin1(kFormName));
    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName(QStringLiteral("StringGrid"));
    grid_->setAccessibleName(QStringLiteral("Variable Daten"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Daten")});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, kCaptionColumnWidth);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->viewport()->installEventFilter(this);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(grid_, 1);
    whole->addWidget(okCancelButtons(*this));
    rebuild();
    const int rows = grid_->rowCount();
    const int gridHeight = std::min(kLargestGridHeight, grid_->horizontalHeader()->sizeHint().height() +
                                                            rows * grid_->verticalHeader()->defaultSectionSize() +
                                                            2 * grid_->frameWidth());
    grid_->setMinimumHeight(gridHeight);
    resize(420, gridHeight + 80);
}

int VariableEntryForm::lineCount() const { return static_cast<int>(lines_.size()); }

QLineEdit* VariableEntryForm::valueField(int line) const {
    return qobject_cast<QLineEdit*>(grid_->cellWidget(line, 1));
}

void VariableEntryForm::rebuild() {
    lines_.clear();
    for (std::size_t row = 0; row < entry_.rows().size(); ++row) {
        lines_.push_back({row, std::nullopt});
        if (entry_.openRow() != row) continue;
        for (std::size_t sub = 0; sub < entry_.subRows().size(); ++sub) lines_.push_back({row, sub});
    }
    grid_->setRowCount(0);
    grid_->setRowCount(lineCount());
    for (int at = 0; at < lineCount(); ++at) {
        const Line& line = lines_[static_cast<std::size_t>(at)];
        const variables::EntryRow& row = entry_.rows()[line.row];
        const variables::SubRow* sub = line.subRow ? &entry_.subRows()[*line.subRow] : nullptr;
        const QString caption = fromCp1252(sub ? sub->caption : row.caption);
        auto* captionItem = new QTableWidgetItem(caption);
        if (sub) captionItem->setBackground(Qt::yellow);
        grid_->setItem(at, 0, captionItem);
        QLineEdit* field = newValueField(line, caption.trimmed(), sub ? sub->value : row.value);
        field->setProperty(kLineProperty, at);
        grid_->setCellWidget(at, 1, field);
    }
}

QLineEdit* VariableEntryForm::newValueField(const Line& line, const QString& caption,
                                            const std::string& value) {
    auto* field = new QLineEdit(fromCp1252(value));
    field->setAccessibleName(caption.isEmpty() ? QStringLiteral("Daten") : caption);
    field->setFrame(false);
    field->installEventFilter(this);
    if (!line.subRow && variables::isCompositeRow(entry_.rows()[line.row])) {
        // Composite values are edited in their sub-rows; the field only opens them.
        field->setObjectName(QStringLiteral("EditFeld"));
        field->setReadOnly(true);
        return field;
    }
    connect(field, &QLineEdit::textEdited, this, [this, line, field] { typed(line, *field); });
    return field;
}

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
        deletingKey_ = key == Qt::Key_Delete || key == Qt::Key_Backspace;
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress) return false;
    const QVariant property = watched->property(kLineProperty);
    const int at = property.isValid()
                       ? property.toInt()
                       : grid_->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    if (at < 0 || at >= lineCount()) return false;
    const Line line = lines_[static_cast<std::size_t>(at)];
    const std::optional<std::size_t> open = entry_.openRow();
    const bool outsideOpenRow = open && (line.row != *open || !line.subRow);
    if (!outsideOpenRow && (open || !variables::isCompositeRow(entry_.rows()[line.row])))
        return false;
    // The grid is rebuilt after the click, not under the widget that takes it.
    QMetaObject::invokeMethod(this, [this, line] { clickedLine(line); }, Qt::QueuedConnection);
    return true;
}

void VariableEntryForm::clickedLine(Line line) {
    const std::optional<std::size_t> wasOpen = entry_.openRow();
    if (wasOpen && !entry_.close(messages_)) {
        focusLine(lineOf(entry_.focus()));
        return;
    }
    const bool opens =
        variables::isCompositeRow(entry_.rows()[line.row]) && line.row != wasOpen;
    if (opens) entry_.open(line.row, messages_);
    rebuild();
    focusLine(lineOf({line.row, opens ? std::optional<std::size_t>(0) : std::nullopt}));
}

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
    QLineEdit* field = line >= 0 ? valueField(line) : nullptr;
    if (field == nullptr) return;
    grid_->scrollToItem(grid_->item(line, 0));
    field->setFocus();
    field->end(false);
}

void VariableEntryForm::accept() {
    if (!entry_.accept(messages_)) {
        rebuild();
        focusLine(lineOf(entry_.focus()));
        return;
    }
    QDialog::accept();
}

void VariableEntryForm::done(int result) {
    placeForm(*this, true);
    QDialog::done(result);
}

void VariableEntryForm::showEvent(QShowEvent* event) {
    placeForm(*this, false);
    QDialog::showEvent(event);
    focusLine(0);
}

bool EntryFormWindow::show(variables::VariableEntry& entry) {
    VariableEntryForm form(entry, parent_);
    return form.exec() == QDialog::Accepted;
}

}  // namespace labrix::ui
