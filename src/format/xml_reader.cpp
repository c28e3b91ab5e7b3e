/*
 * Wraps the expat parser. readXmlElements parses the whole document in one call, and the two
 * callbacks turn expat's element events into calls on the caller's XmlHandlers. The start callback
 * first collects the attributes into a map. Either handler may be empty and is then skipped.
 */
#include "format/xml_reader.h"

#include <expat.h>

#include <limits>
#include <memory>

namespace labrix::format {

namespace {

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    const auto& handlers = *static_cast<const XmlHandlers*>(data);
    if (!handlers.start) return;
    XmlAttributes map;
    // expat passes attributes as a null-terminated array of alternating names and values; emplace
    // keeps the first value of a name.
    for (const XML_Char** pair = attributes; pair[0] != nullptr; pair += 2)
        map.emplace(pair[0], pair[1]);
    handlers.start(name, map);
}

void XMLCALL endElement(void* data, const XML_Char* name) {
    const auto& handlers = *static_cast<const XmlHandlers*>(data);
    if (handlers.end) handlers.end(name);
}

}  // namespace

bool readXmlElements(std::string_view document, const XmlHandlers& handlers) {
    // XML_Parse takes the length as an int, so a longer document is refused here rather than cut.
    if (document.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    // The deleter frees the parser on every return path.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser) return false;
    XmlHandlers callbacks = handlers;  // the parser keeps a plain pointer to its user data
    XML_SetUserData(parser.get(), &callbacks);
    XML_SetElementHandler(parser.get(), startElement, endElement);
    // Marking the buffer as final makes an unfinished document fail here and not wait for more
    // input.
    return XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) ==
           XML_STATUS_OK;
}

}  // namespace labrix::format
