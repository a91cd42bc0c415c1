// The background folder flusher: every folder asked for is flushed before Wait returns and
// before the flusher is gone, and nothing runs unasked.

#include "engine/storage/FolderFlusher.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

namespace sup {
namespace {

// Counts flushes per folder. The callback may run on the flusher's thread while a test reads a
// count, so both sides take the mutex.
struct Flushes {
    std::mutex mutex;
    std::map<std::string, int> count;
    FolderFlusher::Flush Recorder() {
        // Captures this, so a Flushes object must outlive the flusher using it; the tests declare
        // it first.
        return [this](const std::string& folder) {
            std::lock_guard lock(mutex);
            ++count[folder];
        };
    }
    int Of(const std::string& folder) {
        std::lock_guard lock(mutex);
        // Looks before indexing, as operator[] would insert a zero entry.
        return count.count(folder) ? count[folder] : 0;
    }
};

TEST(FolderFlusher, WaitReturnsOnceEveryRequestedFolderIsFlushed) {
    Flushes flushes;
    FolderFlusher flusher(flushes.Recorder());
    flusher.Request("a");
    flusher.Request("b");
    flusher.Wait();
    EXPECT_GE(flushes.Of("a"), 1);
    EXPECT_GE(flushes.Of("b"), 1);
    flusher.Request("a");
    flusher.Wait();
    EXPECT_GE(flushes.Of("a"), 2) << "a request after a flush gets a flush of its own";
}

TEST(FolderFlusher, PendingRequestsAreFlushedBeforeItIsGone) {
    Flushes flushes;
    {
        FolderFlusher flusher(flushes.Recorder());
        // Requests for one folder may be merged, so the 50 per name guarantee just one flush each.
        for (int i = 0; i < 100; ++i) flusher.Request(i % 2 ? "odd" : "even");
    }
    EXPECT_GE(flushes.Of("odd"), 1);
    EXPECT_GE(flushes.Of("even"), 1);
}

TEST(FolderFlusher, NothingIsFlushedUnasked) {
    Flushes flushes;
    {
        FolderFlusher flusher(flushes.Recorder());
        flusher.Wait();
    }
    // Needs no lock: the flusher is already destroyed.
    EXPECT_TRUE(flushes.count.empty());
}

}  // namespace
}  // namespace sup
