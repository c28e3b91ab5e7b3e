/*
 * Drives the variable print in order. The entry form collects values for the "Benutzer" objects,
 * and writeEntryBack puts them into the label, re-measures the objects and writes their global
 * variables. printEnteredLabel then evaluates the dependent contents and prints. Cancelling the
 * form ends the run with the document unchanged; cancelling the record choice ends it after the
 * values were written.
 */
#include "evaluation/variable_print.h"

#include "evaluation/evaluate_dependents.h"
#include "evaluation/object_content.h"
#include "variables/global_variables.h"

namespace labrix::variables {

using document::ObjectKind;

namespace {

// A barcode drawn as printer bars ("Drucker") is measured in a box a tenth wider than it stands.
constexpr double kPrinterBarsWidening = 1.1;

void writeBarcodeRow(document::LabelDocument& document, const EntryRow& row,
                     const EvaluationContext& context) {
    const document::ObjectRef ref{.kind = ObjectKind::Barcode, .index = row.index};
    setObjectContent(document, ref, row.value);
    const document::BARZEILE& layout = document.barcode(row.index).layout;
    // A `Darstellung` of 0 selects printer bars and the wider box; for example, a `BarBreite` of
    // 40 mm is measured in 44 mm.
    const double widening = layout.Darstellung == 0 ? kPrinterBarsWidening : 1.0;
    // The current `BarBreite` and `BarHoehe` serve as the box, and measureBarcodeInto replaces
    // them with the measured size.
    measureBarcodeInto(document, row.index, layout.BarBreite * widening, layout.BarHoehe,
                       context.measurer);
}

void writeTextRow(document::LabelDocument& document, const EntryRow& row,
                  const EvaluationContext& context) {
    setObjectContent(document, document::ObjectRef{.kind = ObjectKind::Text, .index = row.index},
                     row.value);
    // Re-measures the text so `Zeilen` and its size match the new value.
    refreshTextLayout(document, row.index, context);
}

void writeGlobalOf(const document::LabelDocument& document, const EntryRow& row,
                   const EvaluationContext& context) {
    // Each kind keeps its own `Global` flag and `GlobalName`, so the row's kind picks which object
    // to read.
    const bool global = row.kind == ObjectKind::Barcode
                            ? document.barcode(row.index).layout.Global != 0
                            : document.text(row.index).layout.Global != 0;
    if (!global) return;
    const std::string& name = row.kind == ObjectKind::Barcode
                                  ? document.barcode(row.index).strings.GlobalName
                                  : document.text(row.index).strings.GlobalName;
    // A failed write is not reported; the field shows the old value when it is read again.
    writeGlobalVariable(context.globalDirectory, name, row.value);
}

}  // namespace

void writeEntryBack(document::LabelDocument& document, const VariableEntry& entry,
                    const EvaluationContext& context) {
    for (const EntryRow& row : entry.rows()) {
        // Rows are written in form order, and each row's global variable is written after its
        // object.
        if (row.kind == ObjectKind::Barcode) {
            writeBarcodeRow(document, row, context);
        } else {
            writeTextRow(document, row, context);
        }
        writeGlobalOf(document, row, context);
    }
}

std::optional<VariableEntry> askVariableEntry(const document::LabelDocument& document,
                                              VariableEntryWindow& window) {
    VariableEntry entry(document);
    // An entry with no rows skips the form and counts as confirmed, so printing still follows.
    if (!entry.rows().empty() && !window.show(entry)) return std::nullopt;
    return entry;
}

bool runVariableEntry(document::LabelDocument& document, VariableEntryWindow& window,
                      const EvaluationContext& context) {
    const std::optional<VariableEntry> entry = askVariableEntry(document, window);
    if (!entry) return false;
    writeEntryBack(document, *entry, context);
    return true;
}

void printEnteredLabel(document::LabelDocument& document, std::int32_t quantity,
                       LabelPrinting& printing, const EvaluationContext& context) {
    // With a data source, the record choice runs first and a cancel there stops the run; when it
    // succeeds, the label is still evaluated and printed below.
    if (printing.hasDataSource() && !printing.printChosenRecords()) return;
    // This runs after the entered values are in the label, so contents derived from them follow
    // them.
    evaluateDependents(document, std::nullopt, context);
    // For example, a quantity of 3 prints 3 labels without a dialog, while 0 or -1 opens the print
    // dialog.
    if (quantity > 0) {
        printing.printWithoutDialog(quantity);
    } else {
        printing.printWithDialog();
    }
}

void variablePrint(document::LabelDocument& document, std::int32_t quantity,
                   const VariablePrintPorts& ports) {
    if (runVariableEntry(document, ports.entryWindow, ports.evaluation))
        printEnteredLabel(document, quantity, ports.printing, ports.evaluation);
}

}  // namespace labrix::variables
