/*
 * Edits a shape's settings (frame, line or oval) on a copy of its OBJEKTZEICHEN record and shows a
 * live preview. The constructor builds each control from the copy and lays the controls out in a
 * grid beside the preview. It then wires every editable control to updatePreview. shownSettings is
 * the one place that reads the controls back into a record. updatePreview calls it quietly and
 * keeps the last good preview while a number does not parse, and accept calls it with reporting on
 * and only then overwrites settings_ and closes. Record fields without a control pass through
 * unchanged from the copy.
 */
#include "ui/shape_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <optional>
#include <utility>

#include "ui/colour_square.h"
#include "ui/form_controls.h"
#include "ui/message_boxes.h"
#include "ui/object_flag_boxes.h"
#include "ui/object_preview.h"
#include "ui/texts.h"
#include "variables/general_number.h"
#include "variables/typed_decimal.h"

namespace labrix::ui {

namespace {

// Builds a named combo box with caption as its accessible name and lets selectStored pick the
// stored index.
QComboBox* choices(const char* name, const QString& caption, const QStringList& items,
                   std::int32_t chosen, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->addItems(items);
    selectStored(*box, chosen);
    return box;
}

// The label becomes the buddy of the control it captions, which ties the caption to that control
// for focus and accessibility.
QLabel* captionFor(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

ShapeDialog::ShapeDialog(const document::LabelDocument& label, std::int32_t printerPixelsPerInch,
                         const document::OBJEKTZEICHEN& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setWindowTitle(QStringLiteral("Info"));
    setObjectName(QStringLiteral("FrmObjekt"));

    // The item order Rahmen, Linie, Oval is part of the record, because shownSettings writes the
    // current index straight back into Typ.
    type_ = choices("Typ", QStringLiteral("Objekt"),
                    {QStringLiteral("Rahmen"), QStringLiteral("Linie"), QStringLiteral("Oval")},
                    settings.Typ, this);
    width_ = numberField("Breite", QStringLiteral("Breite"), settings.Breite);
    height_ = numberField("Hoehe", QStringLiteral("H\u00F6he"), settings.Hoehe);
    lineWidth_ =
        numberField("Strichstaerke", QStringLiteral("Strichst\u00E4rke"), settings.Strichstaerke);
    lineColour_ = new ColourSquare(QStringLiteral("Randfarbe"), settings.RandFarbe, this);
    lineColour_->setObjectName(QStringLiteral("RandFarbe"));
    filled_ = new QCheckBox(QStringLiteral("Ausge\u00FCllt"), this);
    filled_->setObjectName(QStringLiteral("Gefuellt"));
    filled_->setAccessibleName(filled_->text());
    // Gefuellt is an integer, and any nonzero value ticks the box; shownSettings writes back only
    // 1 or 0.
    filled_->setChecked(settings.Gefuellt != 0);
    fillColour_ = new ColourSquare(QStringLiteral("Innenfarbe"), settings.InnenFarbe, this);
    fillColour_->setObjectName(QStringLiteral("InnenFarbe"));
    // The pattern's index is stored as Fuellmuster, so these seven entries must keep this order.
    pattern_ =
        choices("Fuellmuster", QStringLiteral("F\u00FCllmuster"),
                {QStringLiteral("Solid"), QStringLiteral("BDiagonal"), QStringLiteral("FDiagonal"),
                 QStringLiteral("Cross"), QStringLiteral("DiagCros"), QStringLiteral("Horizontal"),
                 QStringLiteral("Vertical")},
                settings.Fuellmuster, this);
    // This caption is kept as a member, unlike the others, because showFilling greys it out
    // together with the pattern list.
    patternLabel_ = captionFor(QStringLiteral("F\u00FCllmuster"), pattern_, this);
    notPrinted_ = notPrintedBox(settings.NichtDrucken, this);
    preview_ = new ObjectPreview(label, printerPixelsPerInch, this);
    preview_->setObjectName(QStringLiteral("Vorschau"));

    auto* fields = new QGridLayout;
    fields->addWidget(captionFor(QStringLiteral("Objekt"), type_, this), 0, 0);
    fields->addWidget(type_, 0, 1);
    fields->addWidget(captionFor(QStringLiteral("Breite"), width_, this), 1, 0);
    fields->addWidget(width_, 1, 1);
    fields->addWidget(captionFor(QStringLiteral("H\u00F6he"), height_, this), 2, 0);
    fields->addWidget(height_, 2, 1);
    fields->addWidget(captionFor(QStringLiteral("Strichst\u00E4rke"), lineWidth_, this), 3, 0);
    fields->addWidget(lineWidth_, 3, 1);
    fields->addWidget(captionFor(QStringLiteral("Randfarbe"), lineColour_, this), 4, 0);
    fields->addWidget(lineColour_, 4, 1, Qt::AlignLeft);
    fields->addWidget(filled_, 5, 0);
    fields->addWidget(fillColour_, 5, 1, Qt::AlignLeft);
    fields->addWidget(patternLabel_, 6, 0);
    fields->addWidget(pattern_, 6, 1);
    fields->addWidget(notPrinted_, 7, 0, 1, 2);
    auto* duplicateRow = new QHBoxLayout;
    // duplicatedBox puts its controls into duplicateRow, which then spans both grid columns of row
    // 8.
    duplicated_ = duplicatedBox(settings.Duplizieren, *duplicateRow, this);
    fields->addLayout(duplicateRow, 8, 0, 1, 2);

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    // Stretch factor 1 gives the preview whatever width the fields do not need.
    top->addWidget(preview_, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addWidget(okCancelButtons(*this));

    // Runs before the toggled connection exists, so the fill controls start in step with the
    // stored Gefuellt; it also draws a first preview.
    showFilling();
    connect(filled_, &QCheckBox::toggled, this, &ShapeDialog::showFilling);
    // The combo boxes, number fields and colour squares each redraw the preview. textEdited is
    // raised only by typing, not by setText.
    for (QComboBox* box : {type_, pattern_})
        connect(box, &QComboBox::currentIndexChanged, this, &ShapeDialog::updatePreview);
    for (QLineEdit* field : {width_, height_, lineWidth_})
        connect(field, &QLineEdit::textEdited, this, &ShapeDialog::updatePreview);
    for (ColourSquare* square : {lineColour_, fillColour_})
        connect(square, &ColourSquare::colourChanged, this, &ShapeDialog::updatePreview);
    updatePreview();
}

// The value is written with generalNumberText using default options ({}) and converted from
// Windows-1252; shownSettings parses it back with parseTypedDecimal.
QLineEdit* ShapeDialog::numberField(const char* name, const QString& caption, double value) {
    auto* field = new QLineEdit(fromCp1252(variables::generalNumberText(value, {})), this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(caption);
    return field;
}

void ShapeDialog::showFilling() {
    const bool filled = filled_->isChecked();
    pattern_->setEnabled(filled);
    patternLabel_->setEnabled(filled);
    fillColour_->setEnabled(filled);
    // While the shape is unfilled, the fill colour is hidden as well as disabled, whereas the
    // pattern list is only greyed out.
    fillColour_->setVisible(filled);
    updatePreview();
}

std::optional<document::OBJEKTZEICHEN> ShapeDialog::shownSettings(bool report) {
    // Starting from the stored copy keeps every record field that has no control at its current
    // value.
    document::OBJEKTZEICHEN shown = settings_;
    // Each pair binds a field to the member it fills, and the loop stops at the first field that
    // does not parse. With Breite "abc" and Hoehe "x", only Breite is reported and focused.
    for (const auto& [field, value] :
         {std::pair{width_, &shown.Breite}, std::pair{height_, &shown.Hoehe},
          std::pair{lineWidth_, &shown.Strichstaerke}}) {
        const std::string typed = toCp1252(field->text());
        const std::optional<double> number = variables::parseTypedDecimal(typed);
        if (!number) {
            if (report) {
                MessageBoxes(this).show(base::MessageKind::Error,
                                        variables::notADecimalMessage(typed), base::Buttons::Ok);
                field->setFocus();
                field->selectAll();
            }
            // No partial record leaves here; an unparsable field discards shown, and settings_
            // stays untouched.
            return std::nullopt;
        }
        *value = *number;
    }
    shown.Typ = type_->currentIndex();
    shown.RandFarbe = lineColour_->colour();
    shown.Gefuellt = filled_->isChecked() ? 1 : 0;
    shown.InnenFarbe = fillColour_->colour();
    shown.Fuellmuster = pattern_->currentIndex();
    // nichtDruckenOf and duplizierenOf read the two flag boxes back into the record's integer
    // fields.
    shown.NichtDrucken = nichtDruckenOf(*notPrinted_);
    shown.Duplizieren = duplizierenOf(*duplicated_);
    return shown;
}

void ShapeDialog::updatePreview() {
    // While a number is being typed the last complete settings stay in view.
    if (const std::optional<document::OBJEKTZEICHEN> shown = shownSettings(false))
        preview_->showObject(document::ObjectKind::Shape, *shown);
}

void ShapeDialog::accept() {
    // On bad input the error has already been shown and the field focused; the dialog stays open,
    // and QDialog::accept is reached only with a complete record.
    const std::optional<document::OBJEKTZEICHEN> shown = shownSettings(true);
    if (!shown) return;
    settings_ = *shown;
    QDialog::accept();
}

}  // namespace labrix::ui
