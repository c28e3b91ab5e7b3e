#pragma once

#include <cstdint>
#include <optional>

#include "document/label_document.h"
#include "evaluation/evaluation_context.h"
#include "evaluation/variable_entry.h"

namespace labrix::variables {

// The form "Variable Daten eingeben" (the window: grid, edit field, buttons, position).
class VariableEntryWindow {
public:
    virtual ~VariableEntryWindow() = default;
    // Shows the form modally over the entry and drives it: keys, clicks on composite rows, and
    // OK, which closes the form only when entry.accept() allows. True when closed with OK.
    virtual bool show(VariableEntry& entry) = 0;
};

// Printing a label window.
class LabelPrinting {
public:
    virtual ~LabelPrinting() = default;
    virtual bool hasDataSource() = 0;
    // The record choice and database printing of "Sätze wählen"; false when cancelled there.
    virtual bool printChosenRecords() = 0;
    // The print job with the print dialog, opened with the quantity 1.
    virtual void printWithDialog() = 0;
    // The print job without dialog: quantity labels from the first label position, unturned.
    virtual void printWithoutDialog(std::int32_t quantity) = 0;
};

struct VariablePrintPorts {
    VariableEntryWindow& entryWindow;
    LabelPrinting& printing;
    EvaluationContext evaluation;
};

// The values typed in the form become the contents of the objects with source "Benutzer", rows
// in form order: a barcode takes its value (and `DatenLaenge`) and is measured at the printer's
// resolution into a box of `BarHoehe` by `BarBreite` (x 1.1 for `Darstellung` "Drucker"), which
// gives its new `BarBreite` and `BarHoehe`; a text takes its value, `Zeilen` and measured size.
// Each writes its global variable when `Global` is set.
void writeEntryBack(document::LabelDocument& document, const VariableEntry& entry,
                    const EvaluationContext& context);

// Asks for the values of the objects with source "Benutzer": the confirmed entry, which has no
// rows when there is nothing to ask (no form is shown then); nothing when the form was
// cancelled.
std::optional<VariableEntry> askVariableEntry(const document::LabelDocument& document,
                                              VariableEntryWindow& window);

// askVariableEntry, and writeEntryBack when confirmed. False when the form was cancelled; the
// document is unchanged then.
bool runVariableEntry(document::LabelDocument& document, VariableEntryWindow& window,
                      const EvaluationContext& context);

// What the variable print does once the values are in: the record choice and database printing
// first when the label has a data source (cancelling there ends it); then every dependent
// content is evaluated and the label printed: quantity labels without dialog, or with the print
// dialog when quantity is 0 or less.
void printEnteredLabel(document::LabelDocument& document, std::int32_t quantity,
                       LabelPrinting& printing, const EvaluationContext& context);

// The variable print: runVariableEntry, then, when confirmed, printEnteredLabel.
void variablePrint(document::LabelDocument& document, std::int32_t quantity,
                   const VariablePrintPorts& ports);

}  // namespace labrix::variables
