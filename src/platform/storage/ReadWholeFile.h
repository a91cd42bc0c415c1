#pragma once
// The one way the game reads a whole file from disk (saves, preferences, content, settings,
// fonts). Only a regular file is read: a folder, FIFO, socket or device in its place is refused
// without opening it for long or blocking on it, and so is a file larger than the limit, so a
// damaged data folder can neither hang the game nor fill its memory.

#include <cstddef>
#include <string>

#include "platform/storage/TextRead.h"

namespace sup {

// Far above any file the game writes or ships; a file past it is damaged, not data.
inline constexpr std::size_t kReadLimitBytes = std::size_t{16} << 20;

// Missing (also a dangling link or a missing folder on the way): status Missing. Anything else
// that is not a regular file of at most maxBytes: status Unreadable, with `reason` saying what it
// is ("it is a folder", "it is a FIFO, not a regular file", "it is larger than N bytes") or the
// system's reason, and `error` the same with the path.
TextRead ReadWholeFile(const std::string& path, std::size_t maxBytes = kReadLimitBytes);

}  // namespace sup
