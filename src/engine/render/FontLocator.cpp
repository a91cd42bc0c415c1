/*
 * Resolves a font name to an existing regular file, trying the cheap fixed folders before walking
 * whole directory trees. The first match wins, so folder order sets the priority.
 */
#include "engine/render/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace sup {

std::optional<std::string> LocateFont(std::string_view source) {
    namespace fs = std::filesystem;
    std::string name = source.empty() ? std::string("DejaVuSans") : std::string(source);
    std::error_code ec;
    // A slash marks a path: it is used exactly as given, with no suffix added and no folder
    // search.
    if (name.find('/') != std::string::npos) {
        // With `ec` passed, a missing or unreadable path counts as not found instead of throwing.
        if (fs::is_regular_file(name, ec)) return name;
        return std::nullopt;
    }
    if (!name.ends_with(".ttf")) name += ".ttf";
    std::vector<fs::path> folders = {
        "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
        "/usr/share/fonts/truetype",        "/usr/local/share/fonts",  "/system/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".fonts");
    for (const fs::path& folder : folders) {
        const fs::path candidate = folder / name;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    // Distributions differ in their folder layout: search one level deeper as a last resort.
    for (const fs::path& root :
         {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts")}) {
        // A root that cannot be opened sets `ec`, which ends its loop at once and moves on to the
        // next root.
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == name) return it->path().string();
        }
    }
    return std::nullopt;
}

}  // namespace sup
