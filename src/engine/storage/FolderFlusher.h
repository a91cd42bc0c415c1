#pragma once
// Flushes folders to disk on a thread of its own, so that a save does not wait for the record of
// its rename. A save's text is flushed before the rename, so whatever a power cut leaves is a
// whole file: the new one, or until the folder is flushed, the one before it. Requests for one
// folder that arrive while a flush runs are served by one more flush.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace sup {

class FolderFlusher {
public:
    using Flush = std::function<void(const std::string& folder)>;

    explicit FolderFlusher(Flush flush) : flush_(std::move(flush)) {}
    // Flushes what is still asked for, then stops the thread.
    ~FolderFlusher();
    FolderFlusher(const FolderFlusher&) = delete;
    FolderFlusher& operator=(const FolderFlusher&) = delete;

    // Asks for the folder to be flushed soon; the thread starts with the first request.
    void Request(const std::string& folder);
    // Returns once every folder asked for so far has been flushed.
    void Wait();

private:
    void Run();

    Flush flush_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::string> pending_;
    bool flushing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace sup
