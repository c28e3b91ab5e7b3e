#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "objects/ai_groups.h"

namespace labrix::objects {

// The 125 texts of the group list "GruppenComboBox" in their order, each beginning with its
// identifier (code page 1252). findAiGroup on a text's first four characters gives its record;
// some texts have none and are answered with kGroupNotSupported when chosen.
std::span<const std::string_view> aiGroupList();

// The first text of the list that begins with the identifier, or nothing for an empty
// identifier or one that no text begins with.
std::optional<std::string_view> aiGroupListText(std::string_view identifier);

// The record of a list text: findAiGroup on its first four characters.
std::optional<AiGroup> findAiGroupOfText(std::string_view listText);

}  // namespace labrix::objects
