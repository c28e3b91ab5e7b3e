#pragma once

#include "base/message_port.h"
#include "print/print_window.h"
#include "render/object_renderer.h"

namespace labrix::print {

// Draws through the object renderer with the view a print uses (no rulers).
class RendererDrawing final : public ObjectDrawing {
public:
    explicit RendererDrawing(base::MessagePort& messages) : messages_(messages) {}
    void draw(document::LabelDocument& document, document::ObjectRef ref, render::Canvas& canvas,
              std::int32_t printTurn, std::int32_t pixelsPerInch) override;

private:
    base::MessagePort& messages_;
    render::WindowView view_;
};

}  // namespace labrix::print
