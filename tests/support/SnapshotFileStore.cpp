/*
 * Passes the result of a write, rename or removal through one function that, while armed, copies
 * the data folder's files into the next numbered folder.
 */
#include "support/SnapshotFileStore.h"

namespace sup::test {

namespace fs = std::filesystem;

SnapshotFileStore::SnapshotFileStore(std::unique_ptr<FileStore> inner, fs::path snapshots)
    : inner_(std::move(inner)), snapshots_(std::move(snapshots)) {}

FileResult SnapshotFileStore::Kept(FileResult result) {
    // A failed change uses up no number, so the copies stay numbered without gaps.
    if (!armed_ || !result) return result;
    const fs::path copy = Snapshot(count_++);
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(inner_->DataFolder()))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
    return result;
}

}  // namespace sup::test
