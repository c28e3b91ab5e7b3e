#pragma once

#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "document/editing_ports.h"
#include "document/object_kind.h"
#include "editing/arrange.h"
#include "editing/selection.h"
#include "platform/printer_measurer.h"
#include "print/renderer_drawing.h"
#include "render/window_view.h"
#include "session/label_session.h"
#include "session/unanswered_windows.h"
#include "ui/message_boxes.h"
#include "ui/object_prompts.h"
#include "ui/print_dialog.h"
#include "ui/record_browser_dialog.h"

class QScrollBar;
class QToolButton;

namespace labrix::ui {

class LabelCanvas;
class RulerBar;

// What a click in a label inserts: nothing (the pointer), or an object of a kind.
enum class InsertMode { Pointer, Text, Barcode, Graphic, Shape, Frame };

// What every label window of the designer shares.
struct DesignerContext {
    print::PrinterPort& printer;
    session::SessionSettings settings;
    const datasource::DriverRegistry& drivers;
    std::filesystem::path presetDirectory;     // of the sheet format presets
    app::TFormPosReg* windowPlaces = nullptr;  // where windows that keep their place keep it
};

// One open label: its session, how it is shown (zoom, scroll, rulers, selection) and the
// editing commands the main window runs on it.
class LabelWindow final : public QWidget,
                          private print::WindowPort,
                          private document::ChangeListener,
                          private document::DependentContents {
    Q_OBJECT

public:
    LabelWindow(DesignerContext& context, document::LabelDocument document, QWidget* parent);
    ~LabelWindow() override;

    DesignerContext& context() { return context_; }
    document::LabelDocument& document() { return session_->document(); }
    document::EditHistory& history() { return session_->history(); }
    session::LabelSession& session() { return *session_; }
    base::MessagePort& messages() { return messages_; }
    RecordBrowserView& recordBrowser() { return browserView_; }
    document::EditingPorts editingPorts() { return {messages_, prompts_, this}; }
    // Contents are evaluated as the printer measures them, with the global variables in force.
    variables::EvaluationContext evaluation();

    // The file the label was loaded from or saved to; empty for a new label.
    const std::filesystem::path& filePath() const { return filePath_; }
    void setFilePath(std::filesystem::path path);
    bool isModified() const { return modified_; }
    // Saves under path (".etk" appended when missing); false when it failed (the user was told).
    bool saveAs(const std::filesystem::path& path);

    const render::WindowView& view() const { return view_; }
    editing::Selection& selection() { return selection_; }
    std::int32_t pixelsPerInch() const;
    std::int32_t printerPixelsPerInch() const { return printerPixelsPerInch_; }
    // Texts and barcodes are measured on it as the printer would draw them.
    render::Canvas& printerCanvas() { return measuring_.canvas(); }
    variables::ObjectMeasurer& measurer() { return measuring_.measurer(); }

    void setZoom(std::int32_t zoomPercent);
    void setRulersShown(bool shown);
    void setFormatFramesShown(bool shown);
    void setInsertMode(InsertMode mode);
    InsertMode insertMode() const { return insertMode_; }
    void setEditingLocked(bool locked) { editingLocked_ = locked; }
    bool editingLocked() const { return editingLocked_; }
    // While a print of the label runs the window stays open.
    void setPrinting(bool printing) { printing_ = printing; }
    bool printing() const { return printing_; }

    void undo();
    void redo();
    void deleteSelection();
    // The top-left corner of the visible part of the label, in millimetres.
    std::pair<double, double> visibleOrigin() const;
    // Selects exactly these objects (a paste, an undo), dropping what was selected.
    void selectObjects(const std::vector<document::ObjectId>& ids);
    void clearSelection() override;
    void align(editing::AlignAxis axis, editing::AlignMode mode);
    void turnSelection(std::int32_t direction);
    void turnLabel();
    void reorderSelected(bool toFront);
    void duplicateSelectionInLabels();
    void editFirstSelected();
    void repaintLabel();

    // The selection frame's top-left corner in millimetres.
    std::pair<double, double> selectionOriginMm() const;
    // Label pixels to millimetres at the window's zoom.
    double toMm(std::int32_t labelPixels) const;

    LabelCanvas& canvas() { return *canvas_; }
    RulerBar& topRuler() { return *topRuler_; }
    RulerBar& leftRuler() { return *leftRuler_; }

signals:
    // The selection, the history or the document changed: the main window updates its commands.
    void stateChanged();
    // A context-menu paste at a point of the label, in millimetres.
    void pasteRequested(double xMm, double yMm);
    void copyRequested();
    void cutRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string caption() const override;
    void documentChanged(const document::LabelDocument& document,
                         const document::DocumentChange& change) override;
    void refresh(document::LabelDocument& document, document::ObjectRef changed) override;
    void updateScrollRanges();
    void scrollTo(std::int32_t x, std::int32_t y);
    void layoutRulers();
    void selectionChanged();
    // Selects the objects the last change inserted or changed.
    void selectChanged();
    friend class LabelCanvas;

    DesignerContext& context_;
    MessageBoxes messages_;
    std::int32_t printerPixelsPerInch_;
    print::RendererDrawing drawing_;
    platform::PrinterMeasurer measuring_;
    session::UnansweredWindows unanswered_;
    PrintDialogWindow printDialog_;
    ObjectPrompts prompts_;
    RecordBrowserView browserView_;
    std::unique_ptr<session::LabelSession> session_;

    std::filesystem::path filePath_;
    bool modified_ = false;
    document::DocumentChange lastChange_;
    render::WindowView view_;
    editing::Selection selection_;
    InsertMode insertMode_ = InsertMode::Pointer;
    bool editingLocked_ = false;
    bool printing_ = false;

    LabelCanvas* canvas_;
    RulerBar* topRuler_;
    RulerBar* leftRuler_;
    QToolButton* turnButton_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};

}  // namespace labrix::ui
