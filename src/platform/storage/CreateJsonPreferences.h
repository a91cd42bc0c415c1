#pragma once
// Creates the preferences kept as "preferences.json" in the data folder of a file store.

#include <memory>

#include "platform/storage/FileStore.h"
#include "platform/storage/Preferences.h"

namespace sup {

// The store must outlive the preferences. The file is read once here; a damaged one is kept
// aside as "preferences.json.corrupt" with a warning and the preferences start empty.
std::unique_ptr<Preferences> CreateJsonPreferences(FileStore& files);

}  // namespace sup
