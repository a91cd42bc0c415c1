#pragma once
// One thread that runs the crowd's update while the frame goes on. Start hands it a job; Wait
// returns once the job has run, so whatever the job touches is the caller's again.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace sup::nav {

class CrowdWorker {
  public:
    CrowdWorker();
    ~CrowdWorker();
    CrowdWorker(const CrowdWorker&) = delete;
    CrowdWorker& operator=(const CrowdWorker&) = delete;

    // Waits for the job before, if one is still running.
    void Start(std::function<void()> job);
    void Wait();

  private:
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    std::function<void()> job_;
    std::atomic<bool> running_ = false;  // written under the mutex, read without it while waiting
    std::jthread thread_;  // last: it starts once the rest is ready, and joins first
};

}  // namespace sup::nav
