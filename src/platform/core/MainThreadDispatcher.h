#pragma once
// Work posted from other threads (service callbacks) to run on the main thread, drained once
// a frame by the world before the update pass.

#include <functional>
#include <mutex>
#include <vector>

namespace sup {

class MainThreadDispatcher {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }

    // Runs what was posted before the call; work posted while draining waits for the next.
    std::size_t Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(queue_);
        }
        for (auto& work : batch) work();
        return batch.size();
    }

    std::size_t Pending() const {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace sup
