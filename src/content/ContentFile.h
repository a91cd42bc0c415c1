#pragma once
// Reads one content file of the data folder and parses it as a JSON object.

#include <optional>
#include <string>

#include "platform/storage/Json.h"
#include "content/ContentError.h"

namespace sup {

// Nullopt, with the reason recorded, when the file is missing, not a regular file, too large,
// unreadable, not JSON or not an object.
std::optional<Json> ReadContentFile(const std::string& dataDir, const std::string& name,
                                    ContentErrors& errors);

}  // namespace sup
