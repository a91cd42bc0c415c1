#pragma once
// A file store that keeps, after each change it makes while armed, a copy of the whole data
// folder: copy k is what a kill right after the k-th write would leave behind. A test replays a
// sequence of saves once and then starts the game from every copy.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/FileStore.h"

namespace sup::test {

class SnapshotFileStore final : public FileStore {
public:
    // Copies go to `snapshots`/0, /1, ... (a folder outside the data folder).
    SnapshotFileStore(std::unique_ptr<FileStore> inner, std::filesystem::path snapshots);

    void Arm() { armed_ = true; }
    void Disarm() { armed_ = false; }
    int count() const { return count_; }
    std::filesystem::path Snapshot(int k) const { return snapshots_ / std::to_string(k); }

    const std::string& DataFolder() const override { return inner_->DataFolder(); }
    TextRead ReadText(const std::string& path) const override { return inner_->ReadText(path); }
    FileResult WriteTextAtomic(const std::string& path, std::string_view text) override {
        return Kept(inner_->WriteTextAtomic(path, text));
    }
    bool Exists(const std::string& path) const override { return inner_->Exists(path); }
    FileResult Rename(const std::string& from, const std::string& to) override {
        return Kept(inner_->Rename(from, to));
    }
    FileResult Remove(const std::string& path) override { return Kept(inner_->Remove(path)); }
    FileResult CreateDirectories(const std::string& path) override {
        return inner_->CreateDirectories(path);
    }

private:
    FileResult Kept(FileResult result);

    std::unique_ptr<FileStore> inner_;
    std::filesystem::path snapshots_;
    bool armed_ = false;
    int count_ = 0;
};

}  // namespace sup::test
