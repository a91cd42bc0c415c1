#pragma once
// The persistent data folder and whole-file access to it. A relative path is taken inside
// DataFolder(); an absolute one is used as it is. No operation throws: failures come back as
// results whose error names the path and the reason.

#include <string>
#include <string_view>

#include "platform/storage/FileResult.h"
#include "platform/storage/TextRead.h"

namespace sup {

class FileStore {
public:
    virtual ~FileStore() = default;

    // The folder the game keeps its saves and preferences in, without a trailing slash.
    virtual const std::string& DataFolder() const = 0;

    // Missing file: status Missing and empty text. A file that exists but cannot be read (a
    // folder, FIFO or device in its place, a file past kReadLimitBytes, no permission, an I/O
    // error): status Unreadable with the reason, at once and without blocking.
    virtual TextRead ReadText(const std::string& path) const = 0;

    // Replaces the file as a whole so that a crash at any moment leaves either the old or the new
    // complete file: the text goes to a temporary file in the same folder, which is flushed to
    // disk and renamed over the old one. The new text is what every read gives from then on; the
    // folder is flushed soon after, so a power cut before that may give back the old file. The
    // folder must exist; it is not created here.
    virtual FileResult WriteTextAtomic(const std::string& path, std::string_view text) = 0;

    virtual bool Exists(const std::string& path) const = 0;

    // Moves a file or folder, replacing a file already at `to` (used to keep a damaged file aside).
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;

    // Removes a file or an empty folder. Removing what is not there succeeds.
    virtual FileResult Remove(const std::string& path) = 0;

    // Creates the folder and any missing parents. An existing folder succeeds.
    virtual FileResult CreateDirectories(const std::string& path) = 0;

    // Moves a damaged file out of the way to path + suffix, or path + suffix + ".1", ".2" ... when
    // that name is taken, so an earlier damaged copy is never overwritten. On success `keptAs`
    // (when given) receives the new path.
    FileResult KeepAside(const std::string& path, std::string_view suffix = ".corrupt",
                         std::string* keptAs = nullptr) {
        const std::string target = AsideName(path, suffix);
        if (target.empty()) return FileResult::Failed("no free name to keep " + path + " aside");
        FileResult moved = Rename(path, target);
        if (moved && keptAs) *keptAs = target;
        return moved;
    }

    // The first free name of path + suffix, path + suffix + ".1", ...; empty when none is free.
    std::string AsideName(const std::string& path, std::string_view suffix = ".corrupt") const {
        std::string target = path + std::string(suffix);
        for (int n = 1; Exists(target); ++n) {
            if (n > 1000) return {};
            target = path + std::string(suffix) + "." + std::to_string(n);
        }
        return target;
    }
};

}  // namespace sup
