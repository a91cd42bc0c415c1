#pragma once
// Creates the file store over the real file system; the app picks it, the game sees FileStore.

#include <memory>
#include <string>

#include "platform/storage/FileStore.h"

namespace sup {

// dataFolder should come from ResolveDataFolder (it must exist).
std::unique_ptr<FileStore> CreateDiskFileStore(std::string dataFolder);

}  // namespace sup
