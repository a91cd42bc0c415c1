#pragma once
// Timed routines: C++20 coroutines owned by a component. A routine runs at once up to its
// first co_await, then the world resumes it when its wait is over:
//
//     Routine Door::Open() {
//         co_await WaitSeconds(0.5f);     // scaled time: frozen while the game is paused
//         co_await WaitRealSeconds(1); // real time: runs during a pause
//         co_await NextFrame{};
//         co_await WaitUntil([this] { return ready; });
//     }
//     StartRoutine(Open());

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>

namespace sup {

class RoutineScheduler;

struct WaitSeconds {
    float seconds = 0;
    constexpr explicit WaitSeconds(float s) : seconds(s) {}
};
struct WaitRealSeconds {
    float seconds = 0;
    constexpr explicit WaitRealSeconds(float s) : seconds(s) {}
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Identifies a started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Waits until another started routine has finished (or was stopped).
struct WaitForRoutine {
    RoutineHandle routine;
};

namespace detail {
struct Wake {
    struct Seconds { double at; };
    struct Realtime { double at; };
    struct Frame {};
    struct End {};
    struct Until { std::function<bool()> done; };
    struct Child { std::uint64_t id; };
    std::variant<Frame, Seconds, Realtime, End, Until, Child> kind = Frame{};
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::Wake wake;
        RoutineScheduler* scheduler = nullptr;
        bool failed = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        auto await_transform(WaitSeconds w);
        auto await_transform(WaitRealSeconds w);
        auto await_transform(NextFrame w);
        auto await_transform(EndOfFrame w);
        auto await_transform(WaitUntil w);
        auto await_transform(WaitWhile w);
        auto await_transform(WaitForRoutine w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The awaiter: records what the routine waits for and suspends it.
struct RoutineWait {
    Routine::promise_type* promise;
    detail::Wake wake;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) { promise->wake = std::move(wake); }
    void await_resume() const noexcept {}
};

// Time now, read by the awaiters to turn a duration into a wake time.
double SchedulerScaledTime(const RoutineScheduler* scheduler);
double SchedulerRealTime(const RoutineScheduler* scheduler);

inline auto Routine::promise_type::await_transform(WaitSeconds w) {
    return RoutineWait{this, {detail::Wake::Seconds{SchedulerScaledTime(scheduler) + w.seconds}}};
}
inline auto Routine::promise_type::await_transform(WaitRealSeconds w) {
    return RoutineWait{this, {detail::Wake::Realtime{SchedulerRealTime(scheduler) + w.seconds}}};
}
inline auto Routine::promise_type::await_transform(NextFrame) {
    return RoutineWait{this, {detail::Wake::Frame{}}};
}
inline auto Routine::promise_type::await_transform(EndOfFrame) {
    return RoutineWait{this, {detail::Wake::End{}}};
}
inline auto Routine::promise_type::await_transform(WaitUntil w) {
    return RoutineWait{this, {detail::Wake::Until{std::move(w.predicate)}}};
}
inline auto Routine::promise_type::await_transform(WaitWhile w) {
    auto keepWaiting = std::move(w.predicate);
    return RoutineWait{this, {detail::Wake::Until{[p = std::move(keepWaiting)] { return !p(); }}}};
}
inline auto Routine::promise_type::await_transform(WaitForRoutine w) {
    return RoutineWait{this, {detail::Wake::Child{w.routine.id}}};
}

}  // namespace sup
