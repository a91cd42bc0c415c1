#pragma once
// Finds the persistent data folder and makes sure it exists.

#include <optional>
#include <string>

namespace sup {

struct ResolvedDataFolder {
    std::string path;   // absolute, without a trailing slash; empty on failure
    std::string error;  // why no folder could be had; empty on success
    bool ok() const { return error.empty(); }
};

// The override (from --data-dir) when given, else $XDG_DATA_HOME/superette, else
// $HOME/.local/share/superette. The folder is created when missing.
ResolvedDataFolder ResolveDataFolder(std::optional<std::string> override);

// The same choice from explicit values instead of the environment. Per the XDG rules an empty
// or relative xdgDataHome counts as unset.
ResolvedDataFolder ResolveDataFolder(std::optional<std::string> override,
                                     std::optional<std::string> xdgDataHome,
                                     std::optional<std::string> home);

}  // namespace sup
