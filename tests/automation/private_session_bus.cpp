/*
 * Starts a dbus-daemon session bus inside a temporary directory tree for one test, and stops it
 * together with every client process it carries. The constructor creates the home, data, config
 * and run directories and points HOME and the XDG variables at them in a copy of the system
 * environment. It then starts the daemon with that environment, reads the bus address the daemon
 * prints as its first line of output, and adds that address to the same environment. Tests pass
 * environment() to runProgram so that their programs reach this bus. The destructor signals the
 * bus's clients before it stops the daemon.
 */
#include "private_session_bus.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace labrix::automation::testing {

PrivateSessionBus::PrivateSessionBus() : environment_(QProcessEnvironment::systemEnvironment()) {
    for (const char* directory : {"home", "data", "config", "run"})
        std::filesystem::create_directory(root_.path() / directory);
    // The runtime directory gets owner-only permissions, the mode that the XDG base directory
    // specification asks of XDG_RUNTIME_DIR.
    std::filesystem::permissions(root_.path() / "run", std::filesystem::perms::owner_all);
    // The bus watches its service directories only when they exist as it starts.
    std::filesystem::create_directories(root_.path() / "data" / "dbus-1" / "services");
    const auto path = [this](const char* name) {
        return QString::fromStdString((root_.path() / name).string());
    };
    environment_.insert("HOME", path("home"));
    environment_.insert("XDG_DATA_HOME", path("data"));
    environment_.insert("XDG_CONFIG_HOME", path("config"));
    environment_.insert("XDG_RUNTIME_DIR", path("run"));
    environment_.insert("QT_QPA_PLATFORM", "offscreen");
    environment_.remove("DISPLAY");
    environment_.remove("WAYLAND_DISPLAY");

    daemon_.setProcessEnvironment(environment_);
    daemon_.setProgram("dbus-daemon");
    daemon_.setArguments({"--session", "--nofork", "--print-address=1"});
    daemon_.start();
    // --print-address=1 writes the address to standard output, so the first line read is the
    // address; the daemon has ten seconds to print it.
    if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(10000))
        throw std::runtime_error("dbus-daemon did not start");
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    // The daemon was started before this variable was added, so only programs started later with
    // environment() see it.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", address_);
}

// A designer the bus started for a client that never came would outlive the bus: every program
// still on it, all started by this test, ends with it.
PrivateSessionBus::~PrivateSessionBus() {
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address_, "private-bus-end");
        const QStringList names = bus.interface()->registeredServiceNames().value();
        for (const QString& name : names) {
            const uint pid = bus.interface()->servicePid(name).value();
            // Only unique names, the ones starting with ':', are signalled, so a client that also
            // owns well-known names is hit only once. A pid of 0 and this test's own process,
            // which holds the connection made here, are skipped.
            if (name.startsWith(u':') && pid != 0 && pid != static_cast<uint>(::getpid()))
                ::kill(static_cast<pid_t>(pid), SIGTERM);
        }
    }
    // The connection object has gone out of scope in the block above before the named connection
    // is dropped.
    QDBusConnection::disconnectFromBus("private-bus-end");
    daemon_.terminate();
    daemon_.waitForFinished(5000);
}

int runProgram(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment, QString* output) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output != nullptr)
        *output =
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    // A crash gives -1, the same as a run that took longer than 120 seconds and was killed.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace labrix::automation::testing
