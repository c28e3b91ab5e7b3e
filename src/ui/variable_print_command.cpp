/*
 * Runs the variable print for a label window and then for each label of its group.
 * printVariableData wraps the active window in WindowLabel and hands variablePrintCommand a
 * HiddenWindowLoader, which resolves group paths against the directory of the window's file. Each
 * loaded label gets a LabelWindow that is never shown, owned by a HiddenLabel. It prints along the
 * same WindowLabel path: the session asks for values through an EntryFormWindow and, if it returns
 * a procedure, prints with progress.
 */
#include "ui/variable_print_command.h"

#include <memory>
#include <optional>
#include <utility>

#include "base/clock.h"
#include "document/label_file_printer.h"
#include "evaluation/label_group_print.h"
#include "print/printer_selection.h"
#include "session/label_loading.h"
#include "ui/label_window.h"
#include "ui/print_with_progress.h"
#include "ui/variable_entry_form.h"

namespace labrix::ui {

namespace {

// A label of the group that cannot be loaded is skipped without a word.
class SilentMessages final : public base::MessagePort {
public:
    // Every message is answered Ok without being shown.
    base::Answer show(base::MessageKind, std::string_view, base::Buttons) override {
        return base::Answer::Ok;
    }
};

// A label window printing through its session; the entry form opens over formParent.
class WindowLabel final : public variables::VariablePrintLabel {
public:
    WindowLabel(LabelWindow& window, QWidget* formParent)
        : window_(window), formParent_(formParent) {}

    void variablePrint(std::int32_t quantity) override {
        EntryFormWindow form(formParent_);
        // Printing happens only when the session returns a procedure; an empty result prints
        // nothing.
        if (std::optional<session::PrintProcedure> print =
                window_.session().askVariables(quantity, form))
            printWithProgress(window_, std::move(*print));
    }

private:
    LabelWindow& window_;
    QWidget* formParent_;
};

// A label of the group in a label window of its own that is never shown.
class HiddenLabel final : public variables::VariablePrintLabel {
public:
    HiddenLabel(std::unique_ptr<LabelWindow> window, QWidget* formParent)
        : window_(std::move(window)), label_(*window_, formParent) {}

    void variablePrint(std::int32_t quantity) override { label_.variablePrint(quantity); }

private:
    std::unique_ptr<LabelWindow> window_;
    WindowLabel label_;
};

class HiddenWindowLoader final : public variables::GroupLabelLoader {
public:
    HiddenWindowLoader(DesignerContext& context, std::filesystem::path directory,
                       QWidget* formParent)
        : context_(context), directory_(std::move(directory)), formParent_(formParent) {}

    std::unique_ptr<variables::VariablePrintLabel> load(
        const std::filesystem::path& file) override {
        const std::filesystem::path path = directory_ / file;  // an absolute file stays as it is
        SilentMessages silent;
        session::LoadedLabel loaded;
        try {
            loaded = session::loadLabelFile(path, context_.settings, silent, base::SystemClock());
        } catch (const session::LabelLoadError&) {
            return nullptr;
        }
        print::PrinterSelection printers(context_.printer);
        document::selectStoredPrinter(loaded.document.sheetFormat, printers);
        // Read before loaded.document is moved into the window.
        const bool namesDatabase = !loaded.document.databaseLink.databaseName.empty();
        auto window = std::make_unique<LabelWindow>(context_, std::move(loaded.document), nullptr);
        window->setFilePath(path);  // the caption: the title of its printer documents
        if (namesDatabase) window->session().openDataSource();
        return std::make_unique<HiddenLabel>(std::move(window), formParent_);
    }

private:
    DesignerContext& context_;
    std::filesystem::path directory_;
    QWidget* formParent_;
};

}  // namespace

void printVariableData(LabelWindow& window, DesignerContext& context) {
    WindowLabel active(window, &window);
    // Hidden labels also open their entry forms over the active window.
    HiddenWindowLoader loader(context, window.filePath().parent_path(), &window);
    variables::variablePrintCommand(active, window.document().labelGroup, loader);
}

}  // namespace labrix::ui
