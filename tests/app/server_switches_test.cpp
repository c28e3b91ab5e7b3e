/*
 * Checks two things. The first is that readServerSwitches picks the register, unregister and
 * started-for-client flags out of a command line. The second is that activationFileText builds a
 * D-Bus service file whose Exec line runs the program with the /Automation switch.
 */
#include "app/server_switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace labrix::app {
namespace {

// One command line and the three flags expected from it; the failure message names only its first
// argument.
struct SwitchCase {
    std::vector<std::string> arguments;
    bool registers;
    bool unregisters;
    bool forClient;
};

TEST(ServerSwitchesTest, ReadsTheSwitchesAfterSlashOrMinusInAnyCase) {
    // The switch may follow a label file, and case does not matter. The last row shows that a bare
    // word without a slash or minus, and the shortened "/regserve", set nothing.
    const SwitchCase cases[] = {
        {{"/regserver"}, true, false, false},
        {{"label.etk", "-UnRegServer"}, false, true, false},
        {{"--register"}, true, false, false},
        {{"--unregister"}, false, true, false},
        {{"/Automation"}, false, false, true},
        {{"-EMBEDDING", "a.etk"}, false, false, true},
        {{"regserver", "/regserve", "label.etk"}, false, false, false},
    };
    for (const SwitchCase& c : cases) {
        const ServerSwitches switches = readServerSwitches(c.arguments);
        EXPECT_EQ(switches.registerServer, c.registers) << c.arguments.front();
        EXPECT_EQ(switches.unregisterServer, c.unregisters) << c.arguments.front();
        EXPECT_EQ(switches.startedForClient, c.forClient) << c.arguments.front();
    }
}

TEST(ServerSwitchesTest, ActivationFileStartsTheProgramWithTheAutomationSwitch) {
    EXPECT_EQ(activationFileText("org.labrix.Labrix", "/usr/bin/labrix"),
              "[D-BUS Service]\nName=org.labrix.Labrix\nExec=/usr/bin/labrix /Automation\n");
    // A path with spaces or a single quote is wrapped in single quotes. Each embedded quote
    // becomes '\'' so that the Exec line still splits into exactly the program and /Automation.
    EXPECT_EQ(activationFileText("n", "/opt/my labels/it's/labrix"),
              "[D-BUS Service]\nName=n\nExec='/opt/my labels/it'\\''s/labrix' /Automation\n");
}

}  // namespace
}  // namespace labrix::app
