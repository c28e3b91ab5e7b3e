#pragma once

#include <map>
#include <string>

namespace labrix::pdf {

// A TrueType font file from its tables by four-letter tag: the table directory sorted by tag,
// every table four-byte aligned with its checksum, and head's checkSumAdjustment set for the
// whole file.
// Throws FontSubsetError when head is missing or too short, or the file would exceed 4 GB.
std::string writeFontFile(const std::map<std::string, std::string>& tables);

}  // namespace labrix::pdf
