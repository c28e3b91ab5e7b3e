/*
 * Reads the administrator's stored password from its file, keeping only the text before the first
 * line break, and only when that text is in the hashed form.
 */
#include "app/administrator_password.h"

#include <optional>

#include "app/password_hash.h"
#include "base/file_io.h"

namespace labrix::app {

std::string readAdministratorPassword(const std::filesystem::path& file) {
    const std::optional<std::string> content = base::readWholeFile(file);
    if (!content) return {};
    std::string firstLine = content->substr(0, content->find_first_of("\r\n"));
    return isPasswordHash(firstLine) ? firstLine : std::string();
}

}  // namespace labrix::app
