#pragma once

#include <optional>

#include "print/database_window.h"
#include "print/print_dialog_port.h"
#include "print/print_window.h"

namespace labrix::session {

// The windows a print asks through, where nobody answers them: the print dialog and the record
// browser are cancelled, and automatic printing never runs. Headless tools print without them,
// and the designer until it shows them.
class UnansweredWindows final : public print::AutoPrintTimer,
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

}  // namespace labrix::session
