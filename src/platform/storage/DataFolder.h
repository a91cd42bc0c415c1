#pragma once
// Finds the persistent data folder and makes sure it exists.

#include <optional>
#include <string>

#include "platform/core/Result.h"

namespace sup {

// The folder's absolute path, without a trailing slash; or why no folder could be had.
using ResolvedDataFolder = Result<std::string>;

// The override (from --data-dir) when given, else $XDG_DATA_HOME/superette, else
// $HOME/.local/share/superette. The folder is created when missing.
ResolvedDataFolder ResolveDataFolder(std::optional<std::string> override);

// The same choice from explicit values instead of the environment. Per the XDG rules an empty
// or relative xdgDataHome counts as unset.
ResolvedDataFolder ResolveDataFolder(std::optional<std::string> override,
                                     std::optional<std::string> xdgDataHome,
                                     std::optional<std::string> home);

}  // namespace sup
