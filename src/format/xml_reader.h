#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace labrix::format {

// The attributes of one element by name, values with entities resolved (UTF-8).
using XmlAttributes = std::map<std::string, std::string, std::less<>>;

struct XmlHandlers {
    std::function<void(std::string_view element, const XmlAttributes& attributes)> start;
    std::function<void(std::string_view element)> end;
};

// Walks the elements of an XML document in order; element names as written, with any prefix.
// False when the document is not well-formed: what was reported before the fault should then
// be dropped. No external entity or DTD is loaded. The handlers must not throw.
bool readXmlElements(std::string_view document, const XmlHandlers& handlers);

}  // namespace labrix::format
