#pragma once
// Finds a font file: a path as given, or a font name looked up in the system font folders.

#include <optional>
#include <string>
#include <string_view>

namespace sup {

// "" means DejaVuSans. A name without ".ttf" gets it appended; a name without a folder is
// searched in the usual font folders. Empty result when nothing is found.
std::optional<std::string> LocateFont(std::string_view source);

}  // namespace sup
