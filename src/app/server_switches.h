#pragma once

// The automation server's command-line switches and its D-Bus activation file.

#include <span>
#include <string>
#include <string_view>

namespace labrix::app {

// "REGSERVER", "UNREGSERVER", "AUTOMATION" and "EMBEDDING" after "/" or "-" in any letter case,
// anywhere on the command line; "--register" and "--unregister" as well.
struct ServerSwitches {
    bool registerServer = false;
    bool unregisterServer = false;
    bool startedForClient = false;  // AUTOMATION or EMBEDDING

    // Registering and unregistering end the program at once.
    bool endsAtOnce() const { return registerServer || unregisterServer; }
};

ServerSwitches readServerSwitches(std::span<const std::string> arguments);

// The activation file that lets the session bus start the program for a client: the service
// name, and the program's full path (quoted for the bus's command parser when it needs it)
// followed by " /Automation".
std::string activationFileText(std::string_view serviceName, std::string_view programPath);

}  // namespace labrix::app
