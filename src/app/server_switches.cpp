/*
 * Recognises the command-line switches that register or unregister the program as an automation
 * server or mark it as started for a client, and builds a D-Bus activation file that starts it
 * with /Automation.
 */
#include "app/server_switches.h"

#include <algorithm>
#include <cctype>

namespace labrix::app {

namespace {

enum class Switch { None, Register, Unregister, Client };

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

Switch switchOf(std::string_view argument) {
    if (argument == "--register") return Switch::Register;
    if (argument == "--unregister") return Switch::Unregister;
    // Other switches need a leading slash or dash and at least one more character; the word is
    // compared in upper case, so "/regserver" and "-RegServer" both register.
    if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) return Switch::None;
    const std::string word = upper(argument.substr(1));
    if (word == "REGSERVER") return Switch::Register;
    if (word == "UNREGSERVER") return Switch::Unregister;
    if (word == "AUTOMATION" || word == "EMBEDDING") return Switch::Client;
    return Switch::None;
}

// The bus splits its Exec line as a shell would, without running one.
std::string quotedForExec(std::string_view path) {
    // A path without whitespace, quotes or backslashes is used unchanged.
    const bool plain = std::none_of(path.begin(), path.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || c == '\'' || c == '"' || c == '\\';
    });
    if (plain) return std::string(path);
    std::string quoted = "'";
    // Inside single quotes each quote closes the quoting, adds an escaped quote and reopens it:
    // /opt/it's becomes '/opt/it'\''s'.
    for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

// Flags are only ever set, so repeated switches are harmless, several switches combine and unknown
// arguments are skipped.
ServerSwitches readServerSwitches(std::span<const std::string> arguments) {
    ServerSwitches switches;
    for (const std::string& argument : arguments) {
        switch (switchOf(argument)) {
            case Switch::Register: switches.registerServer = true; break;
            case Switch::Unregister: switches.unregisterServer = true; break;
            case Switch::Client: switches.startedForClient = true; break;
            case Switch::None: break;
        }
    }
    return switches;
}

std::string activationFileText(std::string_view serviceName, std::string_view programPath) {
    // For path /usr/bin/labrix the line reads "Exec=/usr/bin/labrix /Automation".
    return "[D-BUS Service]\nName=" + std::string(serviceName) +
           "\nExec=" + quotedForExec(programPath) + " /Automation\n";
}

}  // namespace labrix::app
