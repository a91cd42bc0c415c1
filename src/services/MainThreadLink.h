#pragma once
// How a component is reached from the ads service's callbacks, which may run on another
// thread: work posted to the main thread, run there with the component if it still exists.
// Made on the main thread before the first callback can come, and not changed afterwards.

#include <functional>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Ref.h"

namespace sup {

template <class T>
class MainThreadLink {
  public:
    MainThreadLink(MainThreadDispatcher& dispatcher, T& owner) : dispatcher_(dispatcher), owner_(owner) {}

    // Safe from any thread.
    void Post(std::function<void(T&)> work) const {
        dispatcher_.Post([owner = owner_, work = std::move(work)] {
            if (T* o = owner.get()) work(*o);
        });
    }
    // A log line written on the main thread, where the log's clock may be read.
    void Log(LogLevel level, std::string text) const {
        dispatcher_.Post([level, text = std::move(text)] { log::Write(level, text); });
    }

  private:
    MainThreadDispatcher& dispatcher_;
    const Ref<T> owner_;
};

}  // namespace sup
