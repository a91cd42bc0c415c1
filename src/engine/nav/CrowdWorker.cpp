#include "engine/nav/CrowdWorker.h"

#include <utility>

namespace sup::nav {

CrowdWorker::CrowdWorker() : thread_([this](std::stop_token stop) { Run(stop); }) {}

CrowdWorker::~CrowdWorker() {
    Wait();
    thread_.request_stop();
}

void CrowdWorker::Start(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !running_; });
    job_ = std::move(job);
    running_ = true;
    lock.unlock();
    wake_.notify_one();
}

void CrowdWorker::Wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !running_; });
}

void CrowdWorker::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return running_; })) {
        std::function<void()> job = std::move(job_);
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        done_.notify_all();
    }
}

}  // namespace sup::nav
