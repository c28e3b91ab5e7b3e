#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSplashScreen>
#include <QTranslator>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/server_switches.h"
#include "automation/automation_server.h"
#include "automation/registration.h"
#include "ui/label_canvas.h"
#include "ui/main_window.h"
#include "ui/splash_picture.h"

namespace {

// With LABRIX_EXIT_AFTER_FIRST_PAINT=1 the program ends as soon as a label window has painted
// its label, saving nothing: bench/designer_start.sh times the start-up with it.
class ExitAfterFirstLabelPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<labrix::ui::LabelCanvas*>(watched))
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Registering needs no window, nor a screen.
    const labrix::app::ServerSwitches switches =
        labrix::app::readServerSwitches(std::vector<std::string>(argv + 1, argv + argc));
    if (switches.endsAtOnce()) {
        const QCoreApplication registering(argc, argv);
        if (switches.registerServer)
            labrix::automation::registerServer(QCoreApplication::applicationFilePath());
        else
            labrix::automation::unregisterServer();
        return 0;
    }

    QApplication application(argc, argv);
    // A user's start keeps the registration pointing at the program that ran last.
    if (!switches.startedForClient)
        labrix::automation::registerServer(QApplication::applicationFilePath());
    QApplication::setApplicationName(QStringLiteral("Labrix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Labrix-Designer"));
    QApplication::setDesktopFileName(QStringLiteral("labrix"));
    QApplication::setWindowIcon(labrix::ui::programIcon());
    // The program speaks German, Qt's own dialogs and buttons too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The splash shows while the designer starts, and no longer.
    QSplashScreen splash(labrix::ui::splashPicture());
    splash.show();
    QApplication::processEvents();

    ExitAfterFirstLabelPaint exitAfterFirstPaint;
    if (qEnvironmentVariableIntValue("LABRIX_EXIT_AFTER_FIRST_PAINT") == 1)
        application.installEventFilter(&exitAfterFirstPaint);

    labrix::ui::MainWindow window(QDir::currentPath().toStdString());
    if (!window.hasPrinter()) {
        splash.close();
        QMessageBox::critical(
            nullptr, QStringLiteral("Labrix-Designer"),
            QStringLiteral("Kein Drucker installiert!\nAnwendung wird geschlossen."));
        return 1;
    }
    const labrix::automation::AutomationServer automation(window, QDBusConnection::sessionBus(),
                                                          switches.startedForClient);
    window.show();
    splash.finish(&window);
    window.openFromCommandLine(QApplication::arguments().mid(1));
    return QApplication::exec();
}
