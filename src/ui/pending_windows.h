#pragma once

#include "print/database_window.h"
#include "print/print_dialog_port.h"
#include "print/print_window.h"

namespace labrix::ui {

// The windows a print asks through that the designer does not show yet: the print dialog is
// answered with Cancel, the record browser with Cancel, and automatic printing never runs.
class PendingWindows final : public print::AutoPrintTimer,
                             public print::PrintDialogPort,
                             public print::RecordBrowserWindow {
public:
    bool isRunning() const override { return false; }
    void start() override {}
    void stop() override {}
    std::optional<print::PrintDialogAnswer> ask(const print::PrintDialogRequest&,
                                                format::SheetFormat&) override {
        return std::nullopt;
    }
    bool show(datasource::RecordBrowser&) override { return false; }
};

}  // namespace labrix::ui
