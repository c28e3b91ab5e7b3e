/*
 * Shows the record browser as a modal dialog; every user action goes to datasource::RecordBrowser,
 * and the dialog mirrors its state. Search edits, the field choice and the navigator call the
 * browser, then move the grid's current row to the browser's current record. Moving the grid by
 * hand sends the browser to that row, and followingBrowser_ keeps these two directions from
 * feeding each other. A DataSourceError during an action shows a message and leaves the dialog
 * open. RecordBrowserView runs the dialog on the GUI thread for a print thread and keeps the
 * window's place.
 */
#include "ui/record_browser_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/settings_catalog.h"
#include "datasource/source_messages.h"
#include "ui/dialog_buttons.h"
#include "ui/main_window_place.h"
#include "ui/message_boxes.h"
#include "ui/gui_thread.h"
#include "ui/record_table_model.h"
#include "ui/texts.h"

namespace labrix::ui {

namespace {

// The buttons carry only an icon, so the name is their accessible name and tooltip.
QToolButton* navigatorButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

}  // namespace

RecordBrowserDialog::RecordBrowserDialog(datasource::RecordBrowser& browser, QWidget* parent)
    : QDialog(parent), browser_(browser) {
    setWindowTitle(QStringLiteral("Datenbank "));
    setObjectName(QStringLiteral("FrmDB"));
    resize(640, 420);

    search_ = new QLineEdit(fromCp1252(browser.searchText()), this);
    search_->setObjectName(QStringLiteral("Edit1"));
    search_->setAccessibleName(QStringLiteral("Suchen"));
    QFont large = search_->font();
    // The search input's font is 1.5 times the default size.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    search_->setFont(large);

    model_ = new RecordTableModel(browser, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(QStringLiteral("Datens\u00E4tze"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setAccessibleName(QStringLiteral("Felder"));
    grid_->verticalHeader()->setAccessibleName(QStringLiteral("Satznummern"));
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: the font's line height plus 6 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);

    fields_ = new QComboBox(this);
    fields_->setObjectName(QStringLiteral("ComboBox1"));
    fields_->setAccessibleName(QStringLiteral("Suchfeld"));
    for (const std::string& field : browser.fields()) fields_->addItem(fromCp1252(field));
    // Without a chosen field, index -1 leaves the list showing none.
    fields_->setCurrentIndex(browser.chosenField() ? static_cast<int>(*browser.chosenField()) : -1);

    auto* first =
        navigatorButton(this, QStringLiteral("Erster Datensatz"), QStyle::SP_MediaSkipBackward);
    auto* prior =
        navigatorButton(this, QStringLiteral("Vorheriger Datensatz"), QStyle::SP_MediaSeekBackward);
    auto* next = navigatorButton(this, QStringLiteral("N\u00E4chster Datensatz"),
                                 QStyle::SP_MediaSeekForward);
    auto* last =
        navigatorButton(this, QStringLiteral("Letzter Datensatz"), QStyle::SP_MediaSkipForward);

    QDialogButtonBox* buttons = okCancelButtons(*this);
    ok_ = okButtonOf(*buttons);
    ok_->setEnabled(browser.okEnabled());

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fields_);
    for (QToolButton* button : {first, prior, next, last}) bottom->addWidget(button);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);

    // textEdited fires only for the user's typing, so showSearchText's setText does not start
    // another search.
    connect(search_, &QLineEdit::textEdited, this, &RecordBrowserDialog::search);
    // activated fires only for the user's choice, so setting the index above does not call
    // chooseField.
    connect(fields_, &QComboBox::activated, this, &RecordBrowserDialog::chooseField);
    // currentRowChanged also fires when followCurrentRecord moves the row; gridMoved skips those
    // through followingBrowser_.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RecordBrowserDialog::gridMoved);
    connect(first, &QToolButton::clicked, this,
            [this] { step(&datasource::RecordBrowser::first); });
    connect(prior, &QToolButton::clicked, this,
            [this] { step(&datasource::RecordBrowser::prior); });
    connect(next, &QToolButton::clicked, this, [this] { step(&datasource::RecordBrowser::next); });
    connect(last, &QToolButton::clicked, this, [this] { step(&datasource::RecordBrowser::last); });
    followCurrentRecord();
}

template <class Action>
void RecordBrowserDialog::guarded(Action action) {
    try {
        action();
    } catch (const datasource::DataSourceError&) {
        MessageBoxes(this).show(base::MessageKind::Error, datasource::kSourceError,
                                base::Buttons::Ok);
    }
}

void RecordBrowserDialog::search(const QString& text) {
    guarded([&] {
        browser_.search(toCp1252(text));
        ok_->setEnabled(browser_.okEnabled());
        // The grid follows only when the search found a record; otherwise the current row stays.
        if (browser_.okEnabled()) followCurrentRecord();
    });
}

void RecordBrowserDialog::chooseField(int index) {
    // -1 arrives when the list has no current entry.
    if (index < 0) return;
    guarded([&] {
        browser_.chooseField(static_cast<std::size_t>(index));
        // The new field orders the records anew, so the model drops every row before the grid
        // follows the current record.
        model_->reload();
        followCurrentRecord();
        showSearchText();
    });
}

void RecordBrowserDialog::step(void (datasource::RecordBrowser::*navigate)()) {
    guarded([&] {
        (browser_.*navigate)();
        followCurrentRecord();
        showSearchText();
    });
}

void RecordBrowserDialog::gridMoved(const QModelIndex& current) {
    if (followingBrowser_ || !current.isValid()) return;
    guarded([&] {
        // The grid's row number is the record's position, the same mapping followCurrentRecord
        // uses the other way.
        browser_.gotoRecord(datasource::Bookmark{current.row()});
        showSearchText();
    });
}

void RecordBrowserDialog::followCurrentRecord() {
    const std::optional<datasource::Bookmark> record = browser_.currentRecord();
    if (!record) return;
    const QModelIndex row = model_->index(static_cast<int>(record->position), 0);
    followingBrowser_ = true;
    // NoUpdate moves only the current row and leaves the selection, that is the marks, as it is.
    grid_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    grid_->scrollTo(row);
    // Reset afterwards so the user's later moves reach the browser.
    followingBrowser_ = false;
}

void RecordBrowserDialog::showSearchText() {
    search_->setText(fromCp1252(browser_.searchText()));
}

// The marked rows are the records chosen for printing.
void RecordBrowserDialog::accept() {
    // Marks are rebuilt from scratch: every row of each selected range, top to bottom inclusive,
    // e.g. a range from row 2 to row 4 marks 2, 3 and 4.
    browser_.clearMarks();
    for (const QItemSelectionRange& range : grid_->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            browser_.setMarked(datasource::Bookmark{row}, true);
    QDialog::accept();
}

// "Sätze wählen" asks from the print's thread, which waits meanwhile: the browser shows on the
// GUI thread.
bool RecordBrowserView::show(datasource::RecordBrowser& browser) {
    // The dialog runs on the GUI thread, and its result is returned to the caller.
    return onGuiThread([&] {
        browser.shown();
        RecordBrowserDialog dialog(browser, parent_);
        // The place is restored before exec and saved after it, so the next browser opens where
        // this one was closed.
        if (places_ != nullptr) restoreWindowPlace(dialog, app::kRecordBrowserName, *places_);
        const bool confirmed = dialog.exec() == QDialog::Accepted;
        if (places_ != nullptr) saveWindowPlace(dialog, app::kRecordBrowserName, *places_);
        return confirmed;
    });
}

}  // namespace labrix::ui
