#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "document/geometry.h"
#include "format/fixed_text.h"
#include "format/paper_source.h"
#include "print/database_window.h"
#include "print/print_window.h"
#include "print/printer_port.h"
#include "canvas/recording_canvas.h"
#include "render/units.h"
#include "support/scripted_messages.h"
#include "support/temporary_directory.h"
#include "evaluation/evaluation_doubles.h"

namespace labrix::testing {

// Names parameterised cases by their name member.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// A printer system in memory: two installed printers, every document with its pages kept for
// inspection. beginDocument can be made to fail.
class FakePrinter final : public print::PrinterPort {
public:
    enum class State { Open, Ended, Aborted };
    struct Document {
        std::string title;
        int copies = 0;
        std::string device;
        print::DeviceMode mode;
        State state = State::Open;
        std::vector<std::unique_ptr<render::RecordingCanvas>> pages;
    };

    std::vector<print::PrinterName> installed{{"Etiketten", "ZDesigner", "USB001"},
                                              {"PDF", "Labrix PDF", "pdf:"}};
    std::map<std::string, std::vector<format::Paper>> paperLists{
        {"Etiketten", {{"Letter", 1, 2159, 2794}, {"A4", 9, 2100, 2970}}},
        {"PDF", {{"A4", 9, 2100, 2970}}}};
    int selected = 0;
    int dpi = 254;  // 10 pixels per millimetre
    int failingBegin = -1;  // number of the document (0-based) whose begin fails
    // Number of the document (0-based) lost while finished behind the print: the call after its
    // end throws.
    int lostDocument = -1;
    bool failingSettle = false;
    std::vector<std::size_t> settledAfter;  // the document count at each settleDocuments
    std::vector<Document> documents;

    std::vector<print::PrinterName> printers() override { return installed; }
    int selectedIndex() const override { return selected; }
    void selectIndex(int index) override {
        if (index < 0 || index >= static_cast<int>(installed.size()))
            throw std::out_of_range("no such printer");
        selected = index;
    }
    int defaultIndex() const override { return 1; }
    document::PrinterIdentity printer() const override {
        const print::PrinterName& name = installed[static_cast<std::size_t>(selected)];
        return {name.device, name.driver, name.port, selected + 100};
    }
    void setPrinter(const document::PrinterIdentity& identity) override {
        handedOver.push_back(identity.device);
        for (std::size_t i = 0; i < installed.size(); ++i)
            if (installed[i].device == identity.device) selected = static_cast<int>(i);
    }
    print::DeviceMode deviceMode() const override {
        const auto found = modes.find(selected);
        return found == modes.end() ? print::DeviceMode{} : found->second;
    }
    void setDeviceMode(const print::DeviceMode& mode) override { modes[selected] = mode; }
    int capability(format::DeviceCapability index) const override {
        return index == format::DeviceCapability::LOGPIXELSX ? dpi : 0;
    }
    std::optional<std::vector<format::Paper>> papers(std::string_view device,
                                                     std::string_view) override {
        const auto found = paperLists.find(std::string(device));
        if (found == paperLists.end()) return std::nullopt;
        return found->second;
    }

    void beginDocument(std::string_view title, int copies) override {
        if (inDocument()) throw std::logic_error("document begun twice");
        throwLoss();
        if (static_cast<int>(documents.size()) == failingBegin)
            throw print::PrinterError("spooler refused the job");
        Document& document = documents.emplace_back();
        document.title = title;
        document.copies = copies;
        document.device = printer().device;
        document.mode = deviceMode();
        document.pages.push_back(std::make_unique<render::RecordingCanvas>(dpi));
    }
    void newPage() override {
        open().pages.push_back(std::make_unique<render::RecordingCanvas>(dpi));
    }
    void endDocument() override {
        throwLoss();
        open().state = State::Ended;
        lossPending = static_cast<int>(documents.size()) - 1 == lostDocument;
    }
    void abortDocument() noexcept override {
        if (inDocument()) documents.back().state = State::Aborted;
    }
    void settleDocuments() override {
        settledAfter.push_back(documents.size());
        throwLoss();
        if (failingSettle) throw print::PrinterError("disk full");
    }
    bool inDocument() const override {
        return !documents.empty() && documents.back().state == State::Open;
    }
    render::Canvas& canvas() override { return *open().pages.back(); }

    std::vector<std::string> handedOver;  // devices given to setPrinter

private:
    Document& open() {
        if (!inDocument()) throw std::logic_error("no open document");
        return documents.back();
    }
    void throwLoss() {
        if (!std::exchange(lossPending, false)) return;
        throw print::LostDocumentsError("disk full", 1);
    }
    std::map<int, print::DeviceMode> modes;
    bool lossPending = false;
};

// One drawn object: its content at its anchor in printer pixels.
struct Drawn {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string content;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

// Draws each object as its content (a graphic or shape as its kind and index) at its anchor,
// and remembers the turn and resolution each drawing was given.
class CanvasDrawing final : public print::ObjectDrawing {
public:
    void draw(document::LabelDocument& document, document::ObjectRef ref, render::Canvas& canvas,
              std::int32_t printTurn, std::int32_t pixelsPerInch) override {
        const document::GeometryFields place = document::geometry(document, ref);
        std::string content =
            std::string(1, document::kindLetter(ref.kind)) + std::to_string(ref.index);
        if (ref.kind == document::ObjectKind::Text) content = document.text(ref.index).strings.Text;
        if (ref.kind == document::ObjectKind::Barcode)
            content = document.barcode(ref.index).strings.BarcodeDaten;
        canvas.textOut({render::mmToWholePixels(place.x, pixelsPerInch),
                        render::mmToWholePixels(place.y, pixelsPerInch)},
                       content);
        turns.push_back(printTurn);
        resolutions.push_back(pixelsPerInch);
        if (onDraw) onDraw();
    }

    std::vector<std::int32_t> turns;
    std::vector<std::int32_t> resolutions;
    std::function<void()> onDraw;
};

inline std::vector<Drawn> drawnOn(const FakePrinter::Document& document) {
    std::vector<Drawn> drawn;
    for (const auto& page : document.pages)
        for (const render::RecordedText& text : page->callsOf<render::RecordedText>())
            drawn.push_back({text.origin.x, text.origin.y, text.text});
    return drawn;
}

class FakeWindow final : public print::WindowPort {
public:
    std::string caption() const override { return "Etikett1.ETK"; }
    void clearSelection() override { ++selectionsCleared; }
    int selectionsCleared = 0;
};

class FakeTimer final : public print::AutoPrintTimer {
public:
    bool isRunning() const override { return running; }
    void start() override { running = true; }
    void stop() override { running = false; }
    bool running = true;
};

// Answers the print dialog with a scripted answer (nothing: Cancel) and keeps the requests.
class ScriptedDialog final : public print::PrintDialogPort {
public:
    std::optional<print::PrintDialogAnswer> ask(const print::PrintDialogRequest& request,
                                                format::SheetFormat&) override {
        requests.push_back(request);
        return answer;
    }
    std::optional<print::PrintDialogAnswer> answer;
    std::vector<print::PrintDialogRequest> requests;
};

// A label with one printer, a sheet of 2 columns x 3 rows of 40 x 20 mm labels from (10, 10)
// with gaps of 5 mm across and 2 mm down, and everything a print job talks to.
struct PrintBench {
    PrintBench() {
        format::SheetFormat& sheet = label.document.sheetFormat;
        sheet.AnzahlEtikettenNeben = 2;
        sheet.AnzahlEtikettenUeber = 3;
        sheet.EtikettBreite = 40.0;
        sheet.EtikettHoehe = 20.0;
        sheet.EtikettAbstandLinks = 5.0;
        sheet.EtikettAbstandOben = 2.0;
        sheet.AbstandSeiteLinks = 10.0;
        sheet.AbstandSeiteOben = 10.0;
        sheet.SeitenBreite = 100.0;
        sheet.SeitenHoehe = 80.0;
        format::setFixedText(sheet.DruckerName, "Etiketten");
    }

    // A text at (12 mm, 13 mm): 2 mm right of and 3 mm below the first label's corner.
    document::TextObject& addText(std::string_view content, bool duplicated,
                                  std::int32_t daten = 0) {
        document::TextObject& text = label.addText(content, daten);
        text.layout.XPos = 12.0;
        text.layout.YPos = 13.0;
        text.layout.Duplizieren = duplicated ? 1 : 0;
        return text;
    }
    document::TextObject& addCounter(std::string_view start, std::int32_t changeEvery,
                                     bool duplicated) {
        document::TextObject& counter = addText(start, duplicated, 1);
        counter.layout.AendernAlle = changeEvery;
        counter.layout.Schritt = 1;
        return counter;
    }

    print::PrintWindow window() {
        return {label.document, printer,
                drawing,        frame,
                messages,       {measurer, label.document.pixelsPerInch, globals.path(), {}},
                tally};
    }

    TestLabel label;
    FakePrinter printer;
    CanvasDrawing drawing;
    FakeWindow frame;
    ScriptedMessages messages;
    FakeMeasurer measurer;
    TemporaryDirectory globals;
    print::PrintTally tally;
};

// The 1-based label position of an object drawn at (12 mm, 13 mm) on its label, from where it
// was drawn on the bench's sheet.
inline int positionOf(const Drawn& drawn) {
    const int column = (drawn.x - 120) / 450;
    const int row = (drawn.y - 130) / 220;
    return column * 3 + row + 1;
}

}  // namespace labrix::testing
