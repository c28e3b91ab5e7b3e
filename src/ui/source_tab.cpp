#include "ui/source_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/object_names.h"
#include "ui/copy_grid.h"
#include "ui/texts.h"
#include "ui/whole_number_box.h"
#include "variables/date_format.h"
#include "variables/source_kind.h"

namespace labrix::ui {

namespace {

using namespace variables;

// The items of the radio group "Daten", in the order of the source kinds.
const char* const kSourceCaptions[] = {"Statisch",      "Increment",       "Benutzer",
                                       "Datenbank",     "Kopieren",        "Datum",
                                       "Verbinden mit", "Globale Variable"};
// The items of "ComboDatum", in the order of the date format indexes.
const char* const kDateCaptions[] = {"TT.MM.JJ", "TT.MM.JJJJ", "DATE-Code", "TIME-Code",
                                     "Woche/Tag"};

QCheckBox* checkBox(const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setAccessibleName(caption);
    return box;
}

// A labelled row; the label follows its field in and out of view.
void addRow(QGridLayout* grid, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    if (field->accessibleName().isEmpty()) field->setAccessibleName(caption);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

void selectText(QComboBox* list, const std::string& text) {
    list->setCurrentIndex(list->findText(fromCp1252(text)));
}

}  // namespace

SourceTab::SourceTab(const SourceChoices& choices, QWidget* parent) : QWidget(parent) {
    auto* sources = new QGroupBox(QStringLiteral("Daten"));
    sources->setAccessibleName(QStringLiteral("Daten"));
    auto* sourceColumn = new QVBoxLayout(sources);
    source_ = new QButtonGroup(this);
    for (int kind = 0; kind < static_cast<int>(std::size(kSourceCaptions)); ++kind) {
        auto* button = new QRadioButton(QString::fromLatin1(kSourceCaptions[kind]));
        button->setAccessibleName(button->text());
        source_->addButton(button, kind);
        sourceColumn->addWidget(button);
    }
    sourceColumn->addStretch();

    bezeichnung_ = new QLineEdit;
    abZeichen_ = new WholeNumberBox(QStringLiteral("Ab Zeichen"));
    zaehlLaenge_ = new WholeNumberBox(QStringLiteral("L\u00E4nge"));
    schritt_ = new WholeNumberBox(QStringLiteral("Schritt"));
    aendernAlle_ = new WholeNumberBox(QStringLiteral("\u00C4ndern alle"));
    global_ = checkBox(QStringLiteral("Globale Variable"));
    globalLabel_ = new QLabel(QStringLiteral("Globale Variable"));
    globalName_ = new QComboBox;
    globalName_->setEditable(true);
    globalName_->setAccessibleName(QStringLiteral("Globale Variable"));
    globalName_->addItems(choices.variableNames);
    field_ = new QComboBox;
    field_->addItems(choices.fieldNames);
    date_ = new QComboBox;
    for (const char* caption : kDateCaptions) date_->addItem(QString::fromLatin1(caption));
    addDays_ = new WholeNumberBox(QStringLiteral("Tage Addieren:"));
    linked_ = new QListWidget;
    linked_->addItems(choices.objectNames);
    copyGrid_ = new CopyGrid(choices.objectNames);

    auto* settings = new QGridLayout;
    addRow(settings, QStringLiteral("Bezeichnung"), bezeichnung_);
    addRow(settings, abZeichen_->accessibleName(), abZeichen_);
    addRow(settings, zaehlLaenge_->accessibleName(), zaehlLaenge_);
    addRow(settings, schritt_->accessibleName(), schritt_);
    addRow(settings, aendernAlle_->accessibleName(), aendernAlle_);
    const int globalRow = settings->rowCount();
    settings->addWidget(global_, globalRow, 0);
    settings->addWidget(globalLabel_, globalRow, 0);
    settings->addWidget(globalName_, globalRow, 1);
    addRow(settings, QStringLiteral("Feld ausw\u00E4hlen:"), field_);
    addRow(settings, QStringLiteral("Anzeige des Datums:"), date_);
    addRow(settings, addDays_->accessibleName(), addDays_);
    addRow(settings, QStringLiteral("Alle Felder"), linked_);
    settings->addWidget(copyGrid_, settings->rowCount(), 0, 1, 2);
    settings->setRowStretch(settings->rowCount(), 1);

    notPrinted_ = checkBox(QStringLiteral("nicht drucken"));
    duplicated_ = checkBox(QStringLiteral("In Etiketten duplizieren"));

    auto* columns = new QHBoxLayout;
    columns->addWidget(sources);
    columns->addLayout(settings, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns, 1);
    page->addWidget(notPrinted_);
    page->addWidget(duplicated_);

    connect(source_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked) return;
        showControlsOfSource();
        emit changed();
    });
    connect(global_, &QCheckBox::toggled, this, [this] {
        showControlsOfSource();
        emit changed();
    });
    connect(date_, &QComboBox::currentIndexChanged, this, [this] {
        showControlsOfSource();
        emit changed();
    });
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, this, &SourceTab::changed);
    for (QSpinBox* box : findChildren<QSpinBox*>())
        connect(box, &QSpinBox::valueChanged, this, &SourceTab::changed);
    for (QComboBox* list : {field_, globalName_})
        connect(list, &QComboBox::currentTextChanged, this, &SourceTab::changed);
    connect(linked_, &QListWidget::currentRowChanged, this, &SourceTab::changed);
    connect(copyGrid_, &QTableWidget::itemChanged, this, &SourceTab::changed);
    for (QCheckBox* box : {notPrinted_, duplicated_})
        connect(box, &QCheckBox::toggled, this, &SourceTab::changed);
    showControlsOfSource();
}

void SourceTab::load(const SourceFields& fields) {
    const QSignalBlocker blocked(this);
    loaded_ = fields;
    if (QAbstractButton* button = source_->button(fields.Daten))
        button->setChecked(true);
    else if (QAbstractButton* checked = source_->checkedButton()) {
        // A source this program does not know: no item is checked, as none fits.
        source_->setExclusive(false);
        checked->setChecked(false);
        source_->setExclusive(true);
    }
    bezeichnung_->setText(fromCp1252(fields.Bezeichnung));
    abZeichen_->setValue(fields.AbZeichen);
    zaehlLaenge_->setValue(fields.ZaehlLaenge);
    schritt_->setValue(fields.Schritt);
    aendernAlle_->setValue(fields.AendernAlle);
    global_->setChecked(fields.Global != 0);
    globalName_->setCurrentText(fromCp1252(fields.GlobalName));
    selectText(field_, fields.Datenfeld);
    date_->setCurrentIndex(fields.Datum >= 0 && fields.Datum < date_->count() ? fields.Datum : -1);
    addDays_->setValue(fields.AddTage);
    const QList<QListWidgetItem*> linked = linked_->findItems(
        fromCp1252(document::slotName(fields.links[document::kConnectSlot])), Qt::MatchExactly);
    linked_->setCurrentItem(linked.isEmpty() ? nullptr : linked.front());
    copyGrid_->load(fields.links.data());
    notPrinted_->setChecked(fields.NichtDrucken != 0);
    duplicated_->setChecked(fields.Duplizieren != 0);
    showControlsOfSource();
}

SourceFields SourceTab::fields() const {
    SourceFields fields = loaded_;
    if (source_->checkedId() >= 0) fields.Daten = source_->checkedId();
    fields.Bezeichnung = toCp1252(bezeichnung_->text());
    fields.AbZeichen = abZeichen_->value();
    fields.ZaehlLaenge = zaehlLaenge_->value();
    fields.Schritt = schritt_->value();
    fields.AendernAlle = aendernAlle_->value();
    fields.Global = global_->isChecked() ? 1 : 0;
    fields.GlobalName = toCp1252(globalName_->currentText());
    if (field_->currentIndex() >= 0) fields.Datenfeld = toCp1252(field_->currentText());
    if (date_->currentIndex() >= 0) fields.Datum = date_->currentIndex();
    fields.AddTage = addDays_->value();
    copyGrid_->store(fields.links.data());
    if (const QListWidgetItem* linked = linked_->currentItem())
        document::takeSlotName(fields.links[document::kConnectSlot], toCp1252(linked->text()));
    fields.NichtDrucken = notPrinted_->isChecked() ? 1 : 0;
    fields.Duplizieren = duplicated_->isChecked() ? 255 : 0;
    return fields;
}

bool SourceTab::databaseFieldChosen() const {
    return field_->currentIndex() >= 0;
}

void SourceTab::showControlsOfSource() {
    const int source = source_->checkedId();
    const bool counter = source == kSourceCounter;
    const bool keepsGlobal = counter || source == kSourceUser;
    bezeichnung_->setVisible(source == kSourceUser);
    for (QSpinBox* box : {abZeichen_, zaehlLaenge_, schritt_, aendernAlle_})
        box->setVisible(counter);
    global_->setVisible(keepsGlobal);
    globalLabel_->setVisible(source == kSourceGlobal);
    globalName_->setVisible(source == kSourceGlobal || (keepsGlobal && global_->isChecked()));
    field_->setVisible(source == kSourceDatabase);
    date_->setVisible(source == kSourceDate);
    addDays_->setVisible(source == kSourceDate && date_->currentIndex() != kTimeCode &&
                         date_->currentIndex() != kWeekAndDay);
    linked_->setVisible(source == kSourceLink);
    copyGrid_->setVisible(source == kSourceCopy);
    for (QLabel* label : findChildren<QLabel*>())
        if (QWidget* field = label->buddy()) label->setVisible(!field->isHidden());
}

}  // namespace labrix::ui
