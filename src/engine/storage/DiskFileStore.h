#pragma once
// The file store over the real file system, written with POSIX calls where durability matters.

#include <atomic>
#include <string>

#include "engine/storage/FolderFlusher.h"
#include "platform/storage/FileStore.h"

namespace sup {

class DiskFileStore final : public FileStore {
public:
    // dataFolder must exist. Temporary files left in it by a writer that crashed are removed.
    explicit DiskFileStore(std::string dataFolder);

    const std::string& DataFolder() const override { return dataFolder_; }
    TextRead ReadText(const std::string& path) const override;
    FileResult WriteTextAtomic(const std::string& path, std::string_view text) override;
    bool Exists(const std::string& path) const override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult Remove(const std::string& path) override;
    FileResult CreateDirectories(const std::string& path) override;

    // The name a write of `fileName` uses for its temporary file: hidden, and marked with the
    // writer's process id and a counter so two writers never share one.
    static std::string TemporaryName(const std::string& fileName, long processId, unsigned counter);
    // Whether a name in a folder is one of those temporary files; gives the writer's process id.
    static bool IsTemporaryName(const std::string& name, long* processId = nullptr);

    // Returns once the renames of every write so far are recorded on disk (they are flushed in
    // the background; see WriteTextAtomic).
    void FlushFolders() { flusher_.Wait(); }

private:
    std::string Resolve(const std::string& path) const;
    void RemoveStaleTemporaries() const;

    std::string dataFolder_;
    std::atomic<unsigned> writeCounter_ = 0;  // writers on other threads get their own names
    FolderFlusher flusher_;  // last: stops, after its final flush, before the rest goes
};

}  // namespace sup
