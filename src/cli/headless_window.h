#pragma once

#include <string>

#include "cli/stream_messages.h"
#include "platform/printer_measurer.h"
#include "print/renderer_drawing.h"
#include "session/label_session.h"
#include "session/unanswered_windows.h"

namespace labrix::cli {

// A label window without a display, as a session needs one: objects are drawn by the renderer,
// messages go to stderr, there is no timer, and nobody answers a dialog
// (the headless commands never open one).
class HeadlessWindow final : private print::WindowPort {
public:
    // Texts are measured with the fonts of a page at the printer's resolution.
    HeadlessWindow(print::PrinterPort& printer, std::string caption);

    session::SessionPorts ports();

private:
    std::string caption() const override { return caption_; }
    void clearSelection() override {}

    print::PrinterPort& printer_;
    std::string caption_;
    StreamMessages messages_;
    print::RendererDrawing drawing_{messages_};
    platform::PrinterMeasurer measuring_;
    session::UnansweredWindows unanswered_;
};

}  // namespace labrix::cli
