/*
 * Connects the designer to the session bus as a virtual object. The constructor registers the path
 * and then the service name. handleMessage routes each method call either to handOut for the
 * factory or to answerCall for the object interface, which unpacks the arguments and runs them
 * through DesignerAutomation. handOut gives up the name for the first client and watches that
 * client, and its departure calls clientGone. serving_ and handedOut_ decide what the destructor
 * still has to unregister.
 */
#include "automation/automation_server.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QTimer>

#include <algorithm>

#include "automation/automation_failure.h"
#include "automation/automation_interface.h"
#include "ui/label_window.h"
#include "ui/main_window.h"

namespace labrix::automation {

namespace {

// A dictionary arrives still marshalled; every other argument as its plain value.
QVariantList plainArguments(const QDBusMessage& message, const Method& method) {
    QVariantList arguments = message.arguments();
    // Called only after answerCall has matched the message's signature to method.in, so each
    // argument index has a declared type; a{sv} values arrive as QDBusArgument and are
    // demarshalled into QVariantMap here.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        if (method.in[static_cast<std::size_t>(i)].type == "a{sv}")
            arguments[i] = qdbus_cast<QVariantMap>(arguments[i].value<QDBusArgument>());
    return arguments;
}

}  // namespace

AutomationServer::AutomationServer(ui::MainWindow& main, QDBusConnection connection,
                                   bool startedForClient)
    : main_(main),
      automation_(main),
      connection_(std::move(connection)),
      startedForClient_(startedForClient) {
    if (!connection_.isConnected()) return;
    serving_ = connection_.registerVirtualObject(QString::fromLatin1(kObjectPath), this);
    // The service name is requested only after the object path is registered, so a client that
    // reaches the name finds the object behind it.
    if (serving_) connection_.registerService(QString::fromLatin1(kServiceName));
}

AutomationServer::~AutomationServer() {
    if (!serving_) return;
    // After a hand-out the name was already given up in handOut, so only a designer that no client
    // took still owns it.
    if (!handedOut_) connection_.unregisterService(QString::fromLatin1(kServiceName));
    connection_.unregisterObject(QString::fromLatin1(kObjectPath));
}

QString AutomationServer::introspect(const QString&) const {
    return QString::fromStdString(introspectionXml());
}

bool AutomationServer::handleMessage(const QDBusMessage& message,
                                     const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    const QString interface = message.interface();
    const std::string member = message.member().toStdString();
    if (interface == QLatin1String(kFactoryInterfaceName) ||
        (interface.isEmpty() && member == factoryMethod().name)) {
        handOut(message, connection);
        return true;
    }
    // Introspection and the other standard interfaces are answered by the bus library.
    if (interface == QLatin1String(kInterfaceName) ||
        (interface.isEmpty() && objectMethodNamed(member) != nullptr)) {
        answerCall(message, connection);
        return true;
    }
    return false;
}

// Single use: the first client gets this designer; later ones are sent to the bus name, which
// starts another.
void AutomationServer::handOut(const QDBusMessage& message, const QDBusConnection& connection) {
    if (handedOut_) {
        connection.send(message.createErrorReply(
            QString::fromLatin1(kFailureError),
            QStringLiteral("this designer serves another client; ask %1 again")
                .arg(QString::fromLatin1(kServiceName))));
        return;
    }
    handedOut_ = true;
    // Giving up the name lets the bus start a new designer for the next client. The watcher
    // follows the caller's unique name, and the reply carries this connection's own unique name
    // for the client to address.
    connection_.unregisterService(QString::fromLatin1(kServiceName));
    client_ = new QDBusServiceWatcher(message.service(), connection,
                                      QDBusServiceWatcher::WatchForUnregistration, this);
    connect(client_, &QDBusServiceWatcher::serviceUnregistered, this,
            &AutomationServer::clientGone);
    connection.send(message.createReply(connection.baseService()));
}

void AutomationServer::clientGone() {
    if (!startedForClient_) return;
    // Without a display nobody can see the client's labels: they go unsaved, without a question
    // nobody could answer.
    const QList<ui::LabelWindow*> windows = main_.labelWindows();
    if (std::any_of(windows.begin(), windows.end(), [](auto* w) { return w->printing(); })) {
        // The client's print is being cancelled: its window goes once it is over.
        QTimer::singleShot(100, this, &AutomationServer::clientGone);
        return;
    }
    if (!DesignerAutomation::hasDisplay())
        for (ui::LabelWindow* window : windows) delete window->parentWidget();
    if (main_.labelWindows().isEmpty()) main_.close();
}

void AutomationServer::answerCall(const QDBusMessage& message, const QDBusConnection& connection) {
    const std::string name = message.member().toStdString();
    const Method* method = objectMethodNamed(name);
    const auto fail = [&](const QString& why) {
        connection.send(message.createErrorReply(QString::fromLatin1(kFailureError), why));
    };
    if (method == nullptr) return fail(QStringLiteral("no method %1").arg(message.member()));
    const QString expected = QString::fromStdString(signatureOf(method->in));
    if (message.signature() != expected)
        return fail(QStringLiteral("%1 takes (%2), not (%3)")
                        .arg(message.member(), expected, message.signature()));

    // A client that goes away while its call waits on a dialog or a print leaves neither behind.
    QDBusServiceWatcher clientGone(message.service(), connection,
                                   QDBusServiceWatcher::WatchForUnregistration);
    // The watcher lives only for this call, so it reacts only while the call runs, for example
    // inside a dialog's or a print's event loop.
    connect(&clientGone, &QDBusServiceWatcher::serviceUnregistered, this,
            [] { DialogGuard::rejectOpenDialogs(); });
    guard_.begin();
    try {
        const QVariantList out = automation_.call(name, plainArguments(message, *method));
        // Checked after the handler returns, so a call whose dialog was refused fails even though
        // the handler returned normally.
        if (guard_.refused())
            throw AutomationFailure("the call opened a dialog, and the designer has no display");
        connection.send(message.createReply(out));
    } catch (const AutomationFailure& failure) {
        fail(QString::fromStdString(failure.what()));
    } catch (const std::exception& error) {
        fail(QStringLiteral("the call failed: %1").arg(QString::fromStdString(error.what())));
    }
}

}  // namespace labrix::automation
