#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "support/temporary_directory.h"

namespace labrix::automation::testing {

// A session bus of the test's own (dbus-daemon --session) with a home, data, config and runtime
// directory of its own, on the offscreen platform: the designers it starts for clients find
// their activation file in the data directory and print into home/PDF.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const QString& address() const { return address_; }
    // What the bus, the designers and the test's own programs run with.
    const QProcessEnvironment& environment() const { return environment_; }
    QString home() const { return QString::fromStdString((root_.path() / "home").string()); }
    QString dataHome() const { return QString::fromStdString((root_.path() / "data").string()); }

private:
    labrix::testing::TemporaryDirectory root_;
    QProcessEnvironment environment_;
    QProcess daemon_;
    QString address_;
};

// Runs a program to its end with the environment; its exit code, -1 when it did not run.
int runProgram(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment, QString* output = nullptr);

}  // namespace labrix::automation::testing
