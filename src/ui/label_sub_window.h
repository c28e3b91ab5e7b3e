#pragma once

#include <QMdiSubWindow>

#include <functional>

namespace labrix::ui {

// The MDI frame of one label window: closing it asks first whether the label may go.
class LabelSubWindow final : public QMdiSubWindow {
    Q_OBJECT

public:
    LabelSubWindow(QWidget* parent, std::function<bool()> mayClose)
        : QMdiSubWindow(parent), mayClose_(std::move(mayClose)) {
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<bool()> mayClose_;
};

}  // namespace labrix::ui
