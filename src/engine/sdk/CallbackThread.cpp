/*
 * Runs handed-over work one piece at a time on its own thread, with the queue and both flags
 * guarded by one mutex.
 */
#include "engine/sdk/CallbackThread.h"

#include <exception>

#include "platform/core/Log.h"

namespace sup {

CallbackThread::CallbackThread() : thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void CallbackThread::Hand(std::vector<std::function<void()>> batch) {
    if (batch.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (auto& work : batch) queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void CallbackThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    // The running piece has already left the queue, so busy_ must be checked too. Work that calls
    // this itself would wait for its own end.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Work runs unlocked, so it may call Hand without deadlocking.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            log::Error(std::string("An ads callback failed: ") + e.what());
        }
        lock.lock();
        // Cleared under the lock, so a waiter cannot miss the change.
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace sup
