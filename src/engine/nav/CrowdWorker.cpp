#include "engine/nav/CrowdWorker.h"

#include <chrono>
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

namespace {

// Tells the core this thread only waits, without giving it up to the system.
void PauseBriefly() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

void CrowdWorker::Wait() {
    // The caller usually arrives as the job ends: waiting awake spares it the wake-up of a
    // sleeping thread, which can take longer than what is left of the job. It spins first, then
    // lets others run between looks, then sleeps.
    const auto start = std::chrono::steady_clock::now();
    const auto stopSpinning = start + std::chrono::microseconds(100);
    const auto giveUp = start + std::chrono::milliseconds(1);
    while (running_.load(std::memory_order_acquire)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= giveUp) break;
        if (now < stopSpinning) {
            for (int i = 0; i < 32; ++i) PauseBriefly();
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
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        done_.notify_all();
    }
}

}  // namespace sup::nav
