/*
 * Builds the window a headless session needs and hands out its parts as session ports; the three
 * dialog ports all share the one unanswered_ object, and the window itself is passed as the window
 * port.
 */
#include "cli/headless_window.h"

namespace labrix::cli {

HeadlessWindow::HeadlessWindow(print::PrinterPort& printer, std::string caption)
    : printer_(printer),
      caption_(std::move(caption)),
      measuring_(printer.pixelsPerInchX(), messages_) {}

session::SessionPorts HeadlessWindow::ports() {
    return {messages_,   printer_,    drawing_,   measuring_.measurer(), *this,
            unanswered_, unanswered_, unanswered_};
}

}  // namespace labrix::cli
