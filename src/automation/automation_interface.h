#pragma once

// The automation interface as clients see it on the session bus: its names, and every method
// with its arguments in D-Bus types and its help text. The service, its introspection data and
// labrix-cli's automate command all read this one table.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::automation {

// The name the designer that serves the next client owns; each client gets an instance of its
// own through the factory (CreateObject), addressed by the bus name it returns.
inline constexpr const char* kServiceName = "org.labrix.Labrix";
inline constexpr const char* kObjectPath = "/org/labrix/LabrixObject";
inline constexpr const char* kInterfaceName = "org.labrix.ILabrixObject";
inline constexpr const char* kFactoryInterfaceName = "org.labrix.LabrixFactory";
// The one error every failing call answers with; its message is a short English text.
inline constexpr const char* kFailureError = "org.labrix.Error.Failed";
// The annotation that carries a method's help text in the introspection data.
inline constexpr const char* kHelpAnnotation = "org.labrix.Help";

struct Argument {
    std::string_view name;
    std::string_view type;  // one complete D-Bus type: "s", "b", "i", "u", "y", "a{sv}"
};

struct Method {
    std::string_view name;
    std::vector<Argument> in;
    std::vector<Argument> out;
    std::string_view help;  // UTF-8; empty when the method has none
};

// The methods of kInterfaceName in slot order, then the writing counterparts of the three
// record methods.
std::span<const Method> objectMethods();
// CreateObject of kFactoryInterfaceName.
const Method& factoryMethod();
// A method of the object interface by its name; null when there is none.
const Method* objectMethodNamed(std::string_view name);

// The D-Bus signature of the arguments: their types in order.
std::string signatureOf(const std::vector<Argument>& arguments);

// The introspection XML of the object path: both interfaces with every argument and the help
// texts as annotations, and the standard interfaces.
std::string introspectionXml();

}  // namespace labrix::automation
