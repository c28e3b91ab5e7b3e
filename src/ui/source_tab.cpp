/*
 * Builds the tab where a text or barcode object's content source is chosen and set up. Eight radio
 * buttons pick the source kind; each kind has its own rows of controls, all added to the layout
 * once, and showSourceControls hides every row that the checked kind, the date format, the value
 * format and the global tick box do not call for. showSettings fills the controls from a
 * SourceFields, and takeSettings writes them back, checking whole numbers only for the checked
 * kind. Each edit emits changed(), except while showSettings runs.
 */
#include "ui/source_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/object_names.h"
#include "ui/copy_slot_grid.h"
#include "ui/form_controls.h"
#include "ui/texts.h"
#include "ui/whole_number_entry.h"
#include "variables/date_format.h"
#include "variables/field_value_format.h"
#include "variables/source_kind.h"

namespace labrix::ui {

namespace {

// The index of each name is its button's id in source_, which is the value stored in `Daten` and
// compared with the variables::kSource constants, so this order must stay in step with them.
const QStringList kSources = {QStringLiteral("Statisch"),      QStringLiteral("Increment"),
                              QStringLiteral("Benutzer"),      QStringLiteral("Datenbank"),
                              QStringLiteral("Kopieren"),      QStringLiteral("Datum"),
                              QStringLiteral("Verbinden mit"), QStringLiteral("Globale Variable")};

// The index is stored as `Datum` and compared with kTimeCode and kWeekAndDay in
// showSourceControls, so this order must stay in step with those constants.
const QStringList kDateFormats = {QStringLiteral("TT.MM.JJ"), QStringLiteral("TT.MM.JJJJ"),
                                  QStringLiteral("DATE-Code"), QStringLiteral("TIME-Code"),
                                  QStringLiteral("Woche/Tag")};

// The index is stored as `Feldwert`; the entry at kValueFreeFormat is the one that shows the
// FormatString row.
const QStringList kValueFormats = {QStringLiteral("Text"),
                                   QStringLiteral("Text ohne Nullen"),
                                   QStringLiteral("Zahl mit 1 Komma"),
                                   QStringLiteral("Zahl mit 2 Komma"),
                                   QStringLiteral("Zahl mit 3 Komma"),
                                   QStringLiteral("Zahl mit 4 Komma"),
                                   QStringLiteral("Freie Formatierung")};

// Each control gets an object name, so it can be found by that name with findChild.
QLineEdit* lineEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// An editable combo box also takes text that is not among its items, as the field and global
// variable names do.
QComboBox* comboBox(const char* name, const QStringList& items, bool editable) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(editable);
    combo->addItems(items);
    return combo;
}

// Reads a whole number field; when the user was told it holds none, it gets the focus.
bool readField(QLineEdit& edit, std::int32_t& value, base::MessagePort* messages) {
    // On failure the focus moves to the edit, so the user lands on the value that could not be
    // read.
    if (readWholeNumber(edit.text(), value, messages)) return true;
    edit.setFocus();
    return false;
}

}  // namespace

// Only offersValueFormats_ is set before the body; every control pointer is assigned below before
// any signal is connected, and showSourceControls runs first in showSettings.
SourceTab::SourceTab(const SourceChoices& choices, ValueFormats valueFormats, QWidget* parent)
    : QWidget(parent), offersValueFormats_(valueFormats == ValueFormats::Offered) {
    auto* sources = new QGroupBox(QStringLiteral("Daten"));
    sources->setAccessibleName(QStringLiteral("Daten"));
    auto* sourceLayout = new QGridLayout(sources);
    source_ = new QButtonGroup(this);
    // The button id is the position in kSources, so checkedId() gives the stored source kind
    // directly.
    for (int kind = 0; kind < kSources.size(); ++kind) {
        auto* button = new QRadioButton(kSources[kind]);
        button->setAccessibleName(kSources[kind]);
        source_->addButton(button, kind);
        // Row kind % 4 and column kind / 4 give two columns of four; "Datum" (5) lands in row 1 of
        // column 1.
        sourceLayout->addWidget(button, kind % 4, kind / 4);
    }

    prompt_ = lineEdit("Bezeichnung");
    promptRow_ = captionedRow(QStringLiteral("Bezeichnung"), prompt_);

    counterStart_ = lineEdit("AbZeichen");
    counterLength_ = lineEdit("ZaehlLaenge");
    counterStep_ = lineEdit("Schritt");
    counterEvery_ = lineEdit("AendernAlle");
    counterRows_ = new QWidget;
    auto* counterLayout = new QHBoxLayout(counterRows_);
    counterLayout->setContentsMargins(0, 0, 0, 0);
    counterLayout->addWidget(captionedRow(QStringLiteral("Ab Zeichen"), counterStart_));
    counterLayout->addWidget(captionedRow(QStringLiteral("L\u00E4nge"), counterLength_));
    counterLayout->addWidget(captionedRow(QStringLiteral("Schritt"), counterStep_));
    counterLayout->addWidget(captionedRow(QStringLiteral("\u00C4ndern alle"), counterEvery_));

    field_ = comboBox("ComboDatenbank", choices.fieldNames, true);
    fieldRow_ = captionedRow(QStringLiteral("Feld ausw\u00E4hlen:"), field_);

    copyGrid_ = new CopySlotGrid(choices.objectNames);
    copyGrid_->setObjectName(QStringLiteral("StringGrid"));
    // The copy grid has no caption, so it serves as its own row.
    copyRow_ = copyGrid_;

    linkList_ = new QListWidget;
    linkList_->setObjectName(QStringLiteral("FelderListBox"));
    linkList_->addItems(choices.objectNames);
    linkRow_ = captionedRow(QStringLiteral("Alle Felder"), linkList_);

    dateFormat_ = comboBox("ComboDatum", kDateFormats, false);
    dateRow_ = captionedRow(QStringLiteral("Anzeige des Datums:"), dateFormat_);
    addDays_ = lineEdit("AddTage");
    addDaysRow_ = captionedRow(QStringLiteral("Tage Addieren:"), addDays_);

    global_ = new QCheckBox(QStringLiteral("Globale Variable"));
    global_->setObjectName(QStringLiteral("GlobalCheckBox"));
    global_->setAccessibleName(global_->text());
    globalName_ = comboBox("GlobalComboBox", choices.variableNames, true);
    globalName_->setAccessibleName(QStringLiteral("Globale Variable"));
    globalRow_ = new QWidget;
    auto* globalLayout = new QHBoxLayout(globalRow_);
    globalLayout->setContentsMargins(0, 0, 0, 0);
    globalCaption_ = new QLabel(QStringLiteral("Globale Variable"));
    // The cast is needed because globalCaption_ is declared as a plain QWidget; the buddy ties the
    // caption to the variable name combo box.
    static_cast<QLabel*>(globalCaption_)->setBuddy(globalName_);
    globalLayout->addWidget(globalCaption_);
    globalLayout->addWidget(global_);
    globalLayout->addWidget(globalName_, 1);

    valueFormat_ = comboBox("Feldwert", kValueFormats, false);
    valueFormatRow_ = captionedRow(QStringLiteral("Feld-Typ"), valueFormat_);
    formatString_ = lineEdit("FormatString");
    formatStringRow_ = captionedRow(QStringLiteral("FormatString:"), formatString_);

    notPrinted_ = new QCheckBox(QStringLiteral("nicht drucken"));
    notPrinted_->setObjectName(QStringLiteral("AnzeigenCheckBox"));
    duplicated_ = new QCheckBox(QStringLiteral("In Etiketten duplizieren"));
    duplicated_->setObjectName(QStringLiteral("EtikettenDuplizieren"));
    for (QCheckBox* box : {notPrinted_, duplicated_}) box->setAccessibleName(box->text());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sources);
    // Every row is added once in this fixed order; showSourceControls only shows and hides them.
    for (QWidget* row : {promptRow_, counterRows_, fieldRow_, copyRow_, linkRow_, dateRow_,
                         addDaysRow_, globalRow_, valueFormatRow_, formatStringRow_})
        layout->addWidget(row);
    // The stretch keeps the two switches at the bottom whatever rows are hidden above.
    layout->addStretch();
    layout->addWidget(notPrinted_);
    layout->addWidget(duplicated_);

    // idToggled fires for the button being unchecked as well as the one being checked, so only the
    // checked one acts and the rows are redrawn once per switch.
    connect(source_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (!on) return;
        showSourceControls();
        emit changed();
    });
    // The date format decides whether "Tage Addieren:" shows, and the value format decides whether
    // "FormatString:" shows, so both redraw the rows.
    for (QComboBox* combo : {dateFormat_, valueFormat_})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            showSourceControls();
            emit changed();
        });
    // The tick box decides whether the variable name shows for "Increment" and "Benutzer".
    connect(global_, &QCheckBox::toggled, this, [this] {
        showSourceControls();
        emit changed();
    });
    // These controls change no row's visibility, so they only pass on changed().
    for (QLineEdit* edit : {prompt_, counterStart_, counterLength_, counterStep_, counterEvery_,
                            addDays_, formatString_})
        connect(edit, &QLineEdit::textChanged, this, &SourceTab::changed);
    for (QComboBox* combo : {field_, globalName_})
        connect(combo, &QComboBox::currentTextChanged, this, &SourceTab::changed);
    connect(copyGrid_, &QTableWidget::itemChanged, this, &SourceTab::changed);
    connect(linkList_, &QListWidget::currentRowChanged, this, &SourceTab::changed);
    for (QCheckBox* box : {notPrinted_, duplicated_})
        connect(box, &QCheckBox::toggled, this, &SourceTab::changed);
}

// The blocker silences this tab's own signals only: child controls still signal, so their lambdas
// still redraw rows, but no changed() leaves the tab while stored settings are loaded.
void SourceTab::showSettings(const document::SourceFields& fields) {
    const QSignalBlocker blocker(this);
    // button() returns null for an id that is none of the eight kinds.
    if (QAbstractButton* button = source_->button(fields.Daten))
        button->setChecked(true);
    else if (QAbstractButton* checked = source_->checkedButton()) {
        // A source this program does not know checks no item, and is kept unless one is chosen.
        source_->setExclusive(false);
        checked->setChecked(false);
        source_->setExclusive(true);
    }
    // Stored texts are in code page 1252 and are converted for display here and back in
    // takeSettings.
    prompt_->setText(fromCp1252(fields.Bezeichnung));
    counterStart_->setText(QString::number(fields.AbZeichen));
    counterLength_->setText(QString::number(fields.ZaehlLaenge));
    counterStep_->setText(QString::number(fields.Schritt));
    counterEvery_->setText(QString::number(fields.AendernAlle));
    field_->setCurrentText(fromCp1252(fields.Datenfeld));
    copyGrid_->showSlots(fields.Verknuepfungen);
    // The link list shows the name held in the connect slot; an empty name, or one that no object
    // in the list has, leaves no item current.
    const QString linked =
        fromCp1252(document::slotName(fields.Verknuepfungen[document::kConnectSlot]));
    const QList<QListWidgetItem*> found = linkList_->findItems(linked, Qt::MatchExactly);
    linkList_->setCurrentItem(linked.isEmpty() || found.isEmpty() ? nullptr : found.front());
    selectStored(*dateFormat_, fields.Datum);
    addDays_->setText(QString::number(fields.AddTage));
    global_->setChecked(fields.Global != 0);
    globalName_->setCurrentText(fromCp1252(fields.GlobalName));
    selectStored(*valueFormat_, fields.Feldwert);
    formatString_->setText(fromCp1252(fields.FormatString));
    notPrinted_->setChecked(fields.NichtDrucken != 0);
    duplicated_->setChecked(fields.Duplizieren != 0);
    // Called once at the end because a control set to the value it already had emits nothing, and
    // the rows depend on several of the controls set above.
    showSourceControls();
}

// Values are written in place, so a false result can leave fields partly updated. An unchecked
// group leaves `Daten` as it was, which keeps a source kind this program does not know.
bool SourceTab::takeSettings(document::SourceFields& fields, base::MessagePort* messages) {
    if (source_->checkedId() >= 0) fields.Daten = source_->checkedId();
    // The && chain stops at the first field that is not a whole number. With length "5" and start
    // "x", ZaehlLaenge becomes 5, AbZeichen keeps its value, the start field gets the focus and
    // the result is false; step and every are not read.
    if (source() == variables::kSourceCounter &&
        !(readField(*counterLength_, fields.ZaehlLaenge, messages) &&
          readField(*counterStart_, fields.AbZeichen, messages) &&
          readField(*counterStep_, fields.Schritt, messages) &&
          readField(*counterEvery_, fields.AendernAlle, messages)))
        return false;
    // The grid's slots are taken for any source, but messages are passed only for "Kopieren"; for
    // other kinds null is passed instead.
    if (!copyGrid_->takeSlots(fields.Verknuepfungen,
                              source() == variables::kSourceCopy ? messages : nullptr))
        return false;
    if (source() == variables::kSourceDate) {
        fields.Datum = dateFormat_->currentIndex();
        // isHidden() reports only an explicit hide by showSourceControls, so the check holds even
        // while the whole tab is off screen; AddTage is thus skipped for "TIME-Code" and
        // "Woche/Tag".
        if (!addDaysRow_->isHidden() && !readField(*addDays_, fields.AddTage, messages))
            return false;
    }
    fields.Bezeichnung = toCp1252(prompt_->text());
    // This runs after takeSlots, so a chosen link list entry overrides whatever the grid wrote
    // into the connect slot; with no current item the slot keeps the grid's value.
    if (const QListWidgetItem* linked = linkList_->currentItem())
        document::takeSlotName(fields.Verknuepfungen[document::kConnectSlot],
                               toCp1252(linked->text()));
    fields.Datenfeld = toCp1252(field_->currentText());
    fields.Global = global_->isChecked() ? 1 : 0;
    fields.GlobalName = toCp1252(globalName_->currentText());
    // Without offered value formats, `Feldwert` and `FormatString` keep their stored values
    // untouched.
    if (offersValueFormats_) {
        fields.Feldwert = valueFormat_->currentIndex();
        fields.FormatString = toCp1252(formatString_->text());
    }
    fields.NichtDrucken = notPrinted_->isChecked() ? 1 : 0;
    // A ticked box is written as 255 and an unticked one as 0; showSettings treats any non-zero
    // value as ticked.
    fields.Duplizieren = duplicated_->isChecked() ? 255 : 0;
    return true;
}

// checkedId() is -1 when no button is checked, as after loading an unknown source, and this makes
// it 0, so the controls of "Statisch" are shown.
std::int32_t SourceTab::source() const {
    return std::max(0, source_->checkedId());
}

// True for any non-empty text, including one typed in that is among no field names.
bool SourceTab::fieldChosen() const {
    return !field_->currentText().isEmpty();
}

// Row visibility follows from the source kind and from three controls: the date format, the value
// format and the global tick box.
void SourceTab::showSourceControls() {
    const std::int32_t kind = source();
    using namespace variables;
    const bool counter = kind == kSourceCounter;
    const bool user = kind == kSourceUser;
    // The value format rows show only for "Datenbank", "Kopieren" and "Verbinden mit", and only
    // when the tab offers value formats at all.
    const bool formatted = offersValueFormats_ &&
                           (kind == kSourceDatabase || kind == kSourceCopy || kind == kSourceLink);
    const std::int32_t date = dateFormat_->currentIndex();
    promptRow_->setVisible(user);
    counterRows_->setVisible(counter);
    fieldRow_->setVisible(kind == kSourceDatabase);
    copyRow_->setVisible(kind == kSourceCopy);
    linkRow_->setVisible(kind == kSourceLink);
    dateRow_->setVisible(kind == kSourceDate);
    addDaysRow_->setVisible(kind == kSourceDate && date != kTimeCode && date != kWeekAndDay);
    // The global row serves two layouts: for "Increment" and "Benutzer" a tick box before the
    // name, and for "Globale Variable" a caption before it.
    globalRow_->setVisible(counter || user || kind == kSourceGlobal);
    global_->setVisible(counter || user);
    globalCaption_->setVisible(kind == kSourceGlobal);
    // For "Increment" and "Benutzer" the name is shown only while the box is ticked; for "Globale
    // Variable" it is always shown.
    globalName_->setVisible(kind == kSourceGlobal || ((counter || user) && global_->isChecked()));
    valueFormatRow_->setVisible(formatted);
    // "FormatString:" needs both rows' conditions: a formatted source and the free format chosen.
    formatStringRow_->setVisible(formatted && valueFormat_->currentIndex() == kValueFreeFormat);
}

}  // namespace labrix::ui
