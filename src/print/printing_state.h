#pragma once

#include "document/label_document.h"

namespace labrix::print {

// Puts the document's resolution back at rest: the window's, from the zoom.
void ReturnToRest(document::LabelDocument& document);

// A print measures and draws at the printer's resolution; while this lives the document may
// take it, and on every way out, a failure included, it returns to rest.
class PrintingState {
public:
    explicit PrintingState(document::LabelDocument& document) : document_(document) {}
    ~PrintingState() { ReturnToRest(document_); }
    PrintingState(const PrintingState&) = delete;
    PrintingState& operator=(const PrintingState&) = delete;

private:
    document::LabelDocument& document_;
};

}  // namespace labrix::print
