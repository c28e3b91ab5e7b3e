#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include "document/edits.h"
#include "document/geometry.h"
#include "document/templates.h"
#include "render/object_rect.h"
#include "render/units.h"
#include "support/temporary_directory.h"
#include "ui/label_canvas.h"
#include "ui/label_window.h"
#include "ui/main_window.h"

namespace labrix::ui::testing {

// One QApplication for the whole binary, offscreen, with a runtime directory of its own.
inline void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static const labrix::testing::TemporaryDirectory runtime;  // mkdtemp makes it 0700
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path().string()));
    static int argc = 1;
    static char name[] = "ui_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time static destructors run.
    new QApplication(argc, argv);
}

// Rejects a dialog; a message box without an escape button would ignore being closed.
inline void dismiss(QWidget& dialog) {
    if (auto* modal = qobject_cast<QDialog*>(&dialog))
        modal->reject();
    else
        dialog.close();
}

// Answers the modal dialogs that open while it lives, one answer each in order. A dialog beyond
// the answers is rejected and counted, so that an unexpected question fails a test instead of
// hanging it.
class DialogAnswers {
public:
    using Answer = std::function<void(QWidget& dialog)>;

    explicit DialogAnswers(std::deque<Answer> answers) : answers_(std::move(answers)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answerOpenDialog(); });
        timer_.start();
    }

    int shown() const { return shown_; }
    int unexpected() const { return unexpected_; }

private:
    void answerOpenDialog() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog == last_) return;
        last_ = dialog;
        ++shown_;
        if (answers_.empty()) {
            ++unexpected_;
            dismiss(*dialog);
            return;
        }
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        answer(*dialog);
    }

    std::deque<Answer> answers_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int shown_ = 0;
    int unexpected_ = 0;
};

// An answer for a dialog of the class; another dialog fails the test and is closed.
template <class Dialog>
DialogAnswers::Answer answerAs(std::function<void(Dialog&)> answer) {
    return [answer = std::move(answer)](QWidget& widget) {
        if (auto* dialog = qobject_cast<Dialog*>(&widget)) return answer(*dialog);
        ADD_FAILURE() << "unexpected dialog " << widget.metaObject()->className();
        dismiss(widget);
    };
}

// A main window with settings, global directory and start directory of its own test.
class DesignerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
        qputenv("LABRIX_GLOBAL_DIR", QByteArray::fromStdString(global.path().string()));
        QGuiApplication::clipboard()->clear();
        main = std::make_unique<MainWindow>(start.path());
        main->show();
    }

    void TearDown() override {
        main.reset();
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("LABRIX_GLOBAL_DIR");
    }

    const DesignerActions& actions() const { return main->actions(); }

    LabelWindow& newLabel() {
        LabelWindow* window = main->newLabel();
        QApplication::processEvents();  // lays the new window out
        return *window;
    }

    // A shape covering the rectangle in label pixels at the window's zoom, put in through the
    // label's history as a paste would.
    static document::ObjectId addShape(LabelWindow& window, editing::Rect pixels) {
        const std::int32_t ppi = window.pixelsPerInch();
        document::OBJEKTZEICHEN shape = document::newShape(render::pixelsToMm(pixels.left, ppi),
                                                           render::pixelsToMm(pixels.top, ppi));
        shape.Breite = render::pixelsToMm(pixels.width(), ppi);
        shape.Hoehe = render::pixelsToMm(pixels.height(), ppi);
        return document::insertObjects(window.history(), {{document::ObjectKind::Shape, shape}})
            .front();
    }

    static document::Geometry placeOf(LabelWindow& window, document::ObjectId id) {
        return document::geometry(window.document(), window.document().refOf(id).value()).values();
    }

    static QRect windowRect(LabelWindow& window, document::ObjectId id) {
        const document::LabelDocument& label = window.document();
        return window.canvas().toWindow(
            render::objectRect(label, label.refOf(id).value(), window.pixelsPerInch()));
    }

    static QPoint centre(LabelWindow& window, document::ObjectId id) {
        return windowRect(window, id).center();
    }

    static void click(LabelWindow& window, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&window.canvas(), Qt::LeftButton, modifiers, at);
    }

    // Presses at from, moves halfway and on to to, and lets go there.
    static void drag(LabelWindow& window, QPoint from, QPoint to) {
        LabelCanvas* canvas = &window.canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }

    static std::vector<document::ObjectId> selected(LabelWindow& window) {
        return window.selection().ids();
    }

    // The undo command's caption as the menu shows it, without its access key.
    QString undoCaption() const { return actions().undo->text().remove(QLatin1Char('&')); }

    labrix::testing::TemporaryDirectory config;
    labrix::testing::TemporaryDirectory global;
    labrix::testing::TemporaryDirectory start;
    std::unique_ptr<MainWindow> main;
};

}  // namespace labrix::ui::testing
