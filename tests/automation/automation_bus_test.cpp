// The real designer on a private session bus, offscreen, as clients in other processes use it.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <memory>

#include "automation/automation_interface.h"
#include "private_session_bus.h"
#include "ui/designer_fixture.h"

namespace labrix::automation {
namespace {

using testing::PrivateSessionBus;
using testing::runProgram;

// Copies in the test's home: a designer may save what it opened.
QString sampleCopy(const QString& home, const char* name) {
    // QFile::copy does not overwrite an existing file. Either way, the path is returned.
    const QString copy = home + "/" + name;
    QFile::copy(QStringLiteral(LABRIX_SOURCE_DIR "/examples/") + name, copy);
    return copy;
}

class AutomationBusTest : public ::testing::Test {
protected:
    // One private bus serves the whole suite. The samples are copied into its home once. Running
    // the program with --register in the bus environment must succeed before any test calls the
    // service by name.
    static void SetUpTestSuite() {
        ui::testing::ensureApplication();
        bus = new PrivateSessionBus();
        sampleLabel = sampleCopy(bus->home(), "sample.etk");
        everyKindLabel = sampleCopy(bus->home(), "every-kind.etk");
        ASSERT_EQ(runProgram(LABRIX_BIN, {"--register"}, bus->environment()), 0);
    }
    static void TearDownTestSuite() {
        delete bus;
        bus = nullptr;
    }
    // Every connection that client() opened by name is dropped. The next test can then reuse a
    // name and get a new connection.
    void TearDown() override {
        for (const QString& name : clients) QDBusConnection::disconnectFromBus(name);
    }

    // Qt hands back an existing connection when the name is already in use. The name is recorded
    // so that TearDown can close it.
    QDBusConnection client(const QString& name) {
        clients << name;
        return QDBusConnection::connectToBus(bus->address(), name);
    }

    // A designer of the client's own, as CreateObject hands it out.
    static QString createDesigner(QDBusConnection& connection) {
        // The factory call blocks for up to 30 seconds, long enough for the bus to start the
        // designer. Its first out value is the bus name of the new designer, which callers use as
        // the destination. On failure the EXPECT reports the error and the returned name is empty.
        const QDBusMessage reply =
            connection.call(QDBusMessage::createMethodCall(kServiceName, kObjectPath,
                                                           kFactoryInterfaceName, "CreateObject"),
                            QDBus::Block, 30000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
        return reply.arguments().value(0).toString();
    }

    // Every designer answers on the same object path and interface, so only the bus name differs.
    // The call blocks for up to 60 seconds.
    static QDBusMessage call(QDBusConnection& connection, const QString& designer,
                             const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(designer, kObjectPath, kInterfaceName, method);
        message.setArguments(arguments);
        return connection.call(message, QDBus::Block, 60000);
    }

    // These are static so that the bus and the sample copies live across all tests of the suite.
    static inline PrivateSessionBus* bus = nullptr;
    static inline QString sampleLabel;
    static inline QString everyKindLabel;
    QStringList clients;
};

struct CallCase {
    const char* method;
    QVariantList arguments;
    bool succeeds;
    // An invalid QVariant means the reply's out values are not checked.
    QVariant firstOut = {};
};

// The cases run in order on one designer, and each relies on the state the earlier ones left.
// After the successful open with handle 1, the label has 6 texts. Handle 2 was never handed out,
// so closing it fails.
TEST_F(AutomationBusTest, CallsAnswerWithTheirValuesOrTheOneFailureError) {
    QDBusConnection connection = client("calls");
    const QString designer = createDesigner(connection);
    const CallCase cases[] = {
        {"GetTextCount", {}, false},  // no window yet
        {"OpenLabel", {QString("/nonexistent.etk"), false}, false},
        {"OpenLabel", {sampleLabel, true}, false},  // the open dialog needs a display
        {"OpenLabel", {sampleLabel, false}, true, 1u},
        {"GetTextCount", {}, true, 6},
        {"GetTextCount", {1}, false},  // arguments that do not fit
        {"GetNumber", {QVariant::fromValue(uchar('X')), QString("a")}, false},
        {"SelectText", {7}, false},
        {"SetTextObject", {1, QVariantMap{{"Inhalt", QString("Neu \u00FC")}}}, true},
        {"ChangeBarcode", {1, QString("400638133393"), true}, true},
        {"PrintLabel", {1, true}, false},  // the print dialog needs a display
        {"Darstellung", {5}, true},
        {"CloseLabel", {2u}, false},
        {"CloseLabel", {1u}, true},
    };
    for (const CallCase& c : cases) {
        const QDBusMessage reply = call(connection, designer, c.method, c.arguments);
        // A failure must arrive as an error reply with kFailureError as its name and a non-empty
        // message.
        if (!c.succeeds) {
            EXPECT_EQ(reply.errorName(), kFailureError) << c.method;
            EXPECT_FALSE(reply.errorMessage().isEmpty()) << c.method;
            continue;
        }
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << c.method << ": " << qPrintable(reply.errorMessage());
        if (c.firstOut.isValid()) {
            EXPECT_EQ(reply.arguments().value(0), c.firstOut) << c.method;
        }
    }
}

// A record crosses the bus as a dictionary of variants with 25 entries for a text.
TEST_F(AutomationBusTest, RecordsCrossAsDictionariesAndIntrospectionCarriesTheHelp) {
    QDBusConnection connection = client("records");
    const QString designer = createDesigner(connection);
    call(connection, designer, "OpenLabel", {sampleLabel, false});
    call(connection, designer, "SetTextObject",
         {1, QVariantMap{{"Inhalt", QString("\u00C4pfel")}}});
    const QDBusMessage reply = call(connection, designer, "GetTextObject", {1});
    // The a{sv} reply arrives as a QDBusArgument and needs qdbus_cast to become a QVariantMap.
    ASSERT_EQ(reply.signature(), "a{sv}");
    const QVariantMap record =
        qdbus_cast<QVariantMap>(reply.arguments().front().value<QDBusArgument>());
    EXPECT_EQ(record.value("Inhalt").toString(), QString("\u00C4pfel"));
    EXPECT_EQ(record.size(), 25);

    // Introspection of the designer must list each method of objectMethods by name and carry its
    // help text, where one exists.
    const QDBusMessage introspection = connection.call(QDBusMessage::createMethodCall(
        designer, kObjectPath, "org.freedesktop.DBus.Introspectable", "Introspect"));
    const QString xml = introspection.arguments().value(0).toString();
    for (const Method& method : objectMethods()) {
        const QString name = QString::fromUtf8(method.name.data(), method.name.size());
        EXPECT_TRUE(xml.contains("<method name=\"" + name + "\">")) << qPrintable(name);
        if (!method.help.empty()) {
            EXPECT_TRUE(xml.contains(QString::fromUtf8(method.help.data(), method.help.size())))
                << qPrintable(name);
        }
    }
}

// Where the words of the page lie, in points from the top left.
QList<QPointF> wordPlaces(const QString& pdf, const QString& word) {
    // pdftotext -bbox writes an XHTML box for each word to standard output.
    QString boxes;
    runProgram("pdftotext", {"-bbox", pdf, "-"}, QProcessEnvironment::systemEnvironment(), &boxes);
    QList<QPointF> places;
    // The pattern takes xMin and yMin from each word element whose text begins with word. The
    // places come back in page order. If the PDF cannot be read, the list is empty.
    const QRegularExpression pattern("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" +
                                     QRegularExpression::escape(word));
    for (auto match = pattern.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        places << QPointF(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return places;
}

QString onlyPdfIn(const QString& directory) {
    const QStringList pdfs = QDir(directory).entryList({"*.pdf"});
    // Zero or several PDFs give an empty path, so the callers' checks fail. This is why the tests
    // delete the PDF folder when they end.
    return pdfs.size() == 1 ? directory + "/" + pdfs.front() : QString();
}

TEST_F(AutomationBusTest, PrintAtPositionPrintsIntoThePdfPrinterAsTheCliDoes) {
    QDBusConnection connection = client("print");
    const QString designer = createDesigner(connection);
    call(connection, designer, "OpenLabel", {sampleLabel, false});
    // SetPrinter answers 1 for the printer it found.
    EXPECT_EQ(call(connection, designer, "SetPrinter", {QString("Labrix PDF")}).arguments(),
              QVariantList{1});
    const QDBusMessage printed = call(connection, designer, "PrintAtPosition", {2, 3, 0});
    ASSERT_EQ(printed.type(), QDBusMessage::ReplyMessage) << qPrintable(printed.errorMessage());
    // The expected 5 is the start 3 plus the quantity 2.
    EXPECT_EQ(printed.arguments(), QVariantList{5});
    // The PDF printer of the designer writes into PDF in the bus's home.
    const QString pdf = onlyPdfIn(bus->home() + "/PDF");
    ASSERT_FALSE(pdf.isEmpty());

    // The same labels from the same position, printed headless, lie in the same places.
    labrix::testing::TemporaryDirectory out;
    const QString outDirectory = QString::fromStdString(out.path().string());
    ASSERT_EQ(
        runProgram(LABRIX_CLI,
                   {"print", sampleLabel, "--quantity", "2", "--start", "3", "--out", outDirectory},
                   bus->environment()),
        0);
    const QList<QPointF> places = wordPlaces(pdf, "M\u00FCnchen");
    EXPECT_EQ(places.size(), 2);
    EXPECT_EQ(places, wordPlaces(onlyPdfIn(outDirectory), "M\u00FCnchen"));
    // value(0) of an empty list is a null point, so a non-zero y shows that a real word was found.
    EXPECT_NE(places.value(0).y(), 0.0);
    QDir(bus->home() + "/PDF").removeRecursively();
}

// Each client gets its own designer, and the test compares the process ids of the two bus names to
// show they run apart.
TEST_F(AutomationBusTest, EveryClientGetsADesignerOfItsOwnThatEndsWhenTheClientGoes) {
    QDBusConnection first = client("first");
    const QString firstDesigner = createDesigner(first);
    QString secondDesigner;
    {
        // The connection closes with its last handle.
        QDBusConnection second = client("second");
        secondDesigner = createDesigner(second);
        ASSERT_FALSE(firstDesigner.isEmpty());
        EXPECT_NE(firstDesigner, secondDesigner);
        EXPECT_NE(first.interface()->servicePid(firstDesigner).value(),
                  first.interface()->servicePid(secondDesigner).value());
        call(first, firstDesigner, "OpenLabel", {sampleLabel, false});
        EXPECT_EQ(call(second, secondDesigner, "GetTextCount").errorName(), kFailureError)
            << "the second designer has no label";
        // Disconnecting by name closes the second client. Removing the name keeps TearDown from
        // disconnecting it again.
        QDBusConnection::disconnectFromBus("second");
        clients.removeAll("second");
    }
    // The test polls every 50 ms for up to 20 seconds until the second designer's bus name
    // disappears.
    QDeadlineTimer deadline(20000);
    while (first.interface()->isServiceRegistered(secondDesigner) && !deadline.hasExpired())
        QThread::msleep(50);
    EXPECT_FALSE(first.interface()->isServiceRegistered(secondDesigner));
    EXPECT_TRUE(first.interface()->isServiceRegistered(firstDesigner));
}

TEST_F(AutomationBusTest, TheCliAndThePythonExamplePrintThroughTheService) {
    QString output;
    // The automate command runs the calls in sequence. It must exit with 1 because GetNumber finds
    // no object of that name, and its output reports both the successful open and the failure.
    EXPECT_EQ(runProgram(LABRIX_CLI,
                         {"automate", "OpenLabel", sampleLabel, "false", "ChangeText", "1",
                          "Skript", "false", "GetNumber", "T", "kein Name"},
                         bus->environment(), &output),
              1)
        << qPrintable(output);
    EXPECT_TRUE(output.contains("OpenLabel: 1")) << qPrintable(output);
    EXPECT_TRUE(output.contains("GetNumber failed")) << qPrintable(output);

    // Debian's python3-dbus serves the system's interpreter.
    EXPECT_EQ(runProgram("/usr/bin/python3",
                         {LABRIX_SOURCE_DIR "/examples/automation/print_label.py", sampleLabel,
                          "Beispiel", "3", "0"},
                         bus->environment(), &output),
              0)
        << qPrintable(output);
    EXPECT_TRUE(output.contains("next start: 3")) << qPrintable(output);
    // The three copies printed by the Python example must be the only PDF, each with one
    // "Beispiel".
    EXPECT_EQ(wordPlaces(onlyPdfIn(bus->home() + "/PDF"), "Beispiel").size(), 3);
    // The designers ended with their clients and saved nothing of what the clients changed.
    QFile original(LABRIX_SOURCE_DIR "/examples/sample.etk");
    QFile used(sampleLabel);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && used.open(QIODevice::ReadOnly));
    // The copy the designers opened must still match the shipped sample byte for byte.
    EXPECT_EQ(used.readAll(), original.readAll());
    QDir(bus->home() + "/PDF").removeRecursively();
}

// A private X server, so that the designer shows its dialogs.
class PrivateDisplay {
public:
    // With -displayfd 1, Xvfb writes the number of its display to standard output. That line is
    // read within 10 seconds. If Xvfb is missing or too slow, the display stays empty.
    PrivateDisplay() {
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (server_.waitForStarted() && server_.waitForReadyRead(10000))
            display_ = ":" + QString::fromUtf8(server_.readLine()).trimmed();
    }
    // The server is stopped and waited for, so it does not outlive the test.
    ~PrivateDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

// This designer is started directly on the private display under xcb, so its print dialog really
// opens and waits.
TEST_F(AutomationBusTest, AClientGoneDuringThePrintDialogLeavesTheDesignerUsable) {
    const PrivateDisplay screen;
    if (screen.display().isEmpty()) GTEST_SKIP() << "no Xvfb";
    QProcessEnvironment environment = bus->environment();
    environment.insert("DISPLAY", screen.display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess designerProcess;
    designerProcess.setProcessEnvironment(environment);
    designerProcess.start(LABRIX_BIN, {"/Automation"});

    QDBusConnection watcher = client("watcher");
    QDeadlineTimer started(30000);
    while (!watcher.interface()->isServiceRegistered(kServiceName) && !started.hasExpired())
        QThread::msleep(50);
    const QString designer = createDesigner(watcher);
    // The designer must belong to the started process and not to one the bus activated.
    ASSERT_EQ(watcher.interface()->servicePid(designer).value(),
              static_cast<uint>(designerProcess.processId()));
    // The client is a process of its own, killed while the print dialog waits for an answer.
    // A label without a data source: no message waits for an answer on the screen.
    QProcess gone;
    gone.setProcessEnvironment(bus->environment());
    // --dest sends the calls of this separate process to the watcher's designer.
    gone.start(LABRIX_CLI, {"automate", "--dest", designer, "OpenLabel", everyKindLabel, "false",
                            "PrintLabel", "1", "true"});
    // Once the label is open the client asks for the print at once; the probe that follows
    // finds the label printing while the dialog waits.
    QDeadlineTimer asked(20000);
    // GetTextCount only succeeds once the client's label is open. The poll runs every 20 ms, and
    // the same 20-second deadline covers the next loop.
    while (call(watcher, designer, "GetTextCount").type() != QDBusMessage::ReplyMessage &&
           !asked.hasExpired())
        QThread::msleep(20);
    QThread::msleep(1000);
    // This error means the client's PrintLabel is still inside its dialog, so the client can be
    // killed at that point.
    while (call(watcher, designer, "PrintLabel", {1, false}).errorMessage() !=
               "the label is printing already" &&
           !asked.hasExpired())
        QThread::msleep(500);
    ASSERT_FALSE(asked.hasExpired());
    gone.kill();
    gone.waitForFinished();

    QDeadlineTimer freed(20000);
    QDBusMessage printed;
    // The test retries every 100 ms for up to 20 seconds until a print without a dialog succeeds,
    // which shows that the killed client's print no longer blocks the designer.
    do {
        QThread::msleep(100);
        printed = call(watcher, designer, "PrintLabel", {1, false});
    } while (printed.type() != QDBusMessage::ReplyMessage && !freed.hasExpired());
    EXPECT_EQ(printed.type(), QDBusMessage::ReplyMessage) << qPrintable(printed.errorMessage());
    designerProcess.terminate();
    designerProcess.waitForFinished();
    QDir(bus->home() + "/PDF").removeRecursively();
}

TEST_F(AutomationBusTest, RegistrationWritesRemovesAndRefreshesTheActivationFile) {
    labrix::testing::TemporaryDirectory data;
    QProcessEnvironment environment = bus->environment();
    // XDG_DATA_HOME moves the service file into a temporary folder, under dbus-1/services.
    environment.insert("XDG_DATA_HOME", QString::fromStdString(data.path().string()));
    const QString file =
        QString::fromStdString(data.path().string()) + "/dbus-1/services/org.labrix.Labrix.service";
    ASSERT_EQ(runProgram(LABRIX_BIN, {"/regserver"}, environment), 0);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Exec=" LABRIX_BIN " /Automation"));
    // This uses the upper-case form with a minus, which the switch reader also accepts.
    EXPECT_EQ(runProgram(LABRIX_BIN, {"-UNREGSERVER"}, environment), 0);
    EXPECT_FALSE(QFile::exists(file));

    // A user's start points the registration at the program that ran (it ends here once its
    // label has painted).
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile stale(file);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("[D-BUS Service]\nName=org.labrix.Labrix\nExec=/old/place/labrix /Automation\n");
    stale.close();
    environment.insert("LABRIX_EXIT_AFTER_FIRST_PAINT", "1");
    ASSERT_EQ(runProgram(LABRIX_BIN, {everyKindLabel}, environment), 0);
    QFile refreshed(file);
    ASSERT_TRUE(refreshed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(refreshed.readAll().contains("Exec=" LABRIX_BIN " /Automation"));
}

}  // namespace
}  // namespace labrix::automation
