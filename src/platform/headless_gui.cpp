#include "platform/headless_gui.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>

#include <string>

namespace labrix::platform {

namespace {

// Without a session (a service, a cron job, root on a server) there is no runtime directory and
// Qt warns about it on every start. The directory Qt falls back to is made private to the user
// and named, as a session would do.
void ensureRuntimeDirectory() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
    const std::string directory = "/tmp/runtime-" + std::to_string(::getuid());
    ::mkdir(directory.c_str(), 0700);
    struct stat status {};
    if (::lstat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid() || (status.st_mode & 0777) != 0700)
        return;  // someone else's: Qt tells the user
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(directory));
}

}  // namespace

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureRuntimeDirectory();
    static int argc = 1;
    static char name[] = "labrix";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time static destructors run.
    new QGuiApplication(argc, argv);
}

}  // namespace labrix::platform
