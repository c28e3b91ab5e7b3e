#include "platform/headless_gui.h"

#include <QGuiApplication>

namespace labrix::platform {

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "labrix";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time static destructors run.
    new QGuiApplication(argc, argv);
}

}  // namespace labrix::platform
