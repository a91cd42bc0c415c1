#pragma once
// A list of handlers a UI control calls, such as a button's onClick or a slider's
// onValueChanged. Handlers may add or remove handlers while being called; the change applies
// from the next call.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sup {

template <class... Args>
class UiEvent {
  public:
    using Handler = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Handler handler) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(handler)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> calling = listeners_;
        for (const Listener& l : calling)
            if (l.handler) l.handler(args...);
    }

  private:
    struct Listener {
        ListenerId id;
        Handler handler;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace sup
