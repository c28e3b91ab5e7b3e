#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace labrix::datasource {

// The code pages dBase files are written in that we convert; other code pages are read as
// code page 1252.
enum class DbaseCodePage { Windows1252, Dos437, Dos850 };

// The code page named by the language driver byte of a dBase header. 0 (none given) is read as
// the Windows code page, as the ANSI default of the tools that write such files.
DbaseCodePage codePageOfLanguageDriver(std::uint8_t languageDriver);

// Text in the code page as code page 1252; characters 1252 lacks (box drawing, Greek) become '?'.
std::string toCp1252(std::string_view text, DbaseCodePage codePage);

}  // namespace labrix::datasource
