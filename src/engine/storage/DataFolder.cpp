/*
 * Picks the folder for the game's data, creates it if needed and returns it as an absolute,
 * normalised path. An explicit override comes first, then XDG_DATA_HOME, then HOME. Problems come
 * back as a failed result with a message, and a bad override does not fall through to the next
 * choice.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace sup {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "superette";

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // Null means the variable is not set; a variable set to nothing comes back as an empty string.
    if (!value) return std::nullopt;
    return std::string(value);
}

ResolvedDataFolder Failed(std::string message) {
    return ResolvedDataFolder::Failed(std::move(message));
}

}  // namespace

ResolvedDataFolder ResolveDataFolder(std::optional<std::string> override) {
    return ResolveDataFolder(std::move(override), Environment("XDG_DATA_HOME"),
                             Environment("HOME"));
}

ResolvedDataFolder ResolveDataFolder(std::optional<std::string> override,
                                     std::optional<std::string> xdgDataHome,
                                     std::optional<std::string> home) {
    fs::path folder;
    if (override) {
        if (override->empty()) return Failed("the data folder given is empty");
        folder = *override;
    } else if (xdgDataHome && !xdgDataHome->empty() && fs::path(*xdgDataHome).is_absolute()) {
        folder = fs::path(*xdgDataHome) / kFolderName;
    } else if (home && !home->empty()) {
        // A HOME of /home/user gives /home/user/.local/share/superette.
        folder = fs::path(*home) / ".local" / "share" / kFolderName;
    } else {
        return Failed("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
    }

    std::error_code ec;
    folder = fs::absolute(folder, ec).lexically_normal();
    if (ec) return Failed("cannot use data folder " + folder.string() + ": " + ec.message());
    // A folder that already exists is not an error here.
    fs::create_directories(folder, ec);
    if (ec) return Failed("cannot create data folder " + folder.string() + ": " + ec.message());
    if (!fs::is_directory(folder, ec))
        return Failed("cannot use data folder " + folder.string() + ": it is not a folder");

    // Normalising keeps a trailing slash, so /data/game/ is cut to /data/game, while the root /
    // stays whole.
    std::string path = folder.string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return ResolvedDataFolder::Ok(std::move(path));
}

}  // namespace sup
