#pragma once

#include <QString>

namespace labrix::automation {

// The user's D-Bus activation file of the automation service, under the XDG data directory
// ($XDG_DATA_HOME/dbus-1/services), where the session bus looks for services to start.
QString activationFilePath();

// Writes the activation file for the program at programPath; failures are not reported, as a
// start goes on without a registration.
void registerServer(const QString& programPath);
// Removes it, when it is there.
void unregisterServer();

}  // namespace labrix::automation
