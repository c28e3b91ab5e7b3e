#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>

#include "automation/designer_automation.h"
#include "automation/dialog_guard.h"

namespace labrix::ui {
class MainWindow;
}

namespace labrix::automation {

// The designer's automation object on the session bus: the interface of the method table at
// kObjectPath, served on the GUI thread, and the factory that hands this designer to one
// client. The designer offers itself under kServiceName until a client takes it; the name is
// then given up, so that the bus starts a new designer for the next client. A designer the bus
// started for a client ends when that client has gone and no label window of it is left to the
// user (without a display, none is).
class AutomationServer final : public QDBusVirtualObject {
    Q_OBJECT

public:
    AutomationServer(ui::MainWindow& main, QDBusConnection connection, bool startedForClient);
    ~AutomationServer() override;

    // False when the session bus cannot be reached or the path is taken.
    bool isServing() const { return serving_; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void answerCall(const QDBusMessage& message, const QDBusConnection& connection);
    void handOut(const QDBusMessage& message, const QDBusConnection& connection);
    void clientGone();

    ui::MainWindow& main_;
    DesignerAutomation automation_;
    DialogGuard guard_;
    QDBusConnection connection_;
    bool serving_ = false;
    bool startedForClient_;
    bool handedOut_ = false;
    QDBusServiceWatcher* client_ = nullptr;  // the client this designer was handed to
};

}  // namespace labrix::automation
