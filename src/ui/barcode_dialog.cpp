#include "ui/barcode_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

#include "evaluation/settings_acceptance.h"
#include "ui/barcode_settings_tab.h"
#include "ui/object_preview.h"
#include "ui/source_tab.h"

namespace labrix::ui {

BarcodeDialog::BarcodeDialog(const document::LabelDocument& label, const BarcodeDialogSetup& setup,
                             QWidget* parent, base::MessagePort* messages)
    : QDialog(parent), boxes_(this), messages_(messages ? *messages : boxes_) {
    setWindowTitle(
        QStringLiteral("Barcodedaten eingeben       Barcodefeld Nr. %1").arg(setup.index));
    settingsTab_ = new BarcodeSettingsTab(label.separatorChar, messages_);
    sourceTab_ = new SourceTab(setup.choices);
    auto* tabs = new QTabWidget;
    tabs->setAccessibleName(QStringLiteral("Seiten"));
    tabs->addTab(settingsTab_, QStringLiteral("Einstellungen"));
    tabs->addTab(sourceTab_, QStringLiteral("Variable"));
    preview_ = new ObjectPreview(label, setup.printerPixelsPerInch);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    for (QAbstractButton* button : buttons->buttons()) button->setAccessibleName(button->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &BarcodeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BarcodeDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(tabs, 0, 0);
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
    sourceTab_->load(sourceFieldsOf(barcode));
    showPreview();
}

document::BarcodeObject BarcodeDialog::settings() const {
    document::BarcodeObject barcode = loaded_;
    settingsTab_->store(barcode);
    storeSourceFields(sourceTab_->fields(), barcode);
    return barcode;
}

void BarcodeDialog::accept() {
    if (!settingsTab_->checkFieldsOnLeaving()) return;
    const bool stored =
        variables::acceptsBarcode(settingsTab_->typeIndex(), settingsTab_->data(),
                                  sourceTab_->fields().Daten, sourceTab_->databaseFieldChosen());
    stored ? QDialog::accept() : QDialog::reject();
}

void BarcodeDialog::showPreview() {
    preview_->showObject(document::ObjectKind::Barcode, settings());
}

}  // namespace labrix::ui
