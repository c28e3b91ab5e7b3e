/*
 * Runs the barcode dialog for one barcode of a label window and, only when it is accepted, settles
 * the accepted settings before they replace the caller's. The content is settled from its source
 * with the current time and, for a database source, with the value of the chosen field. The
 * printer barcode is then measured against the bar width and data length from before the dialog.
 * The caller's settings stay untouched on cancel.
 */
#include "ui/barcode_editing.h"

#include "base/clock.h"
#include "evaluation/barcode_widening.h"
#include "evaluation/source_content.h"
#include "ui/barcode_dialog.h"
#include "ui/label_window.h"
#include "ui/source_choices.h"
#include "variables/source_kind.h"

namespace labrix::ui {

namespace {

// "Datenbank" reads the record printing starts at.
std::optional<std::string> databaseValue(LabelWindow& window,
                                         const document::BarcodeObject& settings) {
    // No value unless the source is the database and a field is named; an empty field name counts
    // as no field.
    if (settings.layout.Daten != variables::kSourceDatabase || settings.strings.Datenfeld.empty())
        return std::nullopt;
    return window.session().sourceFieldValue(settings.strings.Datenfeld);
}

}  // namespace

bool editBarcodeSettings(LabelWindow& window, document::BarcodeObject& settings,
                         std::int32_t index) {
    const BarcodeDialogSetup setup{index, window.printerPixelsPerInch(), sourceChoicesOf(window)};
    BarcodeDialog dialog(window.document(), setup, &window);
    dialog.load(settings);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Taken from the settings before they are replaced, so the measuring step can compare the old
    // bar width and data length with the accepted ones.
    const variables::BarcodeBefore before{
        settings.layout.BarBreite, static_cast<std::int32_t>(settings.strings.BarcodeDaten.size())};
    document::BarcodeObject accepted = dialog.settings();
    // The database value is read from the accepted settings, so a source or field changed in the
    // dialog is the one used.
    variables::settleBarcodeSource(accepted, window.document(), base::SystemClock().now(),
                                   databaseValue(window, accepted));
    variables::widenPrinterBarcode(accepted, before, window.document(), window.measurer());
    // Only here do the caller's settings change.
    settings = std::move(accepted);
    return true;
}

}  // namespace labrix::ui
