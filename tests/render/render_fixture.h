#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/message_port.h"
#include "document/label_document.h"
#include "canvas/recording_canvas.h"
#include "render/object_renderer.h"

namespace labrix::render {

// A message port for drawings that must not report anything.
class NoMessages final : public base::MessagePort {
public:
    base::Answer show(base::MessageKind, std::string_view text, base::Buttons) override {
        ADD_FAILURE() << "unexpected message: " << text;
        return base::Answer::Ok;
    }
};

// A document drawn at 120 dots per inch on a recording canvas. The window is scrolled
// so that document pixels are window pixels: scroll position 142 shows document pixel
// 1420 - 1417 = 3 at the ruler edge, 3 pixels from the window's edge.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() { reset(); }

    // A fresh document, canvas and window, for each case of a table.
    void reset() {
        document = {};
        canvas = RecordingCanvas(120);
        view = WindowView{};
        view.scrollX = view.scrollY = 142;
        view.rulerLeft = view.rulerTop = 3;
    }

    std::int32_t addText(const std::string& content, double x, double y, double size) {
        document::TextObject text;
        text.strings.Text = content;
        text.layout.XPos = x;
        text.layout.YPos = y;
        text.layout.SchriftGroesse = size;
        text.layout.Breite = 50.0;
        text.layout.Zeilenabstand = 20;
        text.layout.Farbe = 0x0000FF;
        text.layout.TextBreite = 30.0;
        text.layout.TextHoehe = size;
        return append(document::ObjectKind::Text, text);
    }

    std::int32_t addShape(double x, double y, double width, double height,
                          document::ObjectKind kind = document::ObjectKind::Shape) {
        document::OBJEKTZEICHEN shape;
        shape.XPos = x;
        shape.YPos = y;
        shape.Breite = width;
        shape.Hoehe = height;
        shape.Strichstaerke = 0.1;
        shape.RandFarbe = 0x00FF00;
        shape.InnenFarbe = 0xFF0000;
        return append(kind, shape);
    }

    template <typename Records>
    std::int32_t append(document::ObjectKind kind, Records records) {
        const std::int32_t index = document.appendLoadedObject(kind, std::move(records));
        document.order.push_back(document::ObjectRef{kind, {}, index});
        return index;
    }

    Measurement draw(document::ObjectKind kind, std::int32_t index,
                     DrawMode mode = DrawMode::Draw) {
        DrawRequest request;
        request.mode = mode;
        return draw(kind, index, request);
    }
    Measurement draw(document::ObjectKind kind, std::int32_t index, const DrawRequest& request) {
        return drawObject(document, document::ObjectRef{kind, {}, index}, request, target);
    }

    document::LabelDocument document;
    RecordingCanvas canvas{120};
    WindowView view;
    NoMessages messages;
    DrawTarget target{canvas, view, messages, {.pixelsPerInch = 120}};
};

}  // namespace labrix::render
