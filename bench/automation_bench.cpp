// The automation service of the real designer on a private session bus, offscreen, with the
// 200-object label open: the round trip of a ChangeText call, the same followed by a call that
// is answered only once the window has repainted, and 100 labels printed through PrintLabel
// beside the same print by labrix-cli, and a call that does nothing for comparison. Reports ms
// per case.
#include <benchmark/benchmark.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>

#include <memory>
#include <stdexcept>

#include "automation/automation_interface.h"
#include "automation/private_session_bus.h"  // tests/automation
#include "bench_labels.h"
#include "document/label_file.h"
#include "render/screen_mapping.h"
#include "render/units.h"

namespace {

using namespace labrix;

// The bus, a designer serving this process, and the label file it has open.
class Served {
public:
    Served() {
        label_ = bus_.home() + "/zweihundert.etk";
        document::LabelDocument label = bench::twoHundredObjects();
        label.pixelsPerInch = render::restingPixelsPerInch(100);
        label.scrollX = label.scrollY = render::initialScrollPosition(label.pixelsPerInch);
        bench::NoMessages messages;
        if (!document::saveLabel(label, label_.toStdString(), messages))
            throw std::runtime_error("cannot write the label");
        designer_.setProcessEnvironment(bus_.environment());
        designer_.start(LABRIX_BIN, {"/Automation"});
        connection_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus_.address(), "bench"));
        QDeadlineTimer deadline(30000);
        while (!connection_->interface()->isServiceRegistered(automation::kServiceName) &&
               !deadline.hasExpired())
            QThread::msleep(20);
        if (call("OpenLabel", {label_, false}).type() != QDBusMessage::ReplyMessage)
            throw std::runtime_error("the designer does not open the label");
    }
    ~Served() {
        connection_.reset();
        QDBusConnection::disconnectFromBus("bench");
        designer_.terminate();
        designer_.waitForFinished();
    }

    QDBusMessage call(const char* method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            automation::kServiceName, automation::kObjectPath, automation::kInterfaceName, method);
        message.setArguments(arguments);
        const QDBusMessage reply = connection_->call(message, QDBus::Block, 600000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            throw std::runtime_error(reply.errorMessage().toStdString());
        return reply;
    }

    const QString& label() const { return label_; }
    const automation::testing::PrivateSessionBus& bus() const { return bus_; }

private:
    automation::testing::PrivateSessionBus bus_;
    QString label_;
    QProcess designer_;
    std::unique_ptr<QDBusConnection> connection_;
};

Served& served() {
    static Served instance;
    return instance;
}

// What the bus and the service add to any call.
void GetTextCountRoundTrip(benchmark::State& state) {
    Served& designer = served();
    for (auto _ : state) designer.call("GetTextCount");
}
BENCHMARK(GetTextCountRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void ChangeTextRoundTrip(benchmark::State& state) {
    Served& designer = served();
    int step = 0;
    for (auto _ : state)
        designer.call("ChangeText", {1, QString("Wert %1").arg(++step % 2), false});
}
BENCHMARK(ChangeTextRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// The designer paints before it reads the next call: the second call's answer comes after the
// repaint of the first.
void ChangeTextWithRepaint(benchmark::State& state) {
    Served& designer = served();
    int step = 0;
    for (auto _ : state) {
        designer.call("ChangeText", {1, QString("Wert %1").arg(++step % 2), false});
        designer.call("GetTextCount");
    }
}
BENCHMARK(ChangeTextWithRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintLabel100ThroughTheService(benchmark::State& state) {
    Served& designer = served();
    for (auto _ : state) designer.call("PrintLabel", {100, false});
}
BENCHMARK(PrintLabel100ThroughTheService)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// The whole run of the tool: its start, loading the label and the print.
void PrintLabel100WithTheCli(benchmark::State& state) {
    Served& designer = served();
    for (auto _ : state) {
        if (automation::testing::runProgram(LABRIX_CLI,
                                            {"print", designer.label(), "--quantity", "100",
                                             "--out", designer.bus().home() + "/cli"},
                                            designer.bus().environment()) != 0)
            state.SkipWithError("labrix-cli print failed");
    }
}
BENCHMARK(PrintLabel100WithTheCli)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
