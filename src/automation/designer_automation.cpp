/*
 * Turns each automation method name into a handler that works on the designer's windows:
 * addHandlers fills handlers_ once at construction, and call looks a name up and runs its handler
 * with the already unpacked arguments. Handlers read arguments by position. Most act on the active
 * label window through active(); others act on a window addressed by a handle that openLabel gave
 * out and labels_ keeps. Out values come back as a QVariantList. Each failure is thrown as
 * AutomationFailure with a short English message, which the server turns into the failure reply.
 */
#include "automation/designer_automation.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <string>

#include "automation/automation_failure.h"
#include "automation/object_changes.h"
#include "document/edits.h"
#include "format/printer_properties.h"
#include "print/database_printing.h"
#include "print/label_printing.h"
#include "print/printer_selection.h"
#include "ui/clipboard_exchange.h"
#include "ui/label_window.h"
#include "ui/main_window.h"
#include "ui/print_with_progress.h"
#include "ui/printer_properties_dialog.h"
#include "ui/texts.h"
#include "ui/variable_entry_form.h"
#include "ui/variable_print_command.h"

namespace labrix::automation {

namespace {

using document::ObjectKind;

constexpr const char* kNoWindow = "no label window is active";
constexpr const char* kNoDisplay = "the call opens a dialog, and the designer has no display";

template <typename T>
T argument(const QVariantList& arguments, int index) {
    // Relies on the server's signature check for the argument count and types; qvariant_cast
    // converts the stored value to T.
    return qvariant_cast<T>(arguments.at(index));
}

QVariantList none() {
    return {};
}

void requireDisplay() {
    if (!DesignerAutomation::hasDisplay()) throw AutomationFailure(kNoDisplay);
}

void requireTurn(std::int32_t turn) {
    if (turn < 0 || turn > 3) throw AutomationFailure("the direction must be from 0 to 3");
}

// Prints as the menu's print commands do; fails when the print did not reach the printer.
void printFromWindow(ui::LabelWindow& window, session::PrintProcedure print) {
    // Refuses a call that arrives while this window's own print is still running.
    if (window.printing()) throw AutomationFailure("the label is printing already");
    ui::printWithProgress(window, std::move(print));
    const print::PrintTally& tally = window.session().tally();
    // The session's tally is read after the print, and its failure text is appended to the
    // message.
    if (tally.failed()) throw AutomationFailure("the print failed: " + tally.failure());
}

// Adds the object to the selection; the frame becomes the union of every selected object.
void select(ui::LabelWindow& window, ObjectKind kind, std::int32_t number) {
    const document::ObjectRef ref = objectRef(window, kind, number);
    std::vector<document::ObjectId> ids = window.selection().ids();
    const document::ObjectId id = window.document().idOf(ref);
    // An object that is already selected is not added twice, so selecting it again leaves the
    // selection unchanged.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    window.selectObjects(ids);
}

// The frame of the label window in the main window's area.
QMdiSubWindow& frameOf(ui::LabelWindow& window) {
    auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    // A label window outside a QMdiSubWindow cannot be activated or closed as a frame, so such
    // calls fail here.
    if (sub == nullptr) throw AutomationFailure("the label window has no frame");
    return *sub;
}

std::int32_t numberNamed(const document::LabelDocument& label, char kind, const std::string& name) {
    const auto first = [&](const auto& objects) {
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i].strings.Bezeichnung == name) return static_cast<std::int32_t>(i + 1);
        return 0;
    };
    if (kind == 'B') return first(label.barcodes);
    if (kind == 'T') return first(label.texts);
    // Only 'B' and 'T' are searched; any other kind gives 0, which GetNumber reports as a failure.
    return 0;
}

}  // namespace

DesignerAutomation::DesignerAutomation(ui::MainWindow& main) : main_(main) {
    addHandlers();
}

bool DesignerAutomation::hasDisplay() {
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms show nothing, so they count as having no display; every
    // other platform counts as having one.
    return platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

QVariantList DesignerAutomation::call(std::string_view method, const QVariantList& arguments) {
    const auto handler = handlers_.find(method);
    if (handler == handlers_.end()) throw AutomationFailure("no such method");
    return handler->second(arguments);
}

ui::LabelWindow& DesignerAutomation::active() const {
    ui::LabelWindow* window = main_.activeLabel();
    if (window == nullptr) throw AutomationFailure(kNoWindow);
    return *window;
}

ui::LabelWindow& DesignerAutomation::labelOf(std::uint32_t handle) const {
    const auto found = labels_.find(handle);
    // A handle whose window has since been destroyed reads as null and fails like an unknown
    // handle; its entry stays in labels_.
    if (found == labels_.end() || found->second.isNull())
        throw AutomationFailure("no label window has handle " + std::to_string(handle));
    return *found->second;
}

QVariantList DesignerAutomation::openLabel(const QString& fileName, bool openDialog) {
    std::filesystem::path path = fileName.toStdString();
    if (openDialog) {
        requireDisplay();
        const std::optional<std::filesystem::path> chosen = main_.chooseLabelFile(fileName);
        if (!chosen) throw AutomationFailure("the open dialog was cancelled");
        path = *chosen;
    } else if (!QFileInfo(fileName).isFile()) {
        throw AutomationFailure("no label file " + fileName.toStdString());
    }
    const qsizetype before = main_.labelWindows().size();
    // Success is judged by the window count as well as the return value: 2 windows before and 3
    // after means the new window is the last one listed, and it gets the next handle.
    if (!main_.openLabelFile(path) || main_.labelWindows().size() == before)
        throw AutomationFailure("the label file could not be read");
    // Handles count up from the last one given out, so this object never reuses one.
    labels_[++lastHandle_] = main_.labelWindows().back();
    return {QVariant::fromValue(lastHandle_)};
}

// With a display a changed label asks whether to save it, as closing it by hand does; without
// one nobody could answer, and the client's changes go with the window.
void DesignerAutomation::closeLabel(ui::LabelWindow& window) {
    if (window.printing()) throw AutomationFailure("the label is printing");
    QMdiSubWindow& sub = frameOf(window);
    if (!hasDisplay()) {
        delete &sub;
        return;
    }
    // close() returns false when the window stays open, for example when the save question is
    // cancelled.
    if (!sub.close()) throw AutomationFailure("the label window stays open");
}

void DesignerAutomation::copyToClipboard(bool wholeLabel) {
    ui::LabelWindow& window = active();
    const std::vector<document::ObjectId> selected = window.selection().ids();
    // The whole label is copied by temporarily selecting every object in label.order.
    if (wholeLabel) {
        std::vector<document::ObjectId> all;
        const document::LabelDocument& label = window.document();
        for (const document::ObjectRef& ref : label.order) all.push_back(label.idOf(ref));
        window.selectObjects(all);
    }
    const bool copied = ui::copySelection(window);
    // The previous selection is restored before any failure is thrown, so the window's selection
    // is the same after the call either way.
    if (wholeLabel) window.selectObjects(selected);
    if (!copied) throw AutomationFailure("nothing to copy");
}

void DesignerAutomation::addHandlers() {
    // Builds a handler from a pointer to one of the document's object lists; the handler returns
    // that list's size in the active window.
    const auto count = [this](auto table) {
        return [this, table](const QVariantList&) -> QVariantList {
            return {static_cast<int>((active().document().*table).size())};
        };
    };
    // selecting, reading and writing each bind an object kind into a handler that takes the object
    // number from argument 0; writing also takes the record from argument 1.
    const auto selecting = [this](ObjectKind kind) {
        return [this, kind](const QVariantList& a) {
            select(active(), kind, argument<int>(a, 0));
            return none();
        };
    };
    const auto reading = [this](ObjectKind kind) {
        return [this, kind](const QVariantList& a) -> QVariantList {
            return {objectRecord(active(), kind, argument<int>(a, 0))};
        };
    };
    const auto writing = [this](ObjectKind kind) {
        return [this, kind](const QVariantList& a) {
            setObjectRecord(active(), kind, argument<int>(a, 0), argument<QVariantMap>(a, 1));
            return none();
        };
    };
    handlers_ = {
        {"OpenLabel",
         [this](const QVariantList& a) {
             return openLabel(argument<QString>(a, 0), argument<bool>(a, 1));
         }},
        {"SetChild",
         [this](const QVariantList& a) {
             QMdiSubWindow& sub = frameOf(labelOf(argument<uint>(a, 0)));
             // A minimized frame is restored first, so the window being activated can be seen.
             if (sub.isMinimized()) sub.showNormal();
             main_.area().setActiveSubWindow(&sub);
             return none();
         }},
        {"ToClipboard",
         [this](const QVariantList& a) {
             copyToClipboard(argument<bool>(a, 0));
             return none();
         }},
        {"GetBarcodeCount", count(&document::LabelDocument::barcodes)},
        {"GetTextCount", count(&document::LabelDocument::texts)},
        {"GetGrafikCount", count(&document::LabelDocument::graphics)},
        {"GetObjectCount", count(&document::LabelDocument::shapes)},
        {"DelSelection",
         [this](const QVariantList&) {
             active().selectObjects({});
             return none();
         }},
        {"SelectBarcode", selecting(ObjectKind::Barcode)},
        {"SelectGrafik", selecting(ObjectKind::Graphic)},
        {"SelectText", selecting(ObjectKind::Text)},
        {"SelectObject", selecting(ObjectKind::Shape)},
        {"ChangeBarcode",
         [this](const QVariantList& a) {
             changeBarcode(active(), argument<int>(a, 0), argument<QString>(a, 1),
                           argument<bool>(a, 2));
             return none();
         }},
        {"ChangeText",
         [this](const QVariantList& a) {
             changeText(active(), argument<int>(a, 0), argument<QString>(a, 1),
                        argument<bool>(a, 2));
             return none();
         }},
        {"ChangeGrafik",
         [this](const QVariantList& a) {
             changeGraphic(active(), argument<int>(a, 0), argument<QString>(a, 1),
                           argument<bool>(a, 2));
             return none();
         }},
        {"VariablePrinting",
         [this](const QVariantList&) {
             // active() runs before requireDisplay, so a missing window is reported before a
             // missing display.
             ui::LabelWindow& window = active();
             requireDisplay();
             ui::printVariableData(window, window.context());
             return none();
         }},
        {"PrintLabel",
         [this](const QVariantList& a) {
             ui::LabelWindow& window = active();
             const int quantity = argument<int>(a, 0);
             const bool dialog = argument<bool>(a, 1);
             // A print with only a quantity needs no display; only the dialog variant does.
             if (dialog) requireDisplay();
             printFromWindow(window, [quantity, dialog](print::DatabaseWindow& label) {
                 print::printLabels(label.print, label.dialog, dialog, quantity);
             });
             return none();
         }},
        {"PrintDatabase",
         [this](const QVariantList&) {
             ui::LabelWindow& window = active();
             // A label that names no data source has no records to print, so the call fails before
             // any print starts.
             if (window.document().databaseLink.databaseName.empty())
                 throw AutomationFailure("the label names no data source");
             printFromWindow(window, [](print::DatabaseWindow& label) {
                 print::printDatabaseRecords(label, 0, false, 0);
             });
             return none();
         }},
        {"CloseLabel",
         [this](const QVariantList& a) {
             closeLabel(labelOf(argument<uint>(a, 0)));
             return none();
         }},
        {"Darstellung",
         [this](const QVariantList& a) {
             // Any value other than 1 or 2, including 0 and out-of-range values, restores the
             // normal state.
             switch (argument<int>(a, 0)) {
                 case 1: main_.showMaximized(); break;
                 case 2: main_.showMinimized(); break;
                 default: main_.showNormal();
             }
             return none();
         }},
        {"SetPrinter",
         [this](const QVariantList& a) -> QVariantList {
             ui::LabelWindow& window = active();
             print::PrinterPort& printers = window.context().printer;
             // The name is converted to code page 1252 before the lookup; an unknown printer is
             // answered with 0, not a failure.
             const int index = print::findPrinter(printers, ui::toCp1252(argument<QString>(a, 0)));
             if (index < 0) return {0};
             // The sheet format is changed on a copy and then applied through the window's
             // history, not changed in place.
             format::SheetFormat sheet = window.document().sheetFormat;
             print::chooseListedPrinter(sheet, printers, index);
             document::changeSheetFormat(window.history(), sheet);
             return {1};
         }},
        {"GetNumber",
         [this](const QVariantList& a) -> QVariantList {
             // The kind byte, 'B' or 'T', is passed to numberNamed as a char.
             const char kind = static_cast<char>(argument<uchar>(a, 0));
             const std::int32_t number =
                 numberNamed(active().document(), kind, ui::toCp1252(argument<QString>(a, 1)));
             if (number == 0) throw AutomationFailure("no object of this kind has this name");
             return {number};
         }},
        {"PrintAtPosition",
         [this](const QVariantList& a) -> QVariantList {
             ui::LabelWindow& window = active();
             const int quantity = argument<int>(a, 0);
             const int position = argument<int>(a, 1);
             const int turn = argument<int>(a, 2);
             // Both values are checked before printing, so a bad direction or a negative position
             // starts no print.
             requireTurn(turn);
             if (position < 0) throw AutomationFailure("the position must not be negative");
             // Stays 0 unless the print procedure runs; otherwise it holds what printLabelsAt
             // returns, which is sent back as StartPos.
             std::int32_t next = 0;
             printFromWindow(window, [&next, quantity, position, turn](print::DatabaseWindow& l) {
                 next = print::printLabelsAt(l.print, quantity, position, turn);
             });
             return {next};
         }},
        {"GetDirection",
         [this](const QVariantList&) -> QVariantList {
             return {active().document().sheetFormat.Ausrichtung};
         }},
        {"PrintDialog",
         [this](const QVariantList&) {
             ui::LabelWindow& window = active();
             print::PrinterPort& printers = window.context().printer;
             // The printer is looked up before the display check, so a printer that is not
             // installed is reported even without a display.
             const int index = print::findPrinter(
                 printers, print::sheetPrinter(window.document().sheetFormat).device);
             if (index < 0) throw AutomationFailure("the label's printer is not installed");
             requireDisplay();
             // The label's printer is selected first, so the capability queries in the lambda
             // answer for that printer.
             printers.selectIndex(index);
             ui::showPrinterProperties(
                 &window, format::printerPropertyLines([&printers](format::DeviceCapability c) {
                     return printers.capability(c);
                 }));
             return none();
         }},
        {"ShowVariableForm",
         [this](const QVariantList&) {
             ui::LabelWindow& window = active();
             // The form exists only for this call; enterVariables returning false is reported as a
             // cancelled entry.
             ui::EntryFormWindow form(&window);
             if (!window.session().enterVariables(form))
                 throw AutomationFailure("the variable entry was cancelled");
             return none();
         }},
        {"GetTextObject", reading(ObjectKind::Text)},
        {"GetBarcodeObject", reading(ObjectKind::Barcode)},
        {"GetGraficObject", reading(ObjectKind::Graphic)},
        {"SetTextObject", writing(ObjectKind::Text)},
        {"SetBarcodeObject", writing(ObjectKind::Barcode)},
        {"SetGraficObject", writing(ObjectKind::Graphic)},
    };
}

}  // namespace labrix::automation
