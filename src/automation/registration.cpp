/*
 * Writes and removes the user's D-Bus activation file, which lets the session bus start the
 * automation service when it is asked for. registerServer creates the services directory first. It
 * builds the file text from the service name and the program's absolute path. It writes through
 * QSaveFile, so the old file is replaced only when commit succeeds.
 */
#include "automation/registration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/server_switches.h"
#include "automation/automation_interface.h"

namespace labrix::automation {

QString activationFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/dbus-1/services/") + QString::fromLatin1(kServiceName) +
           QStringLiteral(".service");
}

void registerServer(const QString& programPath) {
    const QString path = activationFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const std::string text = app::activationFileText(
        kServiceName, QFileInfo(programPath).absoluteFilePath().toStdString());
    QSaveFile file(path);
    // If the file cannot be opened, the function returns without writing and the caller is not
    // told.
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.commit();
}

void unregisterServer() {
    QFile::remove(activationFilePath());
}

}  // namespace labrix::automation
