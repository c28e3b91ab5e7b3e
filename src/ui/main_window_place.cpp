/*
 * Adapts a plain QWidget to app::PositionedWindow, so that the settings object can save and
 * restore its maximized state and normal bounds under a name, in the window-positions settings
 * key. The main window uses this with a fixed name.
 */
#include "ui/main_window_place.h"

#include <QMainWindow>

#include <string>

#include "app/positioned_window.h"
#include "app/settings_catalog.h"

namespace labrix::ui {

namespace {

class PlacedWindow final : public app::PositionedWindow {
public:
    // Holds the widget by reference, so it exists only for the single load or save call that
    // creates it.
    PlacedWindow(QWidget& window, std::string_view name) : window_(window), name_(name) {}

    std::string name() const override { return name_; }
    bool isMaximized() const override { return window_.isMaximized(); }
    app::WindowBounds normalBounds() const override {
        // normalGeometry is the un-maximized rectangle, so a maximized window still saves bounds
        // to return to.
        const QRect bounds = window_.normalGeometry();
        return {bounds.top(), bounds.left(), bounds.width(), bounds.height()};
    }
    // setWindowState replaces all state flags, which also clears a minimized state.
    void showMaximized() override { window_.setWindowState(Qt::WindowMaximized); }
    void showNormal(const app::WindowBounds& bounds) override {
        window_.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    }

private:
    QWidget& window_;
    std::string name_;
};

}  // namespace

void restoreWindowPlace(QWidget& window, std::string_view name, app::TFormPosReg& settings) {
    PlacedWindow placed(window, name);
    settings.LoadFormPos(app::kWindowPositionsKey, placed);
}

void saveWindowPlace(QWidget& window, std::string_view name, app::TFormPosReg& settings) {
    PlacedWindow placed(window, name);
    settings.SaveFormPos(app::kWindowPositionsKey, placed);
}

void restoreMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings) {
    restoreWindowPlace(window, app::kMainWindowName, settings);
}

void saveMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings) {
    saveWindowPlace(window, app::kMainWindowName, settings);
}

}  // namespace labrix::ui
