#include "engine/storage/FolderFlusher.h"

#include <utility>

namespace sup {

FolderFlusher::~FolderFlusher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FolderFlusher::Request(const std::string& folder) {
    {
        std::lock_guard lock(mutex_);
        pending_.insert(folder);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void FolderFlusher::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty() && !flushing_; });
}

void FolderFlusher::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;  // stopping, and nothing is left to flush
        std::set<std::string> folders = std::exchange(pending_, {});
        flushing_ = true;
        lock.unlock();
        for (const std::string& folder : folders) flush_(folder);
        lock.lock();
        flushing_ = false;
        changed_.notify_all();
    }
}

}  // namespace sup
