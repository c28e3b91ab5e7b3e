// labrix-cli automate: calls the designer's automation service, one method after the other, so
// that a script needs no D-Bus library.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

#include <cstdio>
#include <string>

#include "automation/automation_interface.h"
#include "cli/command.h"

namespace labrix::cli {

namespace {

using automation::Argument;
using automation::Method;

// Calls take as long as a print with its dialog may take.
constexpr int kCallTimeoutMilliseconds = 24 * 60 * 60 * 1000;

// Only these four spellings are accepted; any other word, such as "True" or "yes", stops the whole
// run with a CommandFailure naming it.
bool truthOf(const std::string& word) {
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    throw CommandFailure("\"" + word + "\" is no truth value (true, false, 1, 0)");
}

int numberOf(const std::string& word) {
    std::size_t used = 0;
    int number = 0;
    try {
        // std::stoi stops at the first character it cannot use, and used tells how far it got; a
        // non-numeric or out-of-range word throws and is treated as used 0.
        number = std::stoi(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Requiring every character to be consumed rejects "12x": stoi reads 12, but used is 2 and the
    // word has 3 characters.
    if (used == 0 || used != word.size()) throw CommandFailure("\"" + word + "\" is no number");
    return number;
}

// "Name=Wert;XPos=12.5": the service reads each value as its field's type.
QVariantMap recordOf(const std::string& word) {
    QVariantMap record;
    // Empty pieces from doubled or trailing semicolons are skipped, and every value is sent as a
    // string.
    for (const QString& pair : QString::fromStdString(word).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        // An index of -1 (no '=') and of 0 (empty field name) are both refused; a value may be
        // empty or contain further '=', so "A=b=c" gives field A the value "b=c", and a repeated
        // field keeps its last value.
        if (equals <= 0) throw CommandFailure("\"" + pair.toStdString() + "\" is no Field=Value");
        record.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return record;
}

// A label handle may be written "last": the one the last OpenLabel returned.
QVariant valueOf(const Argument& argument, const std::string& word, uint lastLabel) {
    // Type codes are D-Bus signature letters; any code not handled here is taken as a record.
    if (argument.type == "s") return QString::fromStdString(word);
    if (argument.type == "b") return truthOf(word);
    if (argument.type == "i") return numberOf(word);
    // Before any OpenLabel has run in this invocation, "last" sends 0.
    if (argument.type == "u") return word == "last" ? lastLabel : static_cast<uint>(numberOf(word));
    if (argument.type == "y") {
        // The check counts bytes, so a letter that takes several bytes in UTF-8 is refused.
        if (word.size() != 1) throw CommandFailure("\"" + word + "\" is not one letter");
        return QVariant::fromValue(static_cast<uchar>(word[0]));
    }
    return recordOf(word);
}

void printValue(const QString& method, const QVariant& value) {
    // Records arrive as an undemarshalled QDBusArgument, so they are converted to a map and
    // printed one field per line, each line prefixed with the method name.
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QVariantMap record = qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
        for (auto field = record.begin(); field != record.end(); ++field)
            std::printf("%s: %s=%s\n", qUtf8Printable(method), qUtf8Printable(field.key()),
                        qUtf8Printable(field.value().toString()));
        return;
    }
    std::printf("%s: %s\n", qUtf8Printable(method), qUtf8Printable(value.toString()));
}

// The designer the calls go to: the one named, or a new one for this client.
QString designerOf(QDBusConnection& bus, const std::string& named) {
    // A named destination is used as given, with no check that it answers.
    if (!named.empty()) return QString::fromStdString(named);
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(automation::kServiceName, automation::kObjectPath,
                                                automation::kFactoryInterfaceName, "CreateObject"),
                 QDBus::Block, kCallTimeoutMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw CommandFailure("no designer answers on the session bus: " +
                             reply.errorMessage().toStdString());
    // The factory's first reply argument is taken as the designer's bus name; a reply without
    // arguments gives an empty string.
    return reply.arguments().value(0).toString();
}

}  // namespace

int runAutomate(Arguments arguments) {
    // QCoreApplication keeps references to argc and argv, so they must stay valid while it exists;
    // these locals live for the whole function.
    int argc = 1;
    char name[] = "labrix-cli";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);

    std::size_t next = 0;
    std::string named;
    // --dest is recognised only as the first pair, and at least one method name must follow it.
    if (arguments.size() >= 2 && arguments[0] == "--dest") {
        named = arguments[1];
        next = 2;
    }
    if (next >= arguments.size()) throw UsageError();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) throw CommandFailure("no session bus");
    const QString designer = designerOf(bus, named);

    uint lastLabel = 0;
    while (next < arguments.size()) {
        const Method* method = automation::objectMethodNamed(arguments[next]);
        if (method == nullptr) throw CommandFailure("no method \"" + arguments[next] + "\"");
        ++next;
        // A method given too few words fails before its own call is sent, although methods earlier
        // on the command line have already run.
        if (arguments.size() - next < method->in.size())
            throw CommandFailure(std::string(method->name) + " takes " +
                                 std::to_string(method->in.size()) + " arguments");
        QVariantList values;
        for (const Argument& argument : method->in)
            values << valueOf(argument, arguments[next++], lastLabel);
        const QString member =
            QString::fromUtf8(method->name.data(), static_cast<qsizetype>(method->name.size()));
        QDBusMessage call = QDBusMessage::createMethodCall(designer, automation::kObjectPath,
                                                           automation::kInterfaceName, member);
        call.setArguments(values);
        // Each call blocks until its reply arrives, so methods run strictly in the order written
        // and a later one can use a label opened earlier.
        const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMilliseconds);
        if (reply.type() != QDBusMessage::ReplyMessage)
            throw CommandFailure(member.toStdString() +
                                 " failed: " + reply.errorMessage().toStdString());
        for (const QVariant& value : reply.arguments()) printValue(member, value);
        // lastLabel changes only after the reply, so OpenLabel's own arguments still see the
        // previous label while the methods after it see the new one.
        if (method->name == "OpenLabel") lastLabel = reply.arguments().value(0).toUInt();
    }
    // Results printed with printf are flushed before returning.
    std::fflush(stdout);
    return 0;
}

}  // namespace labrix::cli
