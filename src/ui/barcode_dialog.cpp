/*
 * Builds the barcode dialog from a settings tab, a source tab and a preview, and keeps a copy of
 * the loaded barcode that each read of the controls starts from. Any change on either tab redraws
 * the preview from settings(). OK writes both tabs into a fresh copy, reports through the given
 * message port or the dialog's own boxes, and closes the dialog as accepted or rejected.
 */
#include "ui/barcode_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QTabWidget>

#include "evaluation/settings_acceptance.h"
#include "ui/barcode_settings_tab.h"
#include "ui/dialog_buttons.h"
#include "ui/object_preview.h"
#include "ui/source_tab.h"

namespace labrix::ui {

BarcodeDialog::BarcodeDialog(const document::LabelDocument& label, const BarcodeDialogSetup& setup,
                             QWidget* parent, base::MessagePort* messages)
    : QDialog(parent), boxes_(this), messages_(messages ? *messages : boxes_) {
    setWindowTitle(
        QStringLiteral("Barcodedaten eingeben       Barcodefeld Nr. %1").arg(setup.index));
    settingsTab_ = new BarcodeSettingsTab(label.separatorChar, messages_);
    sourceTab_ = new SourceTab(setup.choices, SourceTab::ValueFormats::None);
    tabs_ = new QTabWidget;
    tabs_->setAccessibleName(QStringLiteral("Seiten"));
    tabs_->addTab(settingsTab_, QStringLiteral("Einstellungen"));
    tabs_->addTab(sourceTab_, QStringLiteral("Variable"));
    preview_ = new ObjectPreview(label, setup.printerPixelsPerInch);

    QDialogButtonBox* buttons = okCancelButtons(*this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(tabs_, 0, 0);
    layout->addWidget(preview_, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(settingsTab_, &BarcodeSettingsTab::changed, this, &BarcodeDialog::showPreview);
    connect(sourceTab_, &SourceTab::changed, this, &BarcodeDialog::showPreview);
}

BarcodeDialog::~BarcodeDialog() = default;

void BarcodeDialog::load(const document::BarcodeObject& barcode) {
    loaded_ = barcode;
    settingsTab_->load(barcode);
    sourceTab_->showSettings(document::sourceFieldsOf(barcode));
    showPreview();
}

document::BarcodeObject BarcodeDialog::settings() const {
    document::BarcodeObject barcode = loaded_;
    // Without a message port a bad source value keeps its old value silently, so redrawing the
    // preview never shows a message.
    takeControls(barcode, nullptr);
    return barcode;
}

bool BarcodeDialog::takeControls(document::BarcodeObject& barcode,
                                 base::MessagePort* messages) const {
    settingsTab_->store(barcode);
    // The source fields are split out after the settings tab has stored, updated by the source tab
    // and written back.
    document::SourceFields source = document::sourceFieldsOf(barcode);
    const bool taken = sourceTab_->takeSettings(source, messages);
    document::storeSourceFields(source, barcode);
    return taken;
}

void BarcodeDialog::accept() {
    if (!settingsTab_->checkFieldsOnLeaving()) return;
    document::BarcodeObject barcode = loaded_;
    if (!takeControls(barcode, &messages_)) {
        // The source tab holds the rejected value, so it is brought to the front.
        tabs_->setCurrentWidget(sourceTab_);
        return;
    }
    const bool stored = variables::acceptsBarcode(settingsTab_->typeIndex(), settingsTab_->data(),
                                                  barcode.layout.Daten, sourceTab_->fieldChosen());
    // A barcode that gets no content closes the dialog as cancelled instead of leaving it open.
    stored ? QDialog::accept() : QDialog::reject();
}

void BarcodeDialog::showPreview() {
    preview_->showObject(document::ObjectKind::Barcode, settings());
}

}  // namespace labrix::ui
