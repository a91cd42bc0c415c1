#pragma once
// The thread the ads stand-in calls the game back on, as the real service calls back on its
// own threads. Work is handed over in batches from the main thread and runs in order.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sup {

class CallbackThread {
  public:
    CallbackThread();
    ~CallbackThread();  // runs what was handed over, then joins
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Hand(std::vector<std::function<void()>> batch);
    // Returns once everything handed over so far has run.
    void WaitIdle();

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest exists
};

}  // namespace sup
