/*
 * Runs one job at a time on a thread of its own. Start stores the job and raises running_ under
 * the mutex. Run takes the job, executes it, then lowers the flag and signals done_, on which Wait
 * and an early second Start sleep.
 */
#include "engine/nav/CrowdWorker.h"

#include <chrono>
#include <utility>

#include "engine/core/BusyWait.h"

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
    // The caller usually arrives as the job ends.
    const auto start = std::chrono::steady_clock::now();
    const auto stopSpinning = start + busy_wait::kSpin;
    const auto giveUp = start + busy_wait::kYield;
    while (running_.load(std::memory_order_acquire)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= giveUp) break;
        if (now < stopSpinning) {
            busy_wait::Pause();
        } else {
            std::this_thread::yield();
        }
    }
    if (!running_.load(std::memory_order_acquire)) return;
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !running_; });
}

void CrowdWorker::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return running_.load(); })) {
        std::function<void()> job = std::move(job_);
        // The job runs without the lock, so Wait can take the mutex meanwhile. The flag stays up
        // until the job returns, which keeps Start from handing over another too early.
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        done_.notify_all();
    }
}

}  // namespace sup::nav
