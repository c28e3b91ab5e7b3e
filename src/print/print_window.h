#pragma once

#include <cstdint>
#include <string>

#include "base/message_port.h"
#include "document/label_document.h"
#include "print/print_tally.h"
#include "print/printer_port.h"
#include "canvas/canvas.h"
#include "evaluation/evaluation_context.h"

namespace labrix::print {

class PrintCancel;

// Draws one object of the document onto the printer page (the renderer's drawObject on a
// page) at the printer's resolution, turned by the print turn.
class ObjectDrawing {
public:
    virtual ~ObjectDrawing() = default;
    virtual void draw(document::LabelDocument& document, document::ObjectRef ref,
                      render::Canvas& canvas, std::int32_t printTurn,
                      std::int32_t pixelsPerInch) = 0;
};

// What one print asks for: the labels to print and the turn of the printout; and, once the
// print has asked its printer, the resolution it draws at.
struct PrintOrder {
    std::int32_t quantity = 0;
    std::int32_t turn = 0;
    std::int32_t pixelsPerInch = 0;
};

// The label window around the document being printed.
class WindowPort {
public:
    virtual ~WindowPort() = default;
    // The window caption: the title of every printer document.
    virtual std::string caption() const = 0;
    virtual void clearSelection() = 0;
};

// The automatic-print timer of a label window.
class AutoPrintTimer {
public:
    virtual ~AutoPrintTimer() = default;
    virtual bool isRunning() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// Everything a print job of one label window works with.
struct PrintWindow {
    document::LabelDocument& document;
    PrinterPort& printer;
    ObjectDrawing& drawing;
    WindowPort& window;
    base::MessagePort& messages;
    variables::EvaluationContext evaluation;  // at the window's resolution
    PrintTally& tally;  // of the print run under way
    PrintOrder order{};
    PrintCancel* cancel = nullptr;  // nothing: the run cannot be cancelled
};

}  // namespace labrix::print
