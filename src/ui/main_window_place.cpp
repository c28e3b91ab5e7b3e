#include "ui/main_window_place.h"

#include <QMainWindow>

#include "app/positioned_window.h"
#include "app/settings_catalog.h"

namespace labrix::ui {

namespace {

class PlacedMainWindow final : public app::PositionedWindow {
public:
    explicit PlacedMainWindow(QMainWindow& window) : window_(window) {}

    std::string name() const override { return std::string(app::kMainWindowName); }
    bool isMaximized() const override { return window_.isMaximized(); }
    app::WindowBounds normalBounds() const override {
        const QRect bounds = window_.normalGeometry();
        return {bounds.top(), bounds.left(), bounds.width(), bounds.height()};
    }
    void showMaximized() override { window_.setWindowState(Qt::WindowMaximized); }
    void showNormal(const app::WindowBounds& bounds) override {
        window_.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    }

private:
    QMainWindow& window_;
};

}  // namespace

void restoreMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings) {
    PlacedMainWindow placed(window);
    settings.LoadFormPos(app::kWindowPositionsKey, placed);
}

void saveMainWindowPlace(QMainWindow& window, app::TFormPosReg& settings) {
    PlacedMainWindow placed(window);
    settings.SaveFormPos(app::kWindowPositionsKey, placed);
}

}  // namespace labrix::ui
